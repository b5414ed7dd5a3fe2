// Weak paralysis: a creature stands still and the player is slowed by 100
// percent points in every attribute period the buff lasts.
#include "game/combat/Buff_弱效麻痹.h"

#include <memory>

#include "../core/游戏测试夹具.h"
#include "game/player/属性加成类.h"
#include "战斗测试替身.h"

using namespace 战斗测试;

namespace {

struct 麻痹测试 : 游戏测试 {
  eng::Object* 模板() {
    eng::define_template("测试/麻痹/电", [](eng::Builder& b) { b.root().add<Buff_弱效麻痹>()->持续时间 = 3; });
    return eng::load("测试/麻痹/电");
  }
};

}  // namespace

TEST_F(麻痹测试, SlowsThePlayerInEveryPeriod) {
  // The vehicle alone, without the player state that would replace the bonus record each period.
  eng::Object& player = 创建("Player", "Player");
  玩家状态::玩家属性加成 = std::make_shared<属性加成类>();
  eng::Ref<eng::Object> b = Buff基础::生成Buff(&player, 模板(), 1);
  // Periods begin at its first run (0.02 s) and at 1.02 and 2.02 s; it ends at 3 s.
  struct Sample {
    double t;
    int reduction;
  };
  for (const Sample& s : {Sample{0.5, 100}, Sample{1.5, 200}, Sample{2.5, 300}, Sample{4.5, 300}}) {
    运行到(app, s.t);
    EXPECT_EQ(玩家状态::玩家属性加成->移动速度_减少_百分百, s.reduction) << "at " << s.t;
  }
  EXPECT_FALSE(b);
}

TEST_F(麻痹测试, StopsACreatureWhileItLasts) {
  eng::Object& o = 创建("生物", "敌人");
  auto* enemy = o.add<记录敌人>();
  eng::Ref<eng::Object> b = Buff基础::生成Buff(&o, 模板(), 1);
  运行到(app, 0.5);
  const float free = enemy->移速;
  EXPECT_GT(free, 0);
  // The creature folds each period's slow in at its next recomputation.
  运行到(app, 1.5);
  EXPECT_EQ(enemy->移速, 0);
  运行到(app, 3.5);
  EXPECT_FALSE(b);
  EXPECT_EQ(enemy->移速, 0) << "the last period's slow still holds";
  运行到(app, 4.5);
  EXPECT_FLOAT_EQ(enemy->移速, free);
}
