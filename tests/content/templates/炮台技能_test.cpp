// The turrets that carry a skill: which levels, with what, and the barrage
// pausing its turret's own fire for the cooldown.
#include <string>

#include "content/templates/炮台.h"
#include "content/templates/炮台_补充.h"
#include "engine/core/line_renderer.h"
#include "engine/core/physics.h"
#include "game/combat/技能_召唤无人机.h"
#include "game/combat/技能_导弹发射器.h"
#include "game/combat/技能_激光.h"
#include "game/combat/技能_维修站.h"
#include "game/combat/武器槽.h"
#include "game/combat/炮台基础.h"
#include "game/player/技能列表.h"
#include "game/player/玩家状态.h"
#include "tests/game/player/技能夹具.h"

namespace {

// Looks for skill components on the turret templates, then plays one skill on a live launcher
// mounted in a slot below a player-tagged object. The live test builds the bar and the slot first,
// runs a frame after each stage, grants energy, and only then presses the key and follows the
// turret's enabled flag.
struct 炮台技能模板测试 : 技能测试 {
  void SetUp() override { content::定义_炮台_补充(); }
  const eng::Object* 模板(const char* 名) { return e.load(std::string(content::k炮台路径) + 名); }
};

TEST_F(炮台技能模板测试, TheSkilledLevelsCarryTheirSkills) {
  // The level below is checked as well, which pins the skill to Lv4 and not merely to the turret
  // family.
  EXPECT_FALSE(模板("导弹发射架Lv3")->get<技能_导弹发射器>());
  const auto* m = 模板("导弹发射架Lv4")->get<技能_导弹发射器>();
  ASSERT_TRUE(m);
  EXPECT_TRUE(m->子弹);
  EXPECT_FALSE(模板("激光Lv3")->get<技能_激光>());
  const auto* l = 模板("激光Lv4")->get<技能_激光>();
  ASSERT_TRUE(l && l->技能效果_案例);
  EXPECT_TRUE(l->技能效果_案例->find_child("渲染线")->get<eng::LineRenderer>());
  EXPECT_TRUE(l->技能效果_案例->find_child("渲染线2")->get<eng::LineRenderer>());
  const auto* s = 模板("维修站Lv2")->get<技能_维修站>();
  ASSERT_TRUE(s && s->检测范围 && s->buff);
  EXPECT_FALSE(模板("维修站Lv1")->get<技能_维修站>());
  for (const char* 名 : {"战斗无人机MK1", "战斗无人机MK2", "死神无人机", "冰蛋无人机", "维修无人机"}) {
    SCOPED_TRACE(名);
    const auto* d = 模板(名)->get<技能_召唤无人机>();
    ASSERT_TRUE(d);
    // Without this, an empty list would pass the loop below unchecked.
    EXPECT_FALSE(d->召唤目标.empty());
    for (const auto& t : d->召唤目标) EXPECT_TRUE(t);
  }
}

TEST_F(炮台技能模板测试, TheBarragePausesTheTurretsOwnFireForTheCooldown) {
  建栏();
  eng::Object& 车 = 创建("车", "Player");
  eng::Object& 槽 = e.create("武器槽", &e.create("攻击模块", &车));
  槽.add<武器槽>();
  app.run_frames(1);
  eng::Object* t = e.instantiate(*模板("导弹发射架Lv4"), &槽);
  ASSERT_TRUE(t);
  app.run_frames(1);
  auto* k = t->get<技能_导弹发射器>();
  auto* 炮 = t->get<炮台基础>();
  ASSERT_TRUE(k && 炮 && k->已就绪());
  ASSERT_TRUE(炮->启用);
  玩家状态::能量 = 1000;
  按(eng::Key::Alpha1);
  EXPECT_EQ(玩家状态::能量, 900);
  EXPECT_FALSE(炮->启用);
  // Brackets the pause from both sides: still off after 9.9 s, back on by 9.9 + 0.2 = 10.1 s.
  app.run_seconds(9.9);
  EXPECT_FALSE(炮->启用);
  app.run_seconds(0.2);
  EXPECT_TRUE(炮->启用);
}

}  // namespace
