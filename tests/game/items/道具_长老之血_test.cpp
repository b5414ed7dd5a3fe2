// Elder's blood: slower turrets for the player, faster allied units, twice as
// fast during a use, which starts the minute-long cooldown.
#include "game/items/道具_长老之血.h"

#include "game/enemies/敌人属性.h"
#include "道具测试夹具.h"

namespace {
constexpr int k载体 = 10001;

/// An allied unit's attributes (only the flag matters here).
struct 友方单位 : eng::Comp<友方单位, 敌人属性> {
  bool 是友方属性() const override { return true; }
  void on_first_run() override {}
};
}  // namespace

TEST_F(道具测试, ElderBloodSlowsThePlayerAndSpeedsTheAlliesUp) {
  eng::Object& 友 = 创建("友", "友方");
  auto* a = 友.add<友方单位>();
  eng::Object& 塔 = 创建("塔", "友方");
  auto* b = 塔.add<敌人属性>();
  列表->友方列表.push_back(友.ref());
  列表->友方列表.push_back(塔.ref());
  eng::Object& 没了 = 创建("没了", "友方");
  列表->友方列表.push_back(没了.ref());
  eng::destroy(&没了);

  模板<道具_长老之血>(k载体);
  给(k载体, 3);
  auto* p = 道具<道具_长老之血>(k载体);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->描述, "  玩家攻速减少:15% \n 无人机攻速增加:15% 开启技能时效果翻倍");
  a->属性加成 = {};
  app.run_seconds(1.0);
  EXPECT_EQ(周期.back().攻速_百分百, -15);
  EXPECT_FLOAT_EQ(a->属性加成.攻击速度加成, 15);
  EXPECT_FLOAT_EQ(b->属性加成.攻击速度加成, 0) << "a unit without allied attributes";

  p->使用道具();
  EXPECT_TRUE(p->冷却中);
  EXPECT_TRUE(p->使用中);
  a->属性加成 = {};
  app.run_seconds(1.0);
  EXPECT_FLOAT_EQ(a->属性加成.攻击速度加成, 30) << "doubled during the use";
  app.run_seconds(30);
  EXPECT_FALSE(p->使用中);
  p->使用道具();
  EXPECT_FALSE(p->使用中) << "still cooling";
  app.run_seconds(30);
  EXPECT_FALSE(p->冷却中);
}
