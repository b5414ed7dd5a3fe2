// The combat drone: it steps back from a crowded player without drifting in,
// takes only enemies within its leash of the player, fires one salvo per
// attack interval at its target, an enemy-camp drone only eyes the player,
// and an attack speed that is not positive skips the salvo and waits the
// plain interval.
#include "game/allies/无人机.h"

#include <cmath>
#include <limits>

#include "无人机测试夹具.h"
#include "game/enemies/敌人属性.h"

namespace 无人机测试 {
namespace {

struct 战斗无人机测试 : 无人机夹具 {};

TEST_F(战斗无人机测试, StepsAwayFromACrowdedPlayerWithoutDriftingBackIn) {
  放玩家();
  无人机& d = 放无人机<无人机>({1.5f, 0, 0});
  // 0.15 a frame straight out, nothing of the follow mixed in, until it is 2 away.
  const float 期望[] = {1.65f, 1.80f, 1.95f, 2.10f};
  for (float x : 期望) {
    app.run_frames(1);
    EXPECT_NEAR(d.object().position().x, x, 1e-4f);
    EXPECT_NEAR(d.object().position().y, 0, 1e-6f);
    EXPECT_FALSE(d.目标);
  }
  // Out of the crowd and without a target it follows again: 3 × 0.02 × 0.1 of the way a frame.
  app.run_frames(1);
  EXPECT_NEAR(d.object().position().x, 2.10f * (1 - 0.006f), 1e-4f);
}

TEST_F(战斗无人机测试, TakesOnlyEnemiesWithinItsLeashOfThePlayer) {
  struct Case {
    const char* 说明;
    eng::Vec3 无人机位置;
    eng::Vec3 敌人位置;
    bool 选中;
  };
  const Case cases[] = {
      {"4 from the player and 3 from the drone: taken", {4, 3, 0}, {4, 0, 0}, true},
      {"6 from the player, 3 from the drone: left", {0, 3, 0}, {0, 6, 0}, false},
      {"beyond the drone's search radius: not seen", {0, 3, 0}, {-4, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    清空静态();
    放玩家();
    eng::Object& en = 放物体("敌人", c.敌人位置);
    无人机& d = 放无人机<无人机>(c.无人机位置, 阵营::Player, [this](无人机& x) {
      x.独立作战距离 = 5;
      x.子弹 = 子弹模板();
    });
    app.run_frames(2);
    EXPECT_EQ(d.目标.get(), c.选中 ? &en : nullptr);
    // The search repeats once an attack interval.
    app.run_frames(60);
    EXPECT_EQ(d.目标.get(), c.选中 ? &en : nullptr);
    eng::destroy(&d.object());
    eng::destroy(&en);
    eng::destroy(玩家);
    app.run_frames(1);
  }
}

TEST_F(战斗无人机测试, FiresOneSalvoPerIntervalFacingItsTargetAndDropsItBeyondTheLeash) {
  放玩家();
  eng::Object& en = 放物体("敌人", {3, 3, 0});
  无人机& d = 放无人机<无人机>({3, 1, 0}, 阵营::Player, [this](无人机& x) { x.子弹 = 子弹模板(); });
  ASSERT_EQ(d.目标.get(), &en);
  EXPECT_NEAR(d.object().angle(), 0, 1e-3f) << "up toward the enemy";
  // Two shots 0.2 s apart in each salvo, a salvo at 0, about 1.4 and 2.8 s.
  app.run_frames(20);
  EXPECT_EQ(计数子弹::发射数, 2);
  app.run_frames(75);
  EXPECT_EQ(计数子弹::发射数, 4);
  // The player walks off: beyond 5 the drone lets go and stops firing.
  玩家->set_position({-10, 0, 0});
  app.run_frames(2);
  EXPECT_FALSE(d.目标);
  const int 前 = 计数子弹::发射数;
  app.run_frames(150);
  EXPECT_EQ(计数子弹::发射数, 前);
}

TEST_F(战斗无人机测试, AnEnemyCampDroneTargetsThePlayerAndNeverFires) {
  放玩家();
  放物体("敌人", {3, 3, 0});
  无人机& d = 放无人机<无人机>({3, 1, 0}, 阵营::敌人, [this](无人机& x) { x.子弹 = 子弹模板(); });
  app.run_frames(100);
  EXPECT_EQ(d.目标.get(), 玩家);
  EXPECT_EQ(计数子弹::发射数, 0);
}

TEST_F(战斗无人机测试, AnAttackSpeedThatIsNotPositiveSkipsTheSalvoAndWaitsThePlainInterval) {
  const float speeds[] = {0, -1, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
  for (float v : speeds) {
    SCOPED_TRACE(v);
    清空静态();
    放玩家();
    无人机& d = 放无人机<无人机>({3, 1, 0}, 阵营::Player, [this, v](无人机& x) {
      x.子弹 = 子弹模板();
      auto* a = x.object().add<敌人属性>();
      a->基础攻击速度 = v;
      a->攻击速度 = v;
    });
    ASSERT_TRUE(d.属性);
    // An enemy turns up after the first search: the next one comes a plain second later.
    eng::Object& en = 放物体("敌人", {3, 3, 0});
    app.run_frames(45);
    EXPECT_FALSE(d.目标) << "no search before the interval is up";
    app.run_frames(10);
    EXPECT_EQ(d.目标.get(), &en) << "searched again after one interval";
    app.run_frames(100);
    EXPECT_EQ(计数子弹::发射数, 0);
    eng::destroy(&d.object());
    eng::destroy(&en);
    eng::destroy(玩家);
    app.run_frames(1);
  }
}

}  // namespace
}  // namespace 无人机测试
