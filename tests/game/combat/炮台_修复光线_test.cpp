// The repair beam: a damaged player or ally inside the radius is healed
// every 治疗间隔 seconds with the line shown; out of range, or whole, it is not.
#include "game/combat/炮台_修复光线.h"

#include "../core/游戏测试夹具.h"
#include "engine/core/line_renderer.h"
#include "engine/core/physics.h"
#include "game/allies/友方属性.h"
#include "game/core/生物列表.h"
#include "game/core/生物属性.h"
#include "game/enemies/敌人属性.h"

namespace {

/// An allied unit's attributes with heals capped at the maximum.
struct 光线友方属性 : eng::Comp<光线友方属性, 生物属性> {
  int 生命 = 100;
  int 最大生命 = 100;
  bool 是友方属性() const override { return true; }
  int 生命上限() const override { return 最大生命; }
  int 当前生命() const override { return 生命; }
  void 生命回复(int v) override { 生命 = 生命 + v < 最大生命 ? 生命 + v : 最大生命; }
};

struct 修复光线测试 : 游戏测试 {};

TEST_F(修复光线测试, HealsTheDamagedPlayerInRangeEveryInterval) {
  struct Case {
    const char* 说明;
    float 距离;
    int 生命;
    int 期望生命;  // after 2.5 s: ticks at about 1.02 s and 2.04 s
    bool 线条可见;
  };
  const Case cases[] = {
      {"damaged and in range: two heals of 10 × 1.5", 3, 100, 130, true},
      {"out of range: none", 12, 100, 100, false},
      {"whole: not a target", 3, 2000, 2000, false},
      {"one heal short of whole: healed to the maximum, then let go", 3, 1990, 2000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    游戏测试::清空静态();
    玩家状态::最大生命 = 2000;
    玩家状态::生命 = c.生命;
    玩家状态::攻击力加成 = 1.5f;
    eng::Object& p = 创建("Player", "Player", {c.距离, 0, 0});
    p.add<eng::Volume>(eng::Volume::circle(0.5f));
    eng::Object& o = 创建("修复光线", "");
    auto* k = o.add<炮台_修复光线>();
    app.run_frames(125);
    EXPECT_EQ(玩家状态::生命, c.期望生命);
    EXPECT_EQ(o.tag(), "友方");
    ASSERT_TRUE(k->线条);
    EXPECT_EQ(k->线条->visible, c.线条可见);
    if (c.线条可见) {
      EXPECT_EQ(k->目标.get(), &p);
      EXPECT_NEAR(o.angle(), 270, 1e-2);  // up axis toward +x
    }
    eng::destroy(&p);
    eng::destroy(&o);
    app.run_frames(1);
  }
}

TEST_F(修复光线测试, AnInjuryAfterTheSearchIsPickedUpByTheNextSearch) {
  玩家状态::最大生命 = 2000;
  玩家状态::生命 = 2000;
  玩家状态::攻击力加成 = 1;
  eng::Object& p = 创建("Player", "Player", {2, 0, 0});
  p.add<eng::Volume>(eng::Volume::circle(0.5f));
  auto* k = 创建("修复光线", "").add<炮台_修复光线>();
  app.run_frames(2);
  EXPECT_FALSE(k->目标);
  玩家状态::生命 = 500;
  app.run_frames(200);  // re-searches 1–2 s apart, then a heal a second
  EXPECT_EQ(k->目标.get(), &p);
  EXPECT_GT(玩家状态::生命, 500);
}

TEST_F(修复光线测试, HealsADamagedAllyUntilWholeThenLetsGo) {
  玩家状态::最大生命 = 2000;
  玩家状态::生命 = 2000;
  玩家状态::攻击力加成 = 1;
  eng::Object& ally = 创建("僚机", "友方", {0, 4, 0});
  ally.add<eng::Volume>(eng::Volume::circle(0.5f));
  auto* a = ally.add<光线友方属性>();
  a->生命 = 85;
  eng::Object& o = 创建("修复光线", "");
  auto* k = o.add<炮台_修复光线>();
  app.run_frames(1);
  EXPECT_EQ(k->目标.get(), &ally);
  EXPECT_EQ(k->目标属性.get(), a);
  app.run_frames(52);
  EXPECT_EQ(a->生命, 95);
  app.run_frames(51);
  EXPECT_EQ(a->生命, 100);
  app.run_frames(51);
  EXPECT_FALSE(k->目标);
  EXPECT_FALSE(k->线条->visible);
}

TEST_F(修复光线测试, HealsAnAlliedUnitUpToItsMaximumAndPassesOverATowersPlainAttributes) {
  玩家状态::最大生命 = 2000;
  玩家状态::生命 = 2000;
  玩家状态::攻击力加成 = 1;
  eng::Object& 系统 = e.create("游戏系统");
  系统.add<生物列表>();
  // A tower with plain enemy-kind attributes, nearer than the ally, is no patient.
  eng::Object& 塔 = 创建("塔", "友方", {0, 2, 0});
  塔.add<eng::Volume>(eng::Volume::circle(0.5f));
  塔.add<敌人属性>()->生命 = 10;
  eng::Object& ally = e.create("僚机");
  ally.set_active(false);
  ally.set_position({0, 4, 0});
  ally.add<eng::Volume>(eng::Volume::circle(0.5f));
  auto* a = ally.add<友方属性>();
  a->生命 = 100;
  a->玩家血量倍数 = 0;  // its maximum is its own 100
  ally.set_active(true);
  a->生命 = 85;
  auto* k = 创建("修复光线", "").add<炮台_修复光线>();
  app.run_frames(1);
  ASSERT_EQ(k->目标.get(), &ally);
  EXPECT_EQ(k->目标属性.get(), a);
  app.run_frames(52);
  EXPECT_EQ(a->生命, 95);
  app.run_frames(51);
  EXPECT_EQ(a->生命, 100) << "capped at its maximum";
  app.run_frames(51);
  EXPECT_NE(k->目标.get(), &ally);
  EXPECT_EQ(a->生命, 100);
}

}  // namespace
