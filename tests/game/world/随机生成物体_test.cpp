// The object scatter of a block: which entries apply at the scatterer's
// distance from the origin, how many copies an entry draws, the spacing kept
// across all entries with 10 tries per copy, and each copy's angle, scale,
// parent and activity.
#include "game/world/随机生成物体.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "地图测试夹具.h"

namespace {

struct 物体散布测试 : 地图测试 {
  eng::Object* 父 = nullptr;
  物体散布测试() {
    eng::define_template("测试散布/石", [](eng::Builder& b) { b.root().set_tag("石"); });
    eng::define_template("测试散布/箱", [](eng::Builder& b) { b.root().set_tag("箱"); });
    父 = &e.create("散布物");
  }
  物体属性 项(const char* 模板, 整数对 数量, eng::Vec2 距离 = {0, 0}, float 间隔 = 0, float 概率 = 1) {
    物体属性 p;
    p.物体 = e.load(模板);
    p.数量取值区间 = 数量;
    p.刷新距离区间 = 距离;
    p.间隔 = 间隔;
    p.概率 = 概率;
    return p;
  }
  /// A scatterer at p covering 尺寸, run for its first frame; the placed copies by tag. They
  /// live until the next call, which clears the last call's scatterer and copies first.
  std::vector<eng::Object*> 散布(eng::Vec3 p, std::vector<物体属性> 物体, eng::Vec2 尺寸 = {14, 14},
                                 const char* 标签 = "石") {
    if (eng::Object* old = 上个_.get()) e.destroy(old);
    for (const auto& r : 父->children())
      if (eng::Object* c = r.get()) e.destroy(c);
    app.run_frames(1);
    eng::Object& o = e.create("物体散布");
    上个_ = o.ref();
    o.set_position(p);
    o.set_local_scale({尺寸, 1});
    auto* g = o.add<随机生成物体>();
    g->par = 父;
    g->物体 = std::move(物体);
    app.run_frames(1);
    std::vector<eng::Object*> out;
    for (const auto& r : 父->children())
      if (eng::Object* c = r.get(); c && c->tag() == 标签) out.push_back(c);
    return out;
  }
  eng::Ref<eng::Object> 上个_;
};

TEST_F(物体散布测试, AnEntryAppliesStrictlyInsideItsDistanceBandOrAnywhereForABandAddingUpToZero) {
  struct Case {
    eng::Vec2 区间;
    eng::Vec3 位置;
    bool 放置;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0, 0}, true},          {{0, 0}, {150, 0, 0}, true},      {{0, 0}, {3000, 4000, 0}, true},
      {{-5, 5}, {1000, 0, 0}, true},      {{100, 200}, {150, 0, 0}, true},  {{100, 200}, {0, -150, 0}, true},
      {{100, 200}, {60, 80, 0}, false},   // exactly 100: outside
      {{100, 200}, {120, 160, 0}, false},  // exactly 200: outside
      {{100, 200}, {99, 0, 0}, false},    {{100, 200}, {201, 0, 0}, false},
      {{100, 200}, {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.区间.x << "," << c.区间.y << ") at " << c.位置.x << "," << c.位置.y);
    EXPECT_EQ(散布(c.位置, {项("测试散布/石", {1, 1}, c.区间)}).size(), c.放置 ? 1u : 0u);
  }
}

TEST_F(物体散布测试, TheCountIsDrawnFromTheLowerBoundUpToButNotIncludingTheUpper) {
  struct Case {
    整数对 区间;
    std::set<size_t> 可能;
  };
  const Case cases[] = {{{2, 2}, {2}}, {{2, 3}, {2}}, {{2, 5}, {2, 3, 4}}, {{0, 1}, {0}}, {{5, 2}, {5}}, {{-3, -1}, {0}}};
  e.random().reseed(4251);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.区间.x << "," << c.区间.y);
    std::set<size_t> 见到;
    for (int i = 0; i < 30; ++i) 见到.insert(散布({0, 0, 0}, {项("测试散布/石", c.区间)}, {100, 100}).size());
    EXPECT_EQ(见到, c.可能);
  }
}

TEST_F(物体散布测试, TheChanceDecidesWhetherAnEntryIsUsedAtAllAndOneAlwaysIs) {
  struct Case {
    float 概率;
    int 最少, 最多;  // of 40 scatterers
  };
  const Case cases[] = {{0, 0, 0}, {-1, 0, 0}, {1, 40, 40}, {2, 40, 40}, {0.5f, 10, 30}};
  e.random().reseed(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.概率);
    int n = 0;
    for (int i = 0; i < 40; ++i) n += int(散布({0, 0, 0}, {项("测试散布/石", {1, 1}, {0, 0}, 0, c.概率)}).size());
    EXPECT_GE(n, c.最少);
    EXPECT_LE(n, c.最多);
  }
}

TEST_F(物体散布测试, CopiesKeepTheirSpacingAcrossEntriesAndACopyWithoutRoomIsSkipped) {
  e.random().reseed(11);
  for (int i = 0; i < 20; ++i) {
    // A 2 × 2 area and a spacing of 5: room for one copy in all, whichever entry.
    EXPECT_EQ(散布({0, 0, 0}, {项("测试散布/石", {3, 3}, {0, 0}, 5)}, {2, 2}).size(), 1u);
    const auto 箱 = 散布({0, 0, 0}, {项("测试散布/石", {1, 1}, {0, 0}, 5), 项("测试散布/箱", {2, 2}, {0, 0}, 5)}, {2, 2},
                       "箱");
    EXPECT_TRUE(箱.empty()) << "the crates find the rock's spot taken";
  }
  // With room to spare every copy lands, and none nearer than the spacing.
  const auto 石 = 散布({32, 16, 0}, {项("测试散布/石", {6, 6}, {0, 0}, 2)}, {30, 30});
  ASSERT_EQ(石.size(), 6u);
  for (size_t i = 0; i < 石.size(); ++i) {
    const eng::Vec3 p = 石[i]->position();
    EXPECT_LE(std::abs(p.x - 32), 15.0f);
    EXPECT_LE(std::abs(p.y - 16), 15.0f);
    EXPECT_EQ(p.z, 0);
    for (size_t j = 0; j < i; ++j) EXPECT_GE(eng::distance(p, 石[j]->position()), 2.0f);
  }
}

TEST_F(物体散布测试, ACopyWithoutRoomUsesExactlyTenTries) {
  // One copy in a tiny area, then a second that cannot fit: after it the random
  // stream has moved on by the first copy's point and ten tried points.
  const uint64_t seed = 99;
  e.random().reseed(seed);
  ASSERT_EQ(散布({0, 0, 0}, {项("测试散布/石", {2, 2}, {0, 0}, 10)}, {1, 1}).size(), 1u);
  const float 之后 = e.random().value();
  e.random().reseed(seed);
  for (int i = 0; i < 2 * (1 + 10); ++i) e.random().range(-0.5f, 0.5f);
  EXPECT_EQ(e.random().value(), 之后);
}

TEST_F(物体散布测试, EachCopyTakesAnAngleAndScaleFromItsRangesIsAttachedAndShown) {
  eng::define_template("测试散布/暗", [](eng::Builder& b) {
    b.root().set_tag("石");
    b.root().set_active(false);
  });
  物体属性 p = 项("测试散布/暗", {8, 8});
  p.初始旋转 = {30, 60};
  p.初始大小 = {0.5f, 1.5f};
  const auto 石 = 散布({0, 0, 0}, {p}, {40, 40});
  ASSERT_EQ(石.size(), 8u);
  for (eng::Object* s : 石) {
    EXPECT_TRUE(s->active_self());
    EXPECT_EQ(s->parent(), 父);
    EXPECT_GE(s->angle(), 30 - 1e-3f);
    EXPECT_LE(s->angle(), 60 + 1e-3f);
    const eng::Vec3 k = s->world_scale();
    EXPECT_GE(k.x, 0.5f - 1e-5f);
    EXPECT_LE(k.x, 1.5f + 1e-5f);
    EXPECT_FLOAT_EQ(k.x, k.y);
  }
  // Ranges that are not rising leave the template's own angle and scale.
  p = 项("测试散布/石", {3, 3});
  p.初始旋转 = {60, 60};
  p.初始大小 = {2, 1};
  for (eng::Object* s : 散布({0, 0, 0}, {p}, {40, 40})) {
    EXPECT_FLOAT_EQ(s->angle(), 0);
    EXPECT_EQ(s->world_scale(), (eng::Vec3{1, 1, 1}));
  }
}

}  // namespace
