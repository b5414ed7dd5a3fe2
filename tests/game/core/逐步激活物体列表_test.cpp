// Staggered activation: everything hidden at the first run, then shown one by
// one after the initial delay, with a random pause after each.
#include <vector>

#include "game/core/逐步激活物体列表.h"
#include "游戏测试夹具.h"

namespace {

struct 逐步激活测试 : 游戏测试 {
  std::vector<eng::Object*> objs;
  逐步激活物体列表* c = nullptr;
  void 建立(float 初始延迟, eng::Vec2 激活延迟) {
    c = e.create("逐步").add<逐步激活物体列表>();
    for (const char* n : {"a", "b", "c"}) {
      objs.push_back(&e.create(n));
      c->待激活物体列表.push_back(objs.back()->ref());
    }
    c->初始延迟 = 初始延迟;
    c->激活延迟 = 激活延迟;
  }
  int 激活数() const {
    int n = 0;
    for (auto* o : objs) n += o->active_self() ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(逐步激活测试, ShowsOneObjectPerPause) {
  建立(0.1f, {0.2f, 0.2f});
  app.run_frames(1);
  EXPECT_EQ(激活数(), 0) << "all hidden at the first run";
  // First run at 0.02 s: shown at 0.12, 0.32 and 0.52 s.
  app.run_seconds(0.08);
  EXPECT_EQ(激活数(), 0);
  app.run_seconds(0.04);
  EXPECT_EQ(激活数(), 1);
  EXPECT_TRUE(objs[0]->active_self());
  app.run_seconds(0.2);
  EXPECT_EQ(激活数(), 2);
  app.run_seconds(0.2);
  EXPECT_EQ(激活数(), 3);
}

TEST_F(逐步激活测试, ReversedPauseBoundsAreSwapped) {
  建立(0, {0.3f, 0.1f});
  app.run_frames(2);
  EXPECT_EQ(激活数(), 1);
  app.run_seconds(0.08);
  EXPECT_EQ(激活数(), 1) << "no pause shorter than 0.1 s";
  app.run_seconds(0.6);
  EXPECT_EQ(激活数(), 3) << "no pause longer than 0.3 s";
}
