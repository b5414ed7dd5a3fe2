// Deployables: each press deploys one unit at the player, told which item
// deployed it, listed in 僚机组 and free of every parent; the last unit takes
// the entry out of the bar only once the deployment is done, and the unit
// keeps fighting; with nothing held a press does nothing.
#include "game/allies/道具_僚机.h"

#include "../items/伴随道具夹具.h"
#include "engine/core/physics.h"
#include "game/allies/道具_僚机_僚机行动.h"
#include "game/core/消息.h"

namespace {

constexpr int kα战机 = 10601;

/// Watches when the entry actually leaves: whether the grant that gave up the last unit
/// had finished by then, and whether it was asked to leave again afterwards.
struct 观察僚机 : eng::Comp<观察僚机, 道具_僚机> {
  static inline int 离开次数 = 0;
  static inline int 离开后再请求 = 0;
  static inline bool 离开时仍在登记 = false;
  void 销毁() override {
    const bool 之前 = object().destroyed_pending();
    if (之前) ++离开后再请求;
    道具_僚机::销毁();
    if (!之前 && object().destroyed_pending()) {
      ++离开次数;
      离开时仍在登记 = 玩家状态::被动道具追踪.find(ID) != nullptr;
    }
  }
};

struct 僚机道具测试 : 伴随道具测试 {
  void SetUp() override {
    伴随道具测试::SetUp();
    观察僚机::离开次数 = 0;
    观察僚机::离开后再请求 = 0;
    观察僚机::离开时仍在登记 = false;
    定义("测试/伴随/僚机", [](eng::Builder& b) {
      b.root().set_tag("友方");
      b.root().add<eng::Body>()->kinematic = true;
      b.root().add<eng::Volume>(eng::Volume::circle(0.4f, true));
      auto* w = b.root().add<道具_僚机_僚机行动>();
      w->独立作战距离 = 12;
      w->寻敌距离 = 10;
      w->攻击半径 = 3;
      w->移动速度 = 5;
    });
    定义(道具路径("α战机"), [](eng::Builder& b) { b.root().add<观察僚机>()->僚机 = b.load("测试/伴随/僚机"); });
  }
  道具_僚机* item() const { return 道具<道具_僚机>(kα战机); }
};

}  // namespace

TEST_F(僚机道具测试, EachPressDeploysOneUnitAtThePlayer) {
  玩家->set_position({3, 4, 0});
  玩家->set_angle(30);
  玩家状态::道具数量变化(kα战机, 2);
  app.run_frames(2);
  道具_僚机* it = item();
  ASSERT_NE(it, nullptr);
  eng::send(&it->object(), 消息::生成僚机);
  ASSERT_EQ(it->僚机组.size(), 1u);
  eng::Object* w = it->僚机组[0].get();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->position(), 玩家->position());
  EXPECT_FLOAT_EQ(w->angle(), 30);
  EXPECT_EQ(w->parent(), nullptr);
  EXPECT_TRUE(w->active_self());
  auto* 行动 = w->get<道具_僚机_僚机行动>();
  EXPECT_EQ(行动->召唤道具.get(), &it->object());
  EXPECT_EQ(行动->阵营, 阵营::Player) << "it fights for the player";
  EXPECT_EQ(w->tag(), "友方") << "and keeps its allied tag";
  EXPECT_EQ(*玩家状态::玩家道具.find(kα战机), 1);
  EXPECT_EQ(it->道具数量, 1);
  EXPECT_FALSE(it->object().destroyed_pending());
}

TEST_F(僚机道具测试, DeployingTheLastUnitTakesTheItemOutWhileTheWingmanFightsOn) {
  玩家状态::道具数量变化(kα战机, 1);
  app.run_frames(2);
  道具_僚机* it = item();
  ASSERT_NE(it, nullptr);
  eng::Ref<eng::Object> 条目 = it->object().ref();
  eng::send(&it->object(), 消息::生成僚机);
  EXPECT_EQ(玩家状态::玩家道具.find(kα战机), nullptr);
  EXPECT_EQ(玩家状态::被动道具追踪.find(kα战机), nullptr) << "the item leaves the bar";
  EXPECT_EQ(观察僚机::离开次数, 1);
  EXPECT_FALSE(观察僚机::离开时仍在登记) << "the entry leaves once the grant is settled";
  EXPECT_EQ(观察僚机::离开后再请求, 0) << "and is not asked to leave a second time";
  eng::send(条目.get(), 消息::生成僚机);
  app.run_frames(1);
  EXPECT_EQ(条目.get(), nullptr);
  ASSERT_EQ(数("僚机"), 1u) << "one unit, one wingman";
  记录靶& 靶 = 敌人({6, 0, 0});
  app.run_seconds(1.2);
  eng::Object* w = nullptr;
  for (const auto& r : e.roots())
    if (r.get() && r->name == "僚机") w = r.get();
  ASSERT_NE(w, nullptr) << "the wingman stays in the world";
  EXPECT_EQ(w->get<道具_僚机_僚机行动>()->目标.get(), &靶.object()) << "and keeps fighting";
}

TEST_F(僚机道具测试, WithNothingHeldAPressDoesNothing) {
  玩家状态::道具数量变化(kα战机, 1);
  app.run_frames(2);
  道具_僚机* it = item();
  ASSERT_NE(it, nullptr);
  // The holding gone behind the entry's back (the refresh has not come yet).
  玩家状态::玩家道具.erase(kα战机);
  eng::send(&it->object(), 消息::生成僚机);
  EXPECT_TRUE(it->僚机组.empty());
  EXPECT_EQ(数("僚机"), 0u);
}

TEST_F(僚机道具测试, TakingBackRemovesACrashedUnitFirstThenTheOldest) {
  玩家状态::道具数量变化(kα战机, 3);
  app.run_frames(2);
  道具_僚机* it = item();
  ASSERT_NE(it, nullptr);
  eng::send(&it->object(), 消息::生成僚机);
  eng::send(&it->object(), 消息::生成僚机);
  ASSERT_EQ(it->僚机组.size(), 2u);
  eng::Ref<eng::Object> 首 = it->僚机组[0];
  it->已坠毁僚机(1);
  it->删除僚机();
  EXPECT_EQ(it->已坠毁, 0);
  EXPECT_EQ(玩家状态::玩家道具.find(kα战机), nullptr) << "the crashed unit was the last one held";
  app.run_frames(1);
  EXPECT_EQ(数("僚机"), 2u) << "what was deployed stays";
  (void)首;
}

TEST_F(僚机道具测试, TakingBackWithoutCrashesRemovesTheOldestDeployed) {
  玩家状态::道具数量变化(kα战机, 3);
  app.run_frames(2);
  道具_僚机* it = item();
  eng::send(&it->object(), 消息::生成僚机);
  eng::send(&it->object(), 消息::生成僚机);
  eng::Ref<eng::Object> 首 = it->僚机组[0], 次 = it->僚机组[1];
  it->删除僚机();
  app.run_frames(1);
  EXPECT_EQ(首.get(), nullptr);
  EXPECT_NE(次.get(), nullptr);
  ASSERT_EQ(it->僚机组.size(), 1u);
  EXPECT_EQ(it->僚机组[0].get(), 次.get());
  it->删除僚机();
  it->删除僚机();  // nothing left: nothing happens
  app.run_frames(1);
  EXPECT_EQ(数("僚机"), 0u);
  EXPECT_EQ(*玩家状态::玩家道具.find(kα战机), 1);
}
