// Gears: as many gears as units, however many a grant brings, spaced evenly
// round a ring of radius 3 + 0.1n that follows and circles the player; the
// nearest enemy within reach is handed to every gear, and gears and ring go
// with the item.
#include "game/items/道具_齿轮.h"

#include <cmath>
#include <string>

#include "伴随道具夹具.h"

namespace {

constexpr int k齿轮 = 10202;

struct 齿轮测试 : 伴随道具测试 {
  void SetUp() override {
    伴随道具测试::SetUp();
    // The ring needs no component of its own in these tests; the item moves and turns the bare
    // object.
    定义("测试/伴随/齿轮组", [](eng::Builder&) {});
    定义("测试/伴随/齿轮件", [](eng::Builder& b) { b.root().add<道具_齿轮_动作>(); });
    定义(道具路径("齿轮"), [](eng::Builder& b) {
      auto* g = b.root().add<道具_齿轮>();
      g->齿轮组 = b.load("测试/伴随/齿轮组");
      g->齿轮样式 = b.load("测试/伴随/齿轮件");
    });
  }
  道具_齿轮* item() const { return 道具<道具_齿轮>(k齿轮); }
  // Degrees counter-clockwise from straight up: (0, 3) gives 0 and (-3, 0) gives 90. The result
  // lies between -180 and 180, so callers compare through delta_angle.
  static float 角(eng::Vec3 v) { return std::atan2(-v.x, v.y) * 180.0f / 3.14159265f; }
};

}  // namespace

TEST_F(齿轮测试, AGrantOfSeveralUnitsBringsAsManyGears) {
  struct Case {
    int 先;
    int 再;
  };
  // Each pair is a first grant and a later change, covering growth by one or several units at once
  // and a loss: 3 then -2 must leave one gear.
  const Case cases[] = {{1, 2}, {1, 1}, {2, 3}, {3, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.先) + " then " + std::to_string(c.再));
    玩家状态::道具数量变化(k齿轮, c.先);
    app.run_frames(2);
    ASSERT_NE(item(), nullptr);
    EXPECT_EQ(item()->齿轮列表.size(), static_cast<size_t>(c.先));
    玩家状态::道具数量变化(k齿轮, c.再);
    app.run_frames(1);
    const int n = c.先 + c.再;
    EXPECT_EQ(item()->齿轮列表.size(), static_cast<size_t>(n));
    EXPECT_EQ(数("齿轮件"), static_cast<size_t>(n));
    // The search radius follows the quantity too: with three units it is 15 + 0.3 = 15.3.
    EXPECT_FLOAT_EQ(item()->寻敌->半径, 15 + 0.1f * static_cast<float>(n));
    玩家状态::道具数量变化(k齿轮, -n);
    app.run_frames(1);
    EXPECT_EQ(数("齿轮件"), 0u) << "the gears go with the item";
    EXPECT_EQ(数("齿轮组"), 0u);
  }
}

TEST_F(齿轮测试, GoingFromThreeToTwoRespacesTheGearsHalfARoundApart) {
  玩家状态::道具数量变化(k齿轮, 3);
  app.run_frames(2);
  ASSERT_EQ(item()->齿轮列表.size(), 3u);
  // Three units give a radius of 3 + 0.3 = 3.3 and places at 0, 120 and 240 degrees. The last
  // reads as -120 from the helper, which delta_angle treats as the same direction.
  for (size_t i = 0; i < 3; ++i) {
    const eng::Vec3 p = item()->齿轮列表[i]->默认位置;
    EXPECT_NEAR(p.xy().length(), 3.3f, 1e-5f);
    EXPECT_NEAR(eng::delta_angle(角(p), 120.0f * static_cast<float>(i)), 0, 1e-3f);
  }
  玩家状态::道具数量变化(k齿轮, -1);
  app.run_frames(1);
  ASSERT_EQ(item()->齿轮列表.size(), 2u);
  EXPECT_EQ(数("齿轮件"), 2u);
  // The gears that stay must move to new places, not merely lose a neighbour: two units mean 0 and
  // 180 degrees at radius 3.2.
  const float 期望[] = {0, 180};
  for (size_t i = 0; i < 2; ++i) {
    const eng::Vec3 p = item()->齿轮列表[i]->默认位置;
    EXPECT_NEAR(p.xy().length(), 3.2f, 1e-5f);
    EXPECT_NEAR(eng::delta_angle(角(p), 期望[i]), 0, 1e-3f);
  }
}

TEST_F(齿轮测试, TheRingFollowsThePlayerAndSpinsFasterWithMoreGears) {
  for (int n : {1, 5}) {
    SCOPED_TRACE(n);
    玩家状态::道具数量变化(k齿轮, n);
    app.run_frames(2);
    eng::Object* 环 = item()->环.get();
    ASSERT_NE(环, nullptr);
    const float 起 = 环->angle();
    // The time is read from the engine clock because a run covers whole frames and may not last
    // exactly one second.
    const double t0 = e.time().now();
    app.run_seconds(1.0);
    const double 秒 = e.time().now() - t0;
    // One gear turns the ring at 0.52 × 144 = 74.88 degrees a second, five at 0.6 × 144 = 86.4.
    // Both stay under half a round in the time run, so the folded angles compare without
    // ambiguity.
    const float 转 = (0.02f * static_cast<float>(n) + 0.5f) * 144.0f * static_cast<float>(秒);
    EXPECT_NEAR(eng::delta_angle(起, 环->angle()), eng::delta_angle(0, 转), 0.5f);
    EXPECT_LT((环->position2() - 玩家->position2()).length(), 0.01f);
    // Resting gears follow their places round the ring, a little behind as it spins.
    for (const auto& g : item()->齿轮列表) {
      EXPECT_LT((g->object().position2() - g->静止点().xy()).length(), 2.5f);
      // This is the distance from the world origin, so the bounds hold only while the player
      // stands there. The resting radius is 3.1 for one gear and 3.5 for five.
      const float 离 = g->object().position2().length();
      EXPECT_GT(离, 2.0f);
      EXPECT_LT(离, 3.6f);
    }
    玩家状态::道具数量变化(k齿轮, -n);
    app.run_frames(1);
  }
}

TEST_F(齿轮测试, EveryGearIsGivenTheNearestEnemyWithinReachOfThePlayer) {
  玩家状态::道具数量变化(k齿轮, 2);
  app.run_frames(2);
  // With two units the reach is 15.2, so the enemy at 20 must be passed over and the one at 8
  // chosen.
  记录靶& 远 = 敌人({20, 0, 0});
  记录靶& 近 = 敌人({0, 8, 0});
  app.run_seconds(1.05);
  ASSERT_EQ(item()->当前目标.get(), &近.object());
  for (const auto& g : item()->齿轮列表) {
    EXPECT_EQ(g->目标物体.get(), &近.object());
    EXPECT_GT(g->移动速度, 0);
  }
  // A gear with a target flies at it.
  const float 前 = (item()->齿轮列表[0]->object().position2() - 近.object().position2()).length();
  app.run_seconds(0.3);
  EXPECT_LT((item()->齿轮列表[0]->object().position2() - 近.object().position2()).length(), 前);
  // The target gone, the gears return to rest.
  eng::destroy(&近.object());
  // The far enemy is still alive here, so an empty target also shows that it is not taken as a
  // substitute.
  app.run_seconds(1.05);
  EXPECT_EQ(item()->当前目标.get(), nullptr);
  for (const auto& g : item()->齿轮列表) EXPECT_EQ(g->目标物体.get(), nullptr);
  (void)远;
}

TEST_F(齿轮测试, TheDescriptionCountsTheGears) {
  玩家状态::道具数量变化(k齿轮, 2);
  app.run_frames(2);
  item()->刷新描述();
  EXPECT_EQ(item()->描述, "  在玩家身边生成 <color=#FF0000>2</color>齿轮,对碰撞到的敌人造成伤害 \n ");
}
