// The player's relay fires a zone on entry and on exit.
#include "game/player/进出区块判定.h"

#include <gtest/gtest.h>

#include "../core/游戏测试夹具.h"
#include "engine/core/physics.h"
#include "game/world/玩家触发事件.h"

// Moves a player carrying a circle of radius 0.5 into and then out of a zone of radius 2 and
// counts what its relay forwards. The larger unrelated volume is crossed on the same moves, so a
// count above the expected one would show it leaking in.
TEST_F(游戏测试, ThePlayerRelaysZonesOnEntryAndExit) {
  eng::Object& p = 创建玩家({-10, 0, 0});
  p.add<eng::Body>()->kinematic = true;
  p.add<eng::Volume>(eng::Volume::circle(0.5f, true));
  auto* relay = p.add<进出区块判定>();
  eng::Object& zone = 创建("区域", "Untagged", {0, 0, 0});
  auto* z = zone.add<玩家触发事件>();
  z->半径 = 2;
  z->条件名称 = "过区";
  z->增加积分 = 1;
  z->所需执行积分 = 2;
  eng::Object& other = 创建("别的", "Untagged", {0, 0, 0});
  other.add<eng::Volume>(eng::Volume::circle(3.0f, true));  // not a zone: ignored
  app.run_frames(2);
  p.set_position(eng::Vec3{0, 0, 0});
  app.run_frames(2);
  EXPECT_EQ(relay->转发次数, 1);
  p.set_position(eng::Vec3{10, 0, 0});
  app.run_frames(2);
  EXPECT_EQ(relay->转发次数, 2) << "leaving fires the zone too";
  // Entry adds 1 and exit adds 1, which meets the required 2.
  EXPECT_EQ(敌人死亡后::积分池["过区"], 0) << "one pass: 2 points reached, its actions ran, the pool restarts";
}
