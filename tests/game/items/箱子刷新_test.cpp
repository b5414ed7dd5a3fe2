// The chest spawner: a pass every interval, each chest of a template chosen
// by weight, on the boundary's circle, under "宝箱组"; an empty list places
// nothing.
#include "game/items/箱子刷新.h"

#include <cmath>

#include "game/core/限制活动范围.h"
#include "../core/游戏测试夹具.h"

namespace {

struct 箱子刷新测试 : 游戏测试 {
  箱子刷新* s = nullptr;
  void SetUp() override {
    // The templates differ only in their tag, which is how 计数 tells which one a placed chest came
    // from.
    eng::define_template("测试/宝箱甲", [](eng::Builder& b) { b.root().set_tag("甲"); });
    eng::define_template("测试/宝箱乙", [](eng::Builder& b) { b.root().set_tag("乙"); });
    eng::Object& o = e.create("刷新");
    auto* r = o.add<限制活动范围>();
    r->玩家范围限制 = 65;
    s = o.add<箱子刷新>();
    s->范围 = eng::Ref<限制活动范围>(r);
  }
  // Call this only after a frame has run, since it reads 父物体 without a check.
  int 计数(const char* tag) const {
    int n = 0;
    for (const auto& c : s->父物体->children())
      if (eng::Object* o = c.get(); o && o->has_tag(tag)) ++n;
    return n;
  }
};

}  // namespace

TEST_F(箱子刷新测试, PassesComeEveryIntervalOnTheCircle) {
  s->宝箱刷新 = {{1, e.load("测试/宝箱甲")->ref()}};
  s->刷新数量 = 2;
  s->刷新间隔时间 = 2;
  app.run_frames(1);
  ASSERT_TRUE(s->父物体);
  EXPECT_EQ(s->父物体->name, "宝箱组");
  // No pass comes at the start: just short of the 2 second interval there is nothing, and 0.2
  // seconds later there are two chests. The next interval adds two more.
  app.run_seconds(1.9);
  EXPECT_EQ(计数("甲"), 0);
  app.run_seconds(0.2);
  EXPECT_EQ(计数("甲"), 2);
  app.run_seconds(2);
  EXPECT_EQ(计数("甲"), 4);
  for (const auto& c : s->父物体->children()) {
    EXPECT_NEAR(c->position().xy().length(), 65, 1e-3f);
    EXPECT_EQ(c->position().z, 0);
    EXPECT_TRUE(c->active_self());
  }
}

TEST_F(箱子刷新测试, TemplatesAreChosenByWeight) {
  struct Case {
    int 甲, 乙;
    int 最少甲, 最多甲;
  };
  // Weights 1 and 3 give 甲 a quarter of 400, about 100, with 30 either way allowed for chance. A
  // weight of 0 is never chosen, and -2 acts like 0 without reducing the share of 乙.
  const Case cases[] = {{1, 3, 70, 130}, {0, 5, 0, 0}, {5, 0, 400, 400}, {-2, 1, 0, 0}};
  app.run_frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.甲);
    for (const auto& k : s->父物体->children()) eng::destroy(k.get());
    // The destroyed chests leave during this frame. No frame runs after it within the case, so
    // timed passes cannot add to the 400.
    app.run_frames(1);
    s->宝箱刷新 = {{c.甲, e.load("测试/宝箱甲")->ref()}, {c.乙, e.load("测试/宝箱乙")->ref()}};
    for (int i = 0; i < 400; ++i) ASSERT_NE(s->刷新一个(), nullptr);
    EXPECT_GE(计数("甲"), c.最少甲);
    EXPECT_LE(计数("甲"), c.最多甲);
    EXPECT_EQ(计数("甲") + 计数("乙"), 400);
  }
}

TEST_F(箱子刷新测试, AnEmptyListPlacesNothing) {
  s->刷新数量 = 3;
  s->刷新间隔时间 = 1;
  app.run_frames(1);
  EXPECT_EQ(s->刷新一个(), nullptr);
  // Three intervals of 1 second go by, so the timed passes meet the empty list as well as the
  // direct call above.
  app.run_seconds(3.1);
  ASSERT_TRUE(s->父物体);
  EXPECT_TRUE(s->父物体->children().empty());
}
