// The ice-egg drone: it homes in on an enemy near it and near the player,
// accelerating from its initial speed (each search starts the chase over); an enemy beyond the leash of the
// player is left; beyond the leash itself it lets go; without a target it
// orbits the player at its keep-away distance.
#include "game/allies/冰蛋无人机.h"

#include "无人机测试夹具.h"

namespace 无人机测试 {
namespace {

struct 冰蛋无人机测试 : 无人机夹具 {};

TEST_F(冰蛋无人机测试, HomesInOnAnEnemyNearThePlayerAndSpeedsUp) {
  struct Case {
    const char* 说明;
    eng::Vec3 敌人位置;
    bool 选中;
  };
  const Case cases[] = {
      {"7 from the drone, 10 from the player: taken", {10, 0, 0}, true},
      {"7 from the drone, 13 from the player: beyond the leash", {3, 13, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    清空静态();
    放玩家();
    eng::Object& en = 放物体("敌人", c.敌人位置);
    en.add<eng::Body>()->kinematic = true;
    冰蛋无人机& d = 放无人机<冰蛋无人机>(c.选中 ? eng::Vec3{3, 0, 0} : eng::Vec3{3, 6, 0});
    app.run_frames(1);
    EXPECT_EQ(d.目标物体.get(), c.选中 ? &en : nullptr);
    if (c.选中) {
      const float 起 = eng::distance(d.object().position2(), en.position2());
      // Within the second before the next search (which starts the chase over).
      app.run_frames(40);
      EXPECT_LT(eng::distance(d.object().position2(), en.position2()), 起 - 0.1f);
      EXPECT_NEAR(d.移动速度, 0.4f, 0.02f) << "0.5 a second from 0";
    }
    eng::destroy(&d.object());
    eng::destroy(&en);
    eng::destroy(玩家);
    app.run_frames(1);
  }
}

TEST_F(冰蛋无人机测试, LetsGoBeyondTheLeashAndOrbitsThePlayerAtItsDistance) {
  放玩家();
  eng::Object& en = 放物体("敌人", {5, 0, 0});
  冰蛋无人机& d = 放无人机<冰蛋无人机>({3, 0, 0});
  app.run_frames(1);
  ASSERT_EQ(d.目标物体.get(), &en);
  EXPECT_GE(d.与玩家保持距离, 6 * 0.9f);
  EXPECT_LE(d.与玩家保持距离, 6 * 1.1f);
  // The player goes far: at the next search the drone is beyond 12 of it and lets go.
  玩家->set_position({-20, 0, 0});
  app.run_frames(50);
  EXPECT_FALSE(d.目标物体);
  // It comes back and then circles the player near its keep-away distance.
  app.run_frames(600);
  const float 距 = eng::distance(d.object().position2(), 玩家->position2());
  EXPECT_LT(距, d.与玩家保持距离 + 0.5f);
  EXPECT_GT(距, 1.0f);
}

TEST_F(冰蛋无人机测试, SettingATargetResetsTheChaseEvenForTheSameOne) {
  放玩家();
  eng::Object& en = 放物体("敌人", {0, 8, 0});
  冰蛋无人机& d = 放无人机<冰蛋无人机>({0, 2, 0});
  d.初始速度 = 2;
  d.旋转初速度 = 30;
  d.移动速度 = 9;
  d.旋转速度 = 300;
  d.设置目标(en.ref());
  EXPECT_EQ(d.移动速度, 2);
  EXPECT_EQ(d.旋转速度, 30);
  d.移动速度 = 9;
  d.设置目标(en.ref());
  EXPECT_EQ(d.移动速度, 2);
}

}  // namespace
}  // namespace 无人机测试
