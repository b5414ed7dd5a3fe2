// The energy and health packs: scattered where they are made, they look for
// the player at once and every second, fly in from within 10 units, are taken
// within 2 (energy: the amount and a tenth of the maximum energy; health: the
// amount and a tenth of the maximum life), and go after 30 s untaken.
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/items/能量包.h"
#include "game/items/血包.h"
#include "../core/游戏测试夹具.h"

namespace {

struct 补给包测试 : 游戏测试 {
  eng::Object* 玩家 = nullptr;
  void SetUp() override { 玩家 = &创建玩家(); }

  template <class T>
  T& 创建包(int 数量, eng::Vec3 pos) {
    eng::Object& o = e.create("包");
    o.add<eng::Body>()->drag = 1000;  // no drift: the tests place the packs themselves
    T& p = *o.add<T>();
    p.初始化(数量, pos);
    return p;
  }
};

}  // namespace

TEST_F(补给包测试, InitialisingPlacesAndScattersIt) {
  for (int i = 0; i < 20; ++i) {
    eng::Object& o = e.create("包");
    auto* body = o.add<eng::Body>();
    o.add<能量包>()->初始化(10, {30, 40, 0});
    EXPECT_EQ(o.position(), (eng::Vec3{30, 40, 0}));
    EXPECT_LE(std::abs(body->velocity.x), 5.0f);
    EXPECT_LE(std::abs(body->velocity.y), 5.0f);
    EXPECT_GT(body->velocity.length(), 0.0f);
    eng::destroy(&o);
  }
}

TEST_F(补给包测试, TakenNearThePlayerGivesTheAmountAndATenthOfTheMaximum) {
  // The player's own regeneration runs beside: compare across the frame that takes the pack.
  auto 获得量 = [&](auto& 包, int& 数值) {
    eng::Ref<eng::Object> o = 包.owner();
    for (int f = 0; f < 500 && o; ++f) {
      const int 之前 = 数值;
      app.run_frames(1);
      if (!o) return 数值 - 之前;
    }
    return -1;
  };
  玩家状态::能量 = 0;
  EXPECT_EQ(获得量(创建包<能量包>(10, {9, 0, 0}), 玩家状态::能量), 10 + 玩家状态::最大能量 / 10);
  玩家状态::生命 = 100;
  EXPECT_EQ(获得量(创建包<血包>(7, {0, 9.5f, 0}), 玩家状态::生命), 7 + 玩家状态::最大生命 / 10);
}

TEST_F(补给包测试, FarAwayItWaitsUntilThePlayerComesWithinTenAndGoesAfterThirtySeconds) {
  能量包& p = 创建包<能量包>(10, {15, 0, 0});
  app.run_seconds(2.5);
  EXPECT_FALSE(p.跟随);
  玩家->set_position(eng::Vec3{6, 0, 0});
  app.run_seconds(0.45);
  EXPECT_FALSE(p.跟随) << "the next look is at 3 s";
  app.run_seconds(0.1);
  EXPECT_TRUE(p.跟随);
  玩家->set_position(eng::Vec3{-200, 0, 0});
  血包& 远 = 创建包<血包>(10, {100, 0, 0});
  eng::Ref<eng::Object> 远物 = 远.owner();
  app.run_seconds(29.9);
  EXPECT_TRUE(远物);
  app.run_seconds(0.2);
  EXPECT_FALSE(远物);
}
