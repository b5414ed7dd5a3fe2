// The repair station's heal over time: its rate, and how much each kind of
// target is healed.
#include "game/combat/Buff_维修站持续治疗.h"

#include "../core/游戏测试夹具.h"
#include "战斗测试替身.h"

using namespace 战斗测试;

namespace {

struct 维修测试 : 游戏测试 {
  eng::Object* 模板() {
    eng::define_template("测试/维修/治疗", [](eng::Builder& b) {
      auto* buff = b.root().add<Buff_维修站持续治疗>();
      buff->持续时间 = 100;
      buff->治疗量 = 10;
    });
    return eng::load("测试/维修/治疗");
  }
};

}  // namespace

TEST_F(维修测试, HealsAlliesAndThePlayerByTheAttackMultiplier) {
  // The vehicle alone: no player state recomputes the attack multiplier here.
  eng::Object& player = 创建("Player", "Player");
  玩家状态::攻击力加成 = 1.5f;
  玩家状态::最大生命 = 2000;
  玩家状态::生命 = 100;
  eng::Object& ally = 创建("友军", "友方");
  auto* ally_attr = ally.add<记录敌人>();
  eng::Object& enemy = 创建("敌人", "敌人");
  auto* enemy_attr = enemy.add<记录敌人>();
  for (eng::Object* t : {&player, &ally, &enemy}) Buff基础::生成Buff(t, 模板(), 1);

  // First heal 0.5 s after its first run (0.02 s), then every 0.2 s: 0.52, 0.72, 0.92.
  运行到(app, 0.5);
  EXPECT_TRUE(ally_attr->回复.empty());
  运行到(app, 1.0);
  EXPECT_EQ(ally_attr->回复, (std::vector<int>{15, 15, 15}));
  EXPECT_EQ(enemy_attr->回复, (std::vector<int>{10, 10, 10})) << "others heal by the bare amount";
  EXPECT_EQ(玩家状态::生命, 145);
}

TEST_F(维修测试, EndsOnATargetThatCannotBeHealed) {
  eng::Object& o = 创建("生物", "敌人");
  auto* attr = o.add<记录敌人>();
  eng::Ref<eng::Object> b = Buff基础::生成Buff(&o, 模板(), 1);
  app.run_frames(1);
  eng::destroy(attr);
  运行到(app, 0.6);
  EXPECT_FALSE(b);
  EXPECT_TRUE(o.ref());
}
