// The deployed wingman's flight: it backs away from a player closer than 2,
// drifts back to the player without a target, closes on a target until
// within 攻击半径, and lets the target go once it has strayed beyond
// 独立作战距离.
#include "game/allies/道具_僚机_僚机行动.h"

#include <string>

#include "../items/伴随道具夹具.h"

namespace {

struct 僚机行动测试 : 伴随道具测试 {
  道具_僚机_僚机行动& 僚机(eng::Vec3 位置) {
    eng::Object& o = 创建("僚机", "友方", 位置);
    auto* w = o.add<道具_僚机_僚机行动>();
    w->独立作战距离 = 12;
    w->寻敌距离 = 10;
    w->攻击半径 = 3;
    w->移动速度 = 5;
    w->寻敌频率 = 100;  // searches only at the start: the tests hand out targets
    return *w;
  }
};

}  // namespace

TEST_F(僚机行动测试, TooCloseToThePlayerItStepsAway) {
  struct Case {
    eng::Vec3 起;
    eng::Vec3 一帧后;
  };
  // Toward its own position + 3 away from the player, 5 % of the way per frame.
  const Case cases[] = {{{1, 0, 0}, {1.15f, 0, 0}}, {{0, -1.5f, 0}, {0, -1.65f, 0}}, {{0.6f, 0.8f, 0}, {0.69f, 0.92f, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.起.x) + "," + std::to_string(c.起.y));
    道具_僚机_僚机行动& w = 僚机(c.起);
    app.run_frames(1);  // its first run: it learns where the player is
    w.object().set_position(c.起);
    app.run_frames(1);
    EXPECT_NEAR(w.object().position().x, c.一帧后.x, 1e-4f);
    EXPECT_NEAR(w.object().position().y, c.一帧后.y, 1e-4f);
    EXPECT_NEAR(w.距离, c.起.xy().length(), 1e-4f);
    eng::destroy(&w.object());
    app.run_frames(1);
  }
}

TEST_F(僚机行动测试, WithoutATargetItDriftsBackToThePlayerNoseFirst) {
  道具_僚机_僚机行动& w = 僚机({8, 0, 0});
  app.run_frames(1);
  const float 前 = w.object().position().x;
  app.run_frames(1);
  const float 比例 = eng::clamp01(5 * e.time().dt * 0.1f);
  EXPECT_NEAR(w.object().position().x, 前 - 前 * 比例, 1e-4f);
  app.run_seconds(3);
  EXPECT_LT(w.object().position2().length(), 3.0f);
  EXPECT_GE(w.object().position2().length(), 1.5f) << "and never settles on top of it";
  // Its nose comes round toward the player (at 90°, the player to its left).
  w.object().set_position({0, -6, 0});
  w.object().set_angle(180);
  app.run_seconds(1);
  EXPECT_LT(std::fabs(eng::delta_angle(w.object().angle(), 0)), 20.0f);
}

TEST_F(僚机行动测试, ItClosesOnItsTargetUntilWithinTheAttackRadius) {
  记录靶& 靶 = 敌人({0, 9, 0});
  道具_僚机_僚机行动& w = 僚机({0, 3, 0});
  app.run_frames(2);
  ASSERT_EQ(w.目标.get(), &靶.object());
  app.run_seconds(2);
  EXPECT_LT(w.战斗距离, 3.5f);
  EXPECT_GT(w.object().position().y, 5.0f);
  // Within the radius it holds its place and only turns.
  const eng::Vec3 停 = w.object().position();
  app.run_frames(5);
  EXPECT_LT((w.object().position2() - 停.xy()).length(), 0.2f);
}

TEST_F(僚机行动测试, BeyondTheLeashTheTargetIsDropped) {
  记录靶& 靶 = 敌人({0, 4, 0});
  道具_僚机_僚机行动& w = 僚机({0, 3, 0});
  app.run_frames(2);
  ASSERT_EQ(w.目标.get(), &靶.object());
  w.object().set_position({0, 12.5f, 0});
  app.run_frames(1);
  EXPECT_EQ(w.目标.get(), nullptr);
}
