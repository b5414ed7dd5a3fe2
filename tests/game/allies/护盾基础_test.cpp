// The shield: the camp's shield tag and an empty start at scale 0, one
// regeneration step a second up to capacity, the scale easing toward the
// share of its points, hits through the damage calculation, hiding at 0,
// and an enemy bullet stopped by the shield before it reaches the player.
#include "game/allies/护盾基础.h"

#include <memory>

#include "engine/core/physics.h"
#include "game/combat/子弹_普通.h"
#include "game/core/消息.h"
#include "game/player/玩家状态.h"
#include "../core/游戏测试夹具.h"

namespace {

struct 护盾测试 : 游戏测试 {
  /// A shield object under `parent` with a visible child "外观" and a trigger volume.
  护盾基础& 护盾(eng::Object* parent = nullptr, eng::Vec3 scale = {2, 2, 1}, float radius = 1) {
    eng::Object& o = e.create("护盾", parent);
    o.set_local_scale(scale);
    o.add<eng::Volume>(eng::Volume::circle(radius, true));
    eng::Object& look = e.create("外观", &o);
    auto* s = o.add<护盾基础>();
    s->护盾 = look.ref();
    return *s;
  }

  static std::shared_ptr<伤害参数类> 伤害(int v, 伤害参数类型 t = 伤害参数类型::物理伤害) {
    return std::make_shared<伤害参数类>(v, t, nullptr, nullptr, nullptr, 阵营::敌人);
  }
};

TEST_F(护盾测试, FirstRunTakesTheCampsTagAndStartsEmptyAtScaleZero) {
  struct Case {
    阵营 camp;
    const char* tag;
  };
  const Case cases[] = {{阵营::Player, "友方护盾"}, {阵营::敌人, "敌人护盾"}, {阵营::友方, "自带标签"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    护盾基础& s = 护盾();
    s.object().set_tag("自带标签");
    s.阵营 = c.camp;
    app.run_frames(1);
    EXPECT_EQ(s.object().tag(), c.tag);
    EXPECT_EQ(s.默认大小, (eng::Vec3{2, 2, 1}));
    EXPECT_EQ(s.object().local_scale(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(s.coll.get(), s.object().get<eng::Volume>());
    EXPECT_EQ(s.当前护盾, 10) << "the first regeneration step comes at once";
  }
}

TEST_F(护盾测试, RegeneratesOnceASecondUpToItsCapacity) {
  护盾基础& s = 护盾();
  s.最大护盾 = 25;
  s.护盾回复 = 10;
  app.run_frames(1);
  EXPECT_EQ(s.当前护盾, 10);
  app.run_frames(49);
  EXPECT_EQ(s.当前护盾, 10) << "not before a whole second";
  app.run_frames(1);
  EXPECT_EQ(s.当前护盾, 20);
  app.run_frames(100);
  EXPECT_EQ(s.当前护盾, 25);
}

TEST_F(护盾测试, ScaleEasesTowardTheShareOfItsPoints) {
  护盾基础& s = 护盾(nullptr, {2, 2, 1});
  s.护盾回复 = 0;
  s.当前护盾 = 400;  // of 1000: 0.4 × 0.7 + 0.3 = 0.58 of the full size
  app.run_frames(1);
  // From 0, one frame of easing: 1 % of the way per frame at 60 frames a second, so 1.2 % at 50.
  EXPECT_NEAR(s.object().local_scale().x, 2 * 0.58f * 0.012f, 1e-5f);
  EXPECT_NEAR(s.目标大小().y, 1.16f, 1e-5f);
  app.run_frames(1500);
  EXPECT_NEAR(s.object().local_scale().x, 1.16f, 1e-3f);
  EXPECT_NEAR(s.object().local_scale().y, 1.16f, 1e-3f);
  EXPECT_NEAR(s.object().local_scale().z, 0.58f, 1e-3f);
}

TEST_F(护盾测试, HitsComeOffThroughTheDamageCalculationWithinZeroAndCapacity) {
  using T = 伤害参数类型;
  using S = 敌人种类_结构;
  struct Case {
    S 结构;
    T 类型;
    int 伤害, 起始, 剩余;
  };
  const Case cases[] = {
      {S::护盾, T::能量伤害, 10, 100, 80},   // energy counts double on a shield
      {S::护盾, T::火伤害, 40, 100, 90},     // fire a quarter
      {S::无特别, T::能量伤害, 10, 100, 90}, // nothing weighed
      {S::护盾, T::物理伤害, 300, 100, 0},   // never below 0
      {S::机械, T::雷电伤害, 50, 980, 1000}, // lightning refills a machine, up to capacity
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.剩余);
    护盾基础& s = 护盾();
    s.结构 = c.结构;
    s.护盾回复 = 0;
    s.当前护盾 = c.起始;
    app.run_frames(1);
    auto hit = 伤害(c.伤害, c.类型);
    eng::send(&s.object(), 消息::生命变化, hit);
    EXPECT_EQ(s.当前护盾, c.剩余);
    EXPECT_EQ(hit->伤害, c.伤害) << "the shared record keeps its amount";
  }
}

TEST_F(护盾测试, AtZeroItHidesAndStopsTakingHitsUntilItHasRegenerated) {
  护盾基础& s = 护盾();
  s.最大护盾 = 100;
  s.护盾回复 = 10;
  app.run_frames(2);
  eng::Object& look = *s.护盾;
  EXPECT_TRUE(look.active_self());
  EXPECT_TRUE(s.coll->enabled());

  eng::send(&s.object(), 消息::生命变化, 伤害(50));
  app.run_frames(1);
  EXPECT_EQ(s.当前护盾, 0);
  EXPECT_FALSE(look.active_self());
  EXPECT_FALSE(s.coll->enabled());
  EXPECT_TRUE(s.enabled()) << "the component itself keeps running";

  app.run_frames(50);
  EXPECT_EQ(s.当前护盾, 10);
  EXPECT_TRUE(look.active_self());
  EXPECT_TRUE(s.coll->enabled());
}

struct 护盾挡弹测试 : 护盾测试 {
  eng::Object* 玩家 = nullptr;
  护盾基础* 盾 = nullptr;

  void SetUp() override {
    eng::Object& p = 创建玩家();
    p.add<eng::Body>()->kinematic = true;
    p.add<eng::Volume>(eng::Volume::circle(0.5f));
    玩家状态::Player = p.ref();
    玩家 = &p;
    盾 = &护盾(&p, {1, 1, 1}, 2);
    盾->最大护盾 = 100;
    盾->护盾回复 = 0;
  }

  /// After the player state's own start: full life, no difficulty scaling.
  void 满血() {
    玩家状态::困难等级 = 0;
    玩家状态::生命 = 玩家状态::最大生命 = 1000;
  }

  /// An enemy bullet flying down the y axis toward the player from (0, 6).
  eng::Ref<eng::Object> 敌弹(int 伤害值) {
    eng::Object& b = 创建("敌弹", "Untagged", {0, 6, 0});
    b.set_angle(180);
    b.add<eng::Body>()->kinematic = true;
    b.add<eng::Volume>(eng::Volume::circle(0.1f, true));
    for (const char* 阶段 : {"前", "中", "后"}) e.create(阶段, &b);
    auto* k = b.add<子弹_普通>();
    k->移速 = 10;
    eng::send(&b, 消息::设置子弹伤害, 伤害(伤害值));
    return b.ref();
  }
};

TEST_F(护盾挡弹测试, AnEnemyBulletIsAbsorbedByTheShieldInsteadOfHittingThePlayer) {
  盾->当前护盾 = 100;
  app.run_frames(300);  // grown to full size: radius 2 around the player
  满血();
  eng::Ref<eng::Object> b = 敌弹(30);
  app.run_frames(60);
  EXPECT_EQ(盾->当前护盾, 70);
  EXPECT_EQ(玩家状态::生命, 1000);
  EXPECT_FALSE(b) << "the bullet ended on the shield";
}

TEST_F(护盾挡弹测试, AnEmptyShieldLetsTheBulletThroughToThePlayer) {
  app.run_frames(2);
  ASSERT_FALSE(盾->coll->enabled());
  满血();
  eng::Ref<eng::Object> b = 敌弹(30);
  app.run_frames(60);
  EXPECT_EQ(盾->当前护盾, 0);
  EXPECT_LT(玩家状态::生命, 1000);
  EXPECT_FALSE(b);
}

}  // namespace
