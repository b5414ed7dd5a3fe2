// The turret skills: which button they take and give back, where they work,
// and what the barrage and the summon do with their turret.
#include "game/combat/炮台技能.h"

#include <string>

#include "../player/技能夹具.h"
#include "game/combat/武器槽.h"
#include "game/combat/技能_召唤无人机.h"
#include "game/combat/技能_导弹发射器.h"
#include "game/combat/技能_激光.h"
#include "game/combat/技能_维修站.h"
#include "game/player/玩家状态.h"

namespace {

struct 炮台技能测试 : 技能测试 {
  void SetUp() override {
    建栏(4);
    app.run_frames(1);
  }
  /// A slot of the given kind; one of the player's vehicle sits under it ("Player"/攻击模块).
  eng::Object& 新槽(武器槽类型 类型) {
    eng::Object* 父 = nullptr;
    if (类型 == 武器槽类型::主武器) 父 = &e.create("攻击模块", &创建("车", "Player"));
    eng::Object& 槽 = e.create("武器槽", 父);
    槽.set_active(false);
    return 槽;
  }
  /// A turret carrying skill T in a slot of the given kind.
  template <class T>
  T& 炮台(武器槽类型 类型) {
    eng::Object& 槽 = 新槽(类型);
    槽.add<武器槽>()->类型 = 类型;
    eng::Object& t = e.create("炮台", &槽);
    T* k = t.add<T>();
    槽.set_active(true);
    return *k;
  }
  int 已用按钮() const {
    int n = 0;
    for (const auto& r : 技能列表::技能按键)
      if (r->active_self()) ++n;
    return n;
  }
};

TEST_F(炮台技能测试, SkillsForThePlayersVehicleStayInertInAnAllysSlot) {
  技能_导弹发射器& 友 = 炮台<技能_导弹发射器>(武器槽类型::僚机武器);
  技能_召唤无人机& 友2 = 炮台<技能_召唤无人机>(武器槽类型::僚机武器);
  EXPECT_FALSE(友.已就绪());
  EXPECT_FALSE(友2.已就绪());
  EXPECT_EQ(已用按钮(), 0);
  玩家状态::能量 = 100000;
  按(eng::Key::Alpha1);  // nothing bound: nothing happens
  EXPECT_EQ(玩家状态::能量, 100000);
  技能_导弹发射器& 主 = 炮台<技能_导弹发射器>(武器槽类型::主武器);
  ASSERT_TRUE(主.已就绪());
  EXPECT_EQ(&主.技能脚本->object(), 技能列表::技能按键[1].get());
}

TEST_F(炮台技能测试, OtherTurretSkillsWorkInAnySlotAndTakeTheNextButton) {
  技能_激光& a = 炮台<技能_激光>(武器槽类型::僚机武器);
  技能_维修站& b = 炮台<技能_维修站>(武器槽类型::主武器);
  ASSERT_TRUE(a.已就绪() && b.已就绪());
  EXPECT_EQ(&a.技能脚本->object(), 技能列表::技能按键[1].get());
  EXPECT_EQ(&b.技能脚本->object(), 技能列表::技能按键[2].get());
  EXPECT_EQ(b.技能脚本->技能模式, 技能模式类型::冷却模式);
  EXPECT_EQ(a.技能脚本->技能模式, 技能模式类型::持续模式);
}

TEST_F(炮台技能测试, ATurretThatGoesGivesItsButtonBackAndStopsItsBeamsDrain) {
  技能_激光& a = 炮台<技能_激光>(武器槽类型::主武器);
  玩家状态::能量 = 100;
  按(eng::Key::Alpha1);
  ASSERT_TRUE(a.开启);
  ASSERT_EQ(玩家状态::能量, 90);
  e.destroy(a.object().parent());
  app.run_seconds(3);
  EXPECT_EQ(玩家状态::能量, 90) << "no drain once the turret is gone";
  EXPECT_EQ(已用按钮(), 0);
  技能_维修站& b = 炮台<技能_维修站>(武器槽类型::主武器);
  EXPECT_EQ(&b.技能脚本->object(), 技能列表::技能按键[1].get());
}

TEST_F(炮台技能测试, TheSummonBringsEveryDroneOfItsList) {
  eng::Object& 模板 = e.create("无人机");
  模板.set_active(false);
  eng::Object& 槽 = 新槽(武器槽类型::主武器);
  槽.add<武器槽>()->类型 = 武器槽类型::主武器;
  eng::Object& t = e.create("炮台", &槽);
  auto* k = t.add<技能_召唤无人机>();
  k->召唤目标 = {模板.ref(), 模板.ref()};
  槽.set_active(true);
  ASSERT_TRUE(k->已就绪());
  玩家状态::能量 = 5000;
  app.run_seconds(30.1);  // the one charge
  按(eng::Key::Alpha1);
  EXPECT_EQ(玩家状态::能量, 4000);
  app.run_seconds(2.5);
  int n = 0;
  for (const auto& c : e.roots())
    if (c && c->name == "无人机" && c.get() != &模板) ++n;
  EXPECT_EQ(n, 2);
}

}  // namespace
