// Allied attributes: health from the player's maximum (not scaled, refreshed
// from the template health rather than grown), the energy step with and
// without enough energy and the half speed it leaves for the whole period,
// hits grown with the difficulty and raising no events, the capped heal, and
// the end sequence answered with "友方死亡".
#include "game/allies/友方属性.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/core/物理层.h"
#include "game/core/消息.h"
#include "game/player/玩家状态.h"
#include "../core/游戏测试夹具.h"

namespace {

std::vector<std::string> g_日志;

class 死亡收听 : public eng::Comp<死亡收听> {
 public:
  void 掉落() { g_日志.push_back("掉落"); }
  void 敌人死亡() { g_日志.push_back("敌人死亡"); }
  void 友方死亡() { g_日志.push_back("友方死亡"); }
  static void messages(eng::MessageTable& t) {
    t.on<&死亡收听::掉落>(消息::掉落);
    t.on<&死亡收听::敌人死亡>(消息::敌人死亡);
    t.on<&死亡收听::友方死亡>(消息::友方死亡);
  }
};

class 命中收听 : public eng::Comp<命中收听> {
 public:
  int 次数 = 0;
  void 事件(事件_攻击判定成功类&) { ++次数; }
  void 事件(事件_敌人死亡类&) { ++次数; }
};

std::shared_ptr<伤害参数类> 记录(int 伤害) {
  return std::make_shared<伤害参数类>(伤害, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::敌人);
}

struct 友方属性测试 : 游戏测试 {
  触发事件* bus = nullptr;
  void SetUp() override {
    g_日志.clear();
    eng::Object& sys = e.create("游戏系统");
    bus = sys.add<触发事件>();
    sys.add<生物列表>();
    玩家状态::最大生命 = 150;
    玩家状态::困难等级 = 0;
  }
  /// An ally built like a template instance: its values are set before it is created.
  友方属性& 友军(int 模板生命 = 200, const char* tag = "建筑") {
    eng::Object& o = e.create("友军");
    o.set_active(false);
    o.set_tag(tag);
    o.add<死亡收听>();
    auto* a = o.add<友方属性>();
    a->生命 = 模板生命;
    o.set_active(true);
    return *a;
  }
};

}  // namespace

TEST_F(友方属性测试, HealthComesFromThePlayersMaximumAndIsNotScaledByDifficulty) {
  for (int level : {0, 4}) {
    SCOPED_TRACE(level);
    玩家状态::困难等级 = level;
    友方属性& a = 友军(200);
    app.run_frames(2);
    EXPECT_EQ(a.最大生命, 1700);  // 200 + trunc(10 × 150)
    EXPECT_EQ(a.生命, 1700);
    EXPECT_EQ(a.object().tag(), "友方");
    EXPECT_EQ(a.object().layer(), 物理层::生物);
    EXPECT_EQ(a.能量, 1000);
  }
}

TEST_F(友方属性测试, TheMaximumFollowsThePlayerFromTheTemplateHealthAndNeverGrowsByItself) {
  友方属性& a = 友军(200);
  app.run_seconds(16);
  EXPECT_EQ(a.最大生命, 1700) << "an unhurt ally keeps its maximum over several refreshes";
  a.生命 = 900;
  玩家状态::最大生命 = 200;
  app.run_seconds(5);
  EXPECT_EQ(a.最大生命, 2200);
  EXPECT_EQ(a.生命, 900) << "a refresh does not heal";
  玩家状态::最大生命 = 50;
  app.run_seconds(5);
  EXPECT_EQ(a.最大生命, 700);
  EXPECT_EQ(a.生命, 700) << "health above the new maximum comes down to it";
}

TEST_F(友方属性测试, TheEnergyStepPaysTheUpkeepOfItsTurrets) {
  struct Case {
    int upkeep_each, want_gain, want_energy;
    float want_speed;
  };
  const Case cases[] = {{2, 6, 11, 1.0f}, {15, -20, 0, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upkeep_each);
    友方属性& a = 友军();
    app.run_frames(1);
    a.能量 = 5;
    // Two turrets in its slots pay their upkeep into this period's record.
    for (int i = 0; i < 2; ++i) a.宿主_属性加成()->能量生成_固定值 -= c.upkeep_each;
    a.能量结算();
    EXPECT_EQ(a.能量生成, c.want_gain);
    EXPECT_EQ(a.能量, c.want_energy);
    EXPECT_FLOAT_EQ(a.攻击速度, c.want_speed);
    EXPECT_EQ(a.加成.能量生成_基础, 10);
    EXPECT_EQ(a.加成.能量生成_固定值, 0) << "the next period starts from a fresh record";
  }
}

TEST_F(友方属性测试, HalfSpeedHoldsForTheWholePeriodAfterTheEnergyRanOut) {
  友方属性& a = 友军();
  a.能量 = 0;
  app.run_seconds(0.5);
  a.加成.能量生成_固定值 = -30;
  app.run_seconds(0.51);  // the energy step at 1 s
  EXPECT_TRUE(a.能量不足());
  EXPECT_FLOAT_EQ(a.攻击速度, 0.5f);
  app.run_seconds(0.1);  // the recomputation a frame later
  EXPECT_FLOAT_EQ(a.攻击速度, 0.5f) << "the recomputation keeps the penalty of the period";
  app.run_seconds(1);  // a period without upkeep
  EXPECT_FALSE(a.能量不足());
  EXPECT_FLOAT_EQ(a.攻击速度, 1.0f);
}

TEST_F(友方属性测试, HitsGrowWithTheDifficultyAndRaiseNoEvents) {
  命中收听* 收听 = e.create("道具").add<命中收听>();
  触发事件::订阅<事件_攻击判定成功类>(收听);
  触发事件::订阅<事件_敌人死亡类>(收听);
  struct Case {
    int level, hit, want_loss;
  };
  const Case cases[] = {{0, 10, 20}, {3, 10, 24}, {1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    玩家状态::困难等级 = c.level;
    友方属性& a = 友军();
    app.run_frames(2);
    auto r = 记录(c.hit);
    eng::send(&a.object(), 消息::生命变化, r);
    EXPECT_EQ(a.生命, 1700 - c.want_loss);
    EXPECT_EQ(r->伤害, c.hit) << "the sender's record is left as it was";
  }
  EXPECT_EQ(收听->次数, 0);
}

TEST_F(友方属性测试, ALethalHitRunsTheEndSequenceAndAnswersWithAllyDeath) {
  const int 击杀前 = 玩家状态::本局击杀;
  友方属性& a = 友军(0);
  玩家状态::最大生命 = 1;
  app.run_frames(2);
  a.生命 = 5;
  eng::Object& o = a.object();
  eng::send(&o, 消息::生命变化, 记录(3));  // 3 + trunc(3) = 6
  EXPECT_EQ(g_日志, (std::vector<std::string>{"掉落", "敌人死亡", "友方死亡"}));
  EXPECT_TRUE(o.destroyed_pending());
  eng::send(&o, 消息::生命变化, 记录(3));
  EXPECT_EQ(g_日志.size(), 3u) << "a second hit on an ending ally does nothing";
  EXPECT_EQ(玩家状态::本局击杀, 击杀前);
}

TEST_F(友方属性测试, HealsStopAtTheMaximum) {
  struct Case {
    int health, heal, want;
  };
  const Case cases[] = {{1000, 300, 1300}, {1600, 300, 1700}, {1700, 300, 1700}, {-5, 300, -5}, {0, 300, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    友方属性& a = 友军();
    app.run_frames(2);
    a.生命 = c.health;
    eng::send(&a.object(), 消息::生命回复, c.heal);
    EXPECT_EQ(a.生命, c.want);
    EXPECT_EQ(a.最大生命, 1700);
  }
}
