// The turret base and the turret kinds: upkeep and attack speed through the
// owner's bonus record, the chips' period sums with their floor and clamp
// lagging one period, re-initialisation by "初始化", and the tesla tower's
// attack cadence.
#include "game/combat/炮台基础.h"

#include <memory>

#include "game/combat/炮台_机枪.h"
#include "game/combat/炮台_电塔.h"
#include "game/combat/炮台升级芯片_基础.h"
#include "game/combat/芯片_自动化升级.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/player/属性加成.h"
#include "game/player/属性加成类.h"
#include "攻击方式测试夹具.h"

namespace 攻击测试 {
namespace {

/// A weapon slot that says whose it is and adds up its chips once per period.
class 供能槽 : public eng::Comp<供能槽>, public 武器槽接口, public 炮台供能接口, public 芯片注册接口 {
 public:
  bool 主武器 = true;
  属性加成 僚机加成;
  float 僚机速度 = 1;
  芯片周期 周期;
  int 注册次数 = 0;

  void on_create() override {
    every(0, 游戏设置::属性刷新频率, [this] { 周期.结算(); });
  }
  std::shared_ptr<芯片强化参数> set芯片强化参数() override { return 周期.修改后参数; }
  void 事件(const 炮台攻击事件&) override {}
  bool 槽_主武器() const override { return 主武器; }
  属性加成* 槽_僚机加成() override { return &僚机加成; }
  float 槽_僚机攻击速度() const override { return 僚机速度; }
  void 芯片注册(eng::Object&, const 芯片强化参数& 参数) override {
    ++注册次数;
    周期.注册(参数);
  }
};

struct 炮台测试 : 攻击方式测试 {
  eng::Object& 槽物体(bool 主武器 = true) {
    eng::Object& o = e.create("槽");
    o.add<供能槽>()->主武器 = 主武器;
    return o;
  }
};

TEST_F(炮台测试, UpkeepAndAttackSpeedComeFromTheOwnerOncePerPeriod) {
  struct Case {
    const char* 说明;
    bool 有槽, 主武器;
    int 玩家扣除, 僚机扣除;  // charges in the first 2.5 s (at the first run, then once a second)
    float 速度;
  };
  const Case cases[] = {
      {"main weapon: the player's record and speed", true, true, 3, 0, 1.5f},
      {"wingman weapon: the wingman's record and speed", true, false, 0, 3, 0.5f},
      {"no slot: no upkeep, default speed", false, false, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    玩家状态::玩家属性加成 = std::make_shared<属性加成类>();
    玩家状态::攻击速度 = 1.5f;
    eng::Object* 槽 = c.有槽 ? &槽物体(c.主武器) : nullptr;
    if (槽) 槽->get<供能槽>()->僚机速度 = 0.5f;
    eng::Object& t = e.create("炮台", 槽);
    auto* 炮台 = t.add<炮台基础>();
    炮台->能量消耗 = 3;
    app.run_frames(1);  // first run: charged once
    const int64_t t0 = e.time().now_us;
    运行到((t0 + 微秒(2.5)) * 1e-6);  // two more periods
    EXPECT_EQ(玩家状态::玩家属性加成->能量生成_固定值, -3 * c.玩家扣除);
    if (槽) { EXPECT_EQ(槽->get<供能槽>()->僚机加成.能量生成_固定值, -3 * c.僚机扣除); }
    EXPECT_FLOAT_EQ(炮台->攻击速度, c.速度);
    EXPECT_FLOAT_EQ(炮台->炮台_攻击速度(), c.速度);
    if (槽) eng::destroy(槽);
    eng::destroy(&t);
    app.run_frames(1);
  }
}

TEST_F(炮台测试, ChipsAddUpWithFloorAndClampAndActOnePeriodLate) {
  eng::Object& 槽 = 槽物体();
  auto* s = 槽.get<供能槽>();
  auto 芯片 = [&](float 间隔, float 半径, bool 自动) -> eng::Object& {
    eng::Object& o = e.create("芯片", &槽);
    auto* c = 自动 ? o.add<芯片_自动化升级>() : o.add<炮台升级芯片_基础>();
    c->参数 = 芯片强化参数{};
    c->参数.攻击间隔百分百 = 间隔;
    c->参数.自动寻敌半径 = 半径;
    c->参数.攻击力百分百 = 10;
    c->参数.攻击力固定值 = 4;
    c->参数.自动寻敌 = 自动;
    eng::send(&o, 消息::初始化);
    return o;
  };
  eng::Object& a = 芯片(50, 15, false);
  eng::Object& b = 芯片(60, 15, true);
  app.run_frames(1);
  // Registered this period, not yet live.
  EXPECT_EQ(s->注册次数, 2);
  EXPECT_FLOAT_EQ(s->周期.修改后参数->攻击间隔百分百, 100);

  const int64_t t0 = 微秒(1.0);
  运行到(t0 * 1e-6 + 0.05);
  const 芯片强化参数& live = *s->set芯片强化参数();
  EXPECT_FLOAT_EQ(live.攻击间隔百分百, 10);  // 100 − 50 − 60 → floor 10
  EXPECT_FLOAT_EQ(live.自动寻敌半径, 20);    // min(20, 10 + 15 + 15)
  EXPECT_FLOAT_EQ(live.攻击力百分百, 120);
  EXPECT_EQ(live.攻击力固定值, 8);
  EXPECT_TRUE(live.自动寻敌);

  // Removed mid-period: its registration of this period still counts at the next turn.
  运行到(1.5);
  eng::destroy(&b);
  运行到(2.05);
  EXPECT_FLOAT_EQ(s->set芯片强化参数()->攻击间隔百分百, 10);
  运行到(3.05);
  EXPECT_FLOAT_EQ(s->set芯片强化参数()->攻击间隔百分百, 50);
  EXPECT_FLOAT_EQ(s->set芯片强化参数()->自动寻敌半径, 20);  // clamp(10 + 15)
  EXPECT_FALSE(s->set芯片强化参数()->自动寻敌);
  // The live record stays the same object throughout.
  EXPECT_EQ(&live, s->set芯片强化参数().get());
  (void)a;
}

TEST_F(炮台测试, AChipWithoutASlotDoesNotRegister) {
  eng::Object& o = e.create("芯片");
  auto* c = o.add<炮台升级芯片_基础>();
  eng::send(&o, 消息::初始化);
  app.run_frames(5);
  EXPECT_FALSE(c->槽);
}

TEST_F(炮台测试, ARepeatedInitialisationReplacesTheAttack) {
  eng::Object& 槽 = 槽物体();
  eng::Object& t = e.create("炮台", &槽);
  auto* mg = t.add<炮台_机枪>();
  mg->子弹 = 弹模板();
  mg->攻击间隔 = 1;
  mg->弹幕数 = 1;
  mg->伤害 = 7;
  eng::send(&t, 消息::初始化);
  auto first = mg->攻击;
  ASSERT_TRUE(first);
  mg->伤害 = 9;
  eng::send(&t, 消息::初始化);
  ASSERT_TRUE(mg->攻击);
  EXPECT_NE(mg->攻击, first);
  // One continuous routine: after the slot's 1 s start, a shot 0.2 s into each salvo and a
  // 1 s pause after it: 1.2, 2.4, 3.6.
  运行到(3.7);
  EXPECT_EQ(g_弹.size(), 3u);
  for (const 弹记录& b : g_弹) {
    ASSERT_TRUE(b.记录);
    EXPECT_EQ(b.记录->伤害, 9);
    EXPECT_EQ(b.记录->发射器.get(), &t);
  }
}

TEST_F(炮台测试, TeslaTowerAttacksEveryIntervalOverSpeedAndOnlySearchesWithoutTarget) {
  生物列表* 列表组 = e.create("系统").add<生物列表>();
  eng::Object& t = e.create("电塔");
  auto* 塔 = t.add<炮台_电塔>();
  塔->子弹 = 弹模板();
  塔->攻击半径 = 5;
  塔->攻击间隔 = 2;
  塔->攻击速度 = 2;
  塔->弹幕数 = 1;
  塔->寻敌标签组 = {寻敌标签::敌人};
  t.set_angle(90);
  eng::send(&t, 消息::初始化);
  运行到(2.5);
  EXPECT_TRUE(g_弹.empty());
  EXPECT_FLOAT_EQ(t.angle(), 0);  // no target: back to rest

  eng::Object& 敌 = e.create("敌");
  敌.set_tag("敌人");
  敌.set_position(eng::Vec3{3, 0, 0});
  列表组->敌人列表.push_back(敌.ref());
  运行到(5.5);  // attacks at 3, 4, 5
  ASSERT_EQ(g_弹.size(), 3u);
  EXPECT_EQ(g_弹[1].时刻_us - g_弹[0].时刻_us, 微秒(1));
  EXPECT_EQ(塔->目标.get(), &敌);
  EXPECT_EQ(g_弹[0].记录->目标.get(), &敌);
  EXPECT_NEAR(eng::delta_angle(t.angle(), 270), 0, 0.01f);  // up axis toward +x
}

}  // namespace
}  // namespace 攻击测试
