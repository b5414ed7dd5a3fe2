// Towers and wingmen: the camp's tag and the volume's short pause on
// "初始化", the summoning item kept; the wingman's search with its leash
// around the player (by camp, in the overlap order), dropping a target once
// it strays, the jet's flight toward its target or the player, and wingmen
// drifting apart.
#include "game/allies/僚机基础.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/allies/喷气战斗机.h"
#include "game/core/消息.h"
#include "../core/游戏测试夹具.h"

namespace {

struct 僚机测试 : 游戏测试 {
  eng::Object* 玩家 = nullptr;
  void SetUp() override {
    e.create("游戏系统").add<生物列表>();
    玩家 = &创建玩家();
  }
  eng::Object& 敌人(eng::Vec3 pos, const char* tag = "敌人") {
    eng::Object& o = 创建("敌", tag, pos);
    o.add<eng::Volume>(eng::Volume::circle(0.3f));
    return o;
  }
  template <class T = 僚机基础>
  T& 僚机(eng::Vec3 pos, 阵营 camp = 阵营::Player) {
    eng::Object& o = 创建("僚机", "友方", pos);
    auto* w = o.add<T>();
    w->阵营 = camp;
    w->独立作战距离 = 5;
    w->寻敌距离 = 3;
    return *w;
  }
};

}  // namespace

TEST_F(僚机测试, TheCampsInitialisationTagsTheTowerAndPausesItsVolume) {
  struct Case {
    阵营 camp;
    const char* tag;
  };
  const Case cases[] = {{阵营::Player, "Player"}, {阵营::敌人, "敌人"}, {阵营::友方, "友方"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    eng::Object& o = 创建("塔", "建筑");
    auto* v = o.add<eng::Volume>(eng::Volume::circle(1));
    auto* t = o.add<防御塔基础>();
    eng::send(&o, 消息::初始化_阵营, c.camp);
    EXPECT_EQ(o.tag(), c.tag);
    EXPECT_EQ(t->阵营, c.camp);
    EXPECT_FALSE(v->enabled());
    app.run_seconds(0.1);
    EXPECT_FALSE(v->enabled());
    app.run_seconds(0.2);
    EXPECT_TRUE(v->enabled());
    EXPECT_EQ(t->player.get(), 玩家);
  }
  eng::Object& 道具 = e.create("道具");
  eng::Object& o = 创建("塔", "友方");
  auto* t = o.add<防御塔基础>();
  eng::send(&o, 消息::初始化_召唤道具, 道具.ref());
  EXPECT_EQ(t->召唤道具.get(), &道具);
}

TEST_F(僚机测试, TakesTheFirstEnemyNearItselfThatIsWithinTheLeashOfThePlayer) {
  struct Case {
    const char* what;
    阵营 camp;
    const char* enemy_tag;
    eng::Vec3 enemy;
    bool taken;
  };
  // The wingman is at (1, 0); the player at the origin.
  const Case cases[] = {
      {"4 from the player, 3 from the wingman", 阵营::Player, "敌人", {4, 0, 0}, true},
      {"6 from the player, 2.5 from the wingman", 阵营::Player, "敌人", {3.5f, 0, 0}, true},
      {"beyond the search radius", 阵营::Player, "敌人", {4.5f, 0, 0}, false},
      {"an enemy wingman looks for the player's side", 阵营::敌人, "Player", {2, 0, 0}, true},
      {"an enemy wingman ignores enemies", 阵营::敌人, "敌人", {2, 0, 0}, false},
      {"a 友方 wingman never takes a target", 阵营::友方, "敌人", {2, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Object& t = 敌人(c.enemy, c.enemy_tag);
    僚机基础& w = 僚机({1, 0, 0}, c.camp);
    app.run_frames(2);
    EXPECT_EQ(w.目标.get() == &t, c.taken);
    eng::destroy(&t);
    eng::destroy(&w.object());
    app.run_frames(1);
  }
}

TEST_F(僚机测试, TheLeashIsMeasuredFromThePlayer) {
  // 3 from the wingman at (3, 0), but 6 from the player: not taken; the next one is.
  eng::Object& 远 = 敌人({6, 0, 0});
  僚机基础& w = 僚机({3, 0, 0});
  app.run_frames(2);
  EXPECT_EQ(w.目标.get(), nullptr);
  eng::Object& 近 = 敌人({4, 1, 0});
  app.run_seconds(1.05);
  EXPECT_EQ(w.目标.get(), &近);
  (void)远;
}

TEST_F(僚机测试, DropsItsTargetOnceItStraysBeyondTheLeash) {
  eng::Object& t = 敌人({2, 0, 0});
  僚机基础& w = 僚机({1, 0, 0});
  app.run_frames(2);
  ASSERT_EQ(w.目标.get(), &t);
  w.object().set_position({8, 0, 0});
  t.set_position({20, 0, 0});
  app.run_seconds(1.05);
  EXPECT_EQ(w.目标.get(), nullptr);
}

TEST_F(僚机测试, WithoutAPlayerItKeepsNoTarget) {
  eng::destroy(玩家);
  app.run_frames(1);
  敌人({2, 0, 0});
  僚机基础& w = 僚机({1, 0, 0});
  app.run_frames(2);
  EXPECT_EQ(w.目标.get(), nullptr);
}

TEST_F(僚机测试, TheJetFliesAlongItsNoseAndTurnsTowardItsTargetOrThePlayer) {
  喷气战斗机& w = 僚机<喷气战斗机>({0, -10, 0});
  w.移动速度 = 4;
  w.寻敌距离 = 0.1f;
  app.run_seconds(1);
  // Facing up at the start, the player straight ahead: it closes in at 4 units a second.
  EXPECT_NEAR(w.object().position().y, -6, 0.1f);
  EXPECT_NEAR(w.object().angle(), 0, 1e-3f);

  eng::Object& t = 敌人({-3, -3, 0});
  w.寻敌距离 = 5;
  app.run_seconds(1.1);
  ASSERT_EQ(w.目标.get(), &t);
  EXPECT_GT(w.object().angle(), 0) << "turning left toward the target";
}

TEST_F(僚机测试, OverlappingWingmenDriftApart) {
  僚机基础& a = 僚机({0.1f, 5, 0});
  僚机基础& b = 僚机({-0.1f, 5, 0});
  for (僚机基础* w : {&a, &b}) {
    w->object().add<eng::Body>()->kinematic = true;
    w->object().add<eng::Volume>(eng::Volume::circle(1, true));
  }
  app.run_seconds(0.2);
  EXPECT_GT(a.object().position().x, 0.3f);
  EXPECT_LT(b.object().position().x, -0.3f);
  EXPECT_FLOAT_EQ(a.object().position().y, 5);
}
