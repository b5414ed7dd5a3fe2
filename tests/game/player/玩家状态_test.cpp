// The player state: the run reset and program-start values, damage intake
// with the difficulty scaling, healing and regeneration, energy and
// materials, levels, difficulty and threat, holdings, death by game mode,
// the defence respawn and the end of the run.
#include "game/player/玩家状态.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "../ui/系统消息测试.h"
#include "engine/core/animator.h"
#include "engine/core/physics.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/core/生物列表.h"
#include "game/core/触发事件.h"
#include "game/core/道具解锁.h"
#include "game/player/个人战绩存档.h"
#include "game/player/加载机型.h"
#include "game/player/操作.h"
#include "game/ui/UI管理.h"
#include "game/ui/界面表现端口.h"
#include "game/ui/伤害显示.h"
#include "game/ui/死亡菜单.h"
#include "game/ui/系统消息面板.h"

namespace {

// ID of the vehicle that SetUp registers and selects. A run reset takes life 500 and shield 100
// from its row.
constexpr int kVehicle = 7;

/// Stands where the achievement system listens: records the milestones the player state reports.
struct 困难里程碑记录 : eng::Comp<困难里程碑记录> {
  // Reports in order of arrival, repeats included, so a milestone reached twice shows up twice.
  std::vector<int> 收到;
  static void messages(eng::MessageTable& t) { t.on<&困难里程碑记录::判定>(消息::困难等级成就判定); }
  void 判定(int 等级) { 收到.push_back(等级); }
};

// Fixture with a live player, the friend list, the event bus and a death panel. The run numbers
// are statics on 玩家状态, so tests write them directly and then call either the static functions or
// the component in state.
struct 玩家状态测试 : 游戏测试 {
  生物列表* lists = nullptr;
  触发事件* bus = nullptr;
  eng::Object* player = nullptr;
  玩家状态* state = nullptr;
  eng::Animator* panel = nullptr;

  // The vehicle rows and the selected ID must be in place before the player is created, because
  // the player's first enable resets the run from the selected vehicle.
  void SetUp() override {
    字典::配置机型(机型参数类(kVehicle, "测试车", 500, 100, 8, 2, 操作模式::经典, 1000, 20, true));
    字典::配置机型(机型参数类(501, "虫王", 1000, 0, 8, 2, 操作模式::虫王, 1000, 10, true));
    加载机型::加载机型ID = kVehicle;
    eng::Object& sys = e.create("游戏系统");
    lists = sys.add<生物列表>();
    bus = sys.add<触发事件>();
    eng::Object& p = 创建玩家();
    p.add<eng::Volume>(eng::Volume::box({1, 1.4f}));
    p.add<eng::Volume>(eng::Volume::circle(0.5f, true));  // a sensor, not the body
    player = &p;
    state = p.get<玩家状态>();
    eng::Object& menu = e.create("死亡菜单");
    // The death menu drives this animator. Tests read its 是否打开 flag to tell whether the panel is
    // open.
    panel = menu.add<eng::Animator>();
    menu.add<死亡菜单>();
    静止消息面板(e);
  }

  // Compares by object identity, so a stale reference or another friendly object does not count as
  // the player.
  bool 在友方列表() const {
    for (auto& r : lists->友方列表)
      if (r.get() == player) return true;
    return false;
  }
  // Finds the body by its box shape, since SetUp gives the player a box body and a circular
  // sensor. Without a box the answer is false.
  bool 体积启用() const {
    std::vector<eng::Volume*> vs;
    player->get_all<eng::Volume>(vs);
    for (eng::Volume* v : vs)
      if (v->shape == eng::Shape::Box) return v->enabled();
    return false;
  }
  bool 感应器启用() const {
    std::vector<eng::Volume*> vs;
    player->get_all<eng::Volume>(vs);
    for (eng::Volume* v : vs)
      if (v->shape == eng::Shape::Circle) return v->enabled();
    return false;
  }
  // Builds a physical hit of d from the enemy side. The point at is where the damage number is
  // expected to appear.
  static 伤害参数类 伤害(int d, eng::Vec3 at = {}) {
    return 伤害参数类(d, 伤害参数类型::物理伤害, {}, {}, {}, 阵营::敌人, at);
  }
};

}  // namespace

// SetUp has already reset the run from the vehicle, so these values can only come from 重置为初始值
// overwriting it.
TEST_F(玩家状态测试, ProgramStartValues) {
  玩家状态::重置为初始值();
  EXPECT_EQ(玩家状态::城市威胁度, 0);
  EXPECT_EQ(玩家状态::困难等级, 1);
  EXPECT_EQ(玩家状态::等级, 1);
  EXPECT_EQ(玩家状态::经验, 0);
  EXPECT_EQ(玩家状态::伤害免疫, 0);
  EXPECT_EQ(玩家状态::最大生命, 2000);
  EXPECT_EQ(玩家状态::最大护盾, 80);
  EXPECT_EQ(玩家状态::最大能量, 100);
  EXPECT_EQ(玩家状态::能量, 100);
  EXPECT_EQ(玩家状态::能量生成, 10);
  // Current life starts at 150, far below the maximum of 2000. Together with shield 80 it equals
  // the level 1 row of the level table.
  EXPECT_EQ(玩家状态::生命, 150);
  EXPECT_EQ(玩家状态::生命回复率, 1.0f);
  EXPECT_EQ(玩家状态::护盾, 80);
  EXPECT_EQ(玩家状态::材料, 9999);
  EXPECT_EQ(玩家状态::移动速度, 1.0f);
  EXPECT_EQ(玩家状态::攻击力加成, 0);
  EXPECT_EQ(玩家状态::生命回复, 0);
  EXPECT_EQ(玩家状态::护盾回复, 0);
  EXPECT_EQ(玩家状态::护盾回复冷却, 5.0f);
  EXPECT_TRUE(玩家状态::玩家武器.empty());
  EXPECT_EQ(玩家状态::最大道具数量, 50);
  EXPECT_EQ(玩家状态::当前道具数量, 0);
  EXPECT_EQ(玩家状态::攻击速度, 1.0f);
  EXPECT_EQ(玩家状态::游戏时间, 0);
  EXPECT_TRUE(玩家状态::玩家道具.empty());
  EXPECT_TRUE(玩家状态::被动道具追踪.empty());
  EXPECT_EQ(玩家状态::玩家属性加成, nullptr);
  // The static pointer to the component is cleared even though the player object still exists in
  // the scene.
  EXPECT_EQ(玩家状态::脚本.get(), nullptr);
  EXPECT_EQ(玩家状态::当前护盾回复冷却, 0);
}

TEST_F(玩家状态测试, FirstEnableFillsTheLevelTableAndResetsOnce) {
  // Columns are level, experience needed for the next level, life and shield.
  const int table[11][4] = {{1, 10000, 150, 80},   {2, 20000, 230, 120},  {3, 30000, 310, 160},
                            {4, 40000, 400, 200},  {5, 50000, 500, 240},  {6, 50000, 600, 300},
                            {7, 50000, 700, 300},  {8, 50000, 800, 300},  {9, 50000, 900, 300},
                            {10, 50000, 1000, 300}, {11, 50000, 1100, 300}};
  ASSERT_EQ(state->升级.size(), 11u);
  for (const auto& row : table) {
    const 玩家升级类* r = state->升级.find(row[0]);
    ASSERT_NE(r, nullptr) << row[0];
    EXPECT_EQ(r->等级, row[0]);
    EXPECT_EQ(r->下一等级所需经验, row[1]);
    EXPECT_EQ(r->生命, row[2]);
    EXPECT_EQ(r->护盾, row[3]);
  }
  EXPECT_EQ(玩家状态::Player.get(), player);
  EXPECT_EQ(玩家状态::脚本.get(), state);
  EXPECT_EQ(玩家状态::生命, 500) << "the first enable resets the run numbers from the vehicle";
  EXPECT_TRUE(在友方列表());
  EXPECT_EQ(state->初始化次数, 0) << "only the game flow's resets are counted";
  // Switching the player off and on does not reset it again.
  玩家状态::材料 = 77;
  player->set_active(false);
  player->set_active(true);
  // Another reset would have put the materials back to 1.
  EXPECT_EQ(玩家状态::材料, 77);
}

// Each run value is first set to something the reset does not produce, so a field the reset
// forgets shows up as a leftover.
TEST_F(玩家状态测试, RunResetSetsTheRunStartValuesFromTheVehicle) {
  玩家状态::城市威胁度 = 40;
  玩家状态::困难等级 = 9;
  玩家状态::等级 = 5;
  玩家状态::经验 = 123;
  玩家状态::伤害免疫 = 0.3f;
  玩家状态::能量 = 3;
  玩家状态::材料 = 500;
  玩家状态::生命回复率 = 2.5f;
  玩家状态::攻击速度 = 1.7f;
  玩家状态::游戏时间 = 99;
  玩家状态::当前护盾回复冷却 = 4;
  玩家状态::最大道具数量 = 3;
  玩家状态::玩家武器[11] = 2;
  玩家状态::玩家道具[10001] = 1;
  eng::Object& item = e.create("被动道具");
  // The tracked item object belongs to the old run. The reset has to destroy it as well as empty
  // the map, or its effect would carry over.
  玩家状态::被动道具追踪[10001] = item.ref();
  state->玩家已死亡 = true;

  state->状态初始化();
  EXPECT_EQ(state->初始化次数, 1);
  EXPECT_EQ(玩家状态::城市威胁度, 0);
  EXPECT_EQ(玩家状态::困难等级, 1);
  EXPECT_EQ(玩家状态::等级, 1);
  EXPECT_EQ(玩家状态::经验, 0);
  EXPECT_EQ(玩家状态::伤害免疫, 0);
  EXPECT_EQ(玩家状态::最大生命, 500);
  EXPECT_EQ(玩家状态::生命, 500);
  EXPECT_EQ(玩家状态::最大护盾, 100);
  EXPECT_EQ(玩家状态::护盾, 100);
  // Energy stays at the plain start values of 100 and 10 here. The vehicle's 1000 and 20 wait in
  // the attribute record until the first refresh.
  EXPECT_EQ(玩家状态::最大能量, 100);
  EXPECT_EQ(玩家状态::能量, 100);
  EXPECT_EQ(玩家状态::能量生成, 10);
  EXPECT_EQ(玩家状态::材料, 1);
  EXPECT_EQ(玩家状态::移动速度, 1.0f);
  EXPECT_EQ(玩家状态::攻击力加成, 0);
  EXPECT_EQ(玩家状态::生命回复, 0);
  EXPECT_EQ(玩家状态::护盾回复, 0);
  EXPECT_EQ(玩家状态::护盾回复冷却, 5.0f);
  EXPECT_EQ(玩家状态::当前护盾回复冷却, 0);
  EXPECT_EQ(玩家状态::最大道具数量, 50);
  EXPECT_EQ(玩家状态::当前道具数量, 0);
  EXPECT_EQ(玩家状态::游戏时间, 0);
  EXPECT_EQ(玩家状态::生命回复率, 2.5f) << "kept";
  EXPECT_EQ(玩家状态::攻击速度, 1.7f) << "kept";
  EXPECT_TRUE(玩家状态::玩家武器.empty());
  EXPECT_TRUE(玩家状态::玩家道具.empty());
  EXPECT_TRUE(玩家状态::被动道具追踪.empty());
  EXPECT_TRUE(item.destroyed_pending());
  EXPECT_FALSE(state->玩家已死亡);
  EXPECT_EQ(state->重生倒计时, -1);
  ASSERT_NE(玩家状态::玩家属性加成, nullptr);
  const 属性加成类& r = *玩家状态::玩家属性加成;
  // The record holds the vehicle's row as base values, from which the next refresh computes the
  // live numbers.
  EXPECT_EQ(r.生命_基础, 500);
  EXPECT_EQ(r.护盾_基础, 100);
  EXPECT_EQ(r.移动速度_基础, 8.0f);
  EXPECT_EQ(r.攻击力_基础, 2.0f);
  EXPECT_EQ(r.最大能量_基础, 1000);
  EXPECT_EQ(r.能量生成_基础, 20);
  EXPECT_TRUE(在友方列表());

  // The first refresh brings the vehicle's attributes.
  state->刷新属性();
  EXPECT_EQ(玩家状态::最大能量, 1000);
  EXPECT_EQ(玩家状态::能量生成, 20);
  EXPECT_EQ(玩家状态::移动速度, 8.0f);
  EXPECT_EQ(玩家状态::攻击力加成, 2.0f);
  EXPECT_NE(玩家状态::玩家属性加成.get(), &r) << "a fresh record for the next period";
}

// Checks the amount returned, the life lost and the side effects of a hit at difficulties 1 and
// 10.
TEST_F(玩家状态测试, DamageIsScaledByTheDifficulty) {
  struct Case {
    int 困难等级, 伤害, 扣除;
  };
  // A hit of 10 costs 21 at difficulty 1 and 40 at difficulty 10. A hit of 0 still costs 1.
  const Case cases[] = {{1, 10, 21}, {10, 10, 40}, {1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.困难等级 * 1000 + c.伤害);
    玩家状态::困难等级 = c.困难等级;
    玩家状态::生命 = 1000;
    玩家状态::最大生命 = 1000;
    伤害参数类 hit = 伤害(c.伤害);
    EXPECT_EQ(玩家状态::生命变化(hit), c.扣除);
    EXPECT_EQ(玩家状态::生命, 1000 - c.扣除);
    EXPECT_EQ(hit.伤害, c.伤害) << "the caller's record is untouched";
    // Taking a hit restarts the shield's wait at the full 5.
    EXPECT_EQ(玩家状态::当前护盾回复冷却, 5.0f);
    EXPECT_EQ(玩家状态::护盾, 100) << "the shield does not absorb damage";
  }
}

// The event is raised after scaling and before life is deducted. The listener sees 21, writes 5,
// and 5 is what gets returned and taken, leaving 495 of 500.
TEST_F(玩家状态测试, TheHurtEventSeesAndChangesTheScaledCopy) {
  int seen = 0, key = 0;
  bus->受伤.add(&key, [&](事件_受伤类& ev) {
    seen = ev.参数->伤害;
    ev.参数->伤害 = 5;
  });
  EXPECT_EQ(玩家状态::生命变化(伤害(10)), 5);
  EXPECT_EQ(seen, 21);
  EXPECT_EQ(玩家状态::生命, 495);
}

TEST_F(玩家状态测试, HitsArriveByTheNamedMessage) {
  auto hit = std::make_shared<伤害参数类>(伤害(10));
  EXPECT_EQ(eng::send(player, 消息::生命变化, hit), 1);
  // The message path scales like the direct call: a hit of 10 costs 21 here too, and the shared
  // record keeps its 10.
  EXPECT_EQ(玩家状态::生命, 500 - 21);
  EXPECT_EQ(hit->伤害, 10);
}

// This entry point skips the difficulty scaling, so 21 without immunity costs exactly 21.
TEST_F(玩家状态测试, FinalChangeAppliesImmunityAndNegativeAmountsHeal) {
  struct Case {
    float 免疫;
    int 伤害, 生命前, 生命后;
  };
  // Immunity 0.5 turns 21 into a loss of 10, and 1.0 cancels the hit. A negative amount heals but
  // stops at the maximum, so 400 with -200 ends at 500, not 600.
  const Case cases[] = {{0.5f, 21, 400, 390}, {0, 21, 400, 379}, {1.0f, 50, 400, 400}, {0, -20, 400, 420},
                        {0, -200, 400, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.伤害);
    玩家状态::伤害免疫 = c.免疫;
    玩家状态::生命 = c.生命前;
    玩家状态::生命变化_最终(伤害(c.伤害));
    EXPECT_EQ(玩家状态::生命, c.生命后);
  }
}

TEST_F(玩家状态测试, IntakeShowsNumbersAtTheHitPointOrThePlayer) {
  游戏设置::伤害显示 = 伤害显示_ns::显示类型::整合;  // one number per target, easy to read back
  player->set_position(eng::Vec3{5, 6, 0});
  struct Case {
    const char* what;
    std::function<void()> act;
    int 数值;
    eng::Vec3 坐标;
    伤害参数类型 类型;
  };
  // Heals appear as negative numbers at the player. The -12 case carries the point {1, 1, 0}, yet
  // its number is expected at {5, 6, 0}.
  const Case cases[] = {
      {"hit at its point", [] { 玩家状态::生命变化(伤害(10, {3, 4, 0})); }, 21, {3, 4, 0}, 伤害参数类型::物理伤害},
      {"hit without a point",
       [] { 玩家状态::生命变化_最终(伤害参数类(7, 伤害参数类型::火伤害, {}, {}, {}, 阵营::敌人)); }, 7, {5, 6, 0},
       伤害参数类型::火伤害},
      {"heal", [] { 玩家状态::回复_生命(30); }, -30, {5, 6, 0}, 伤害参数类型::物理伤害},
      {"negative final change", [] { 玩家状态::生命变化_最终(伤害(-12, {1, 1, 0})); }, -12, {5, 6, 0},
       伤害参数类型::物理伤害},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With one combined number per target, a number left from the previous case would mix into
    // this one.
    伤害显示_生成::清空();
    // 300 of 500 leaves room for the heals to take effect, since a heal at full life shows no
    // number.
    玩家状态::生命 = 300;
    c.act();
    伤害显示* shown = 伤害显示_生成::当前显示(player);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->数值(), c.数值);
    EXPECT_EQ(shown->坐标(), c.坐标);
  }
  // A heal at full life shows nothing.
  伤害显示_生成::清空();
  玩家状态::生命 = 玩家状态::最大生命;
  玩家状态::回复_生命(30);
  EXPECT_EQ(伤害显示_生成::当前显示(player), nullptr);
}

TEST_F(玩家状态测试, HealsUseTheRateRaiseTheEventAndStopAtTheMaximum) {
  struct Case {
    int 生命, 最大生命;
    float 回复率;
    int 量, 结果, 事件;  // 事件 −1: none raised
  };
  // At rate 0.5 a heal of 15 gives 7, the fraction dropped. From 140 of 150 a heal of 30 adds only
  // 10, yet the event still reports 30. Full life or an amount of 0 or less raises no event.
  const Case cases[] = {{100, 150, 1.0f, 30, 130, 30}, {140, 150, 1.0f, 30, 150, 30}, {100, 150, 0.5f, 15, 107, 7},
                        {150, 150, 1.0f, 30, 150, -1}, {100, 150, 1.0f, 0, 100, -1},   {100, 150, 1.0f, -5, 100, -1}};
  int key = 0, last = -1, raised = 0;
  bus->生命回复.add(&key, [&](事件_生命回复& ev) {
    last = ev.回复量;
    ++raised;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.量);
    // Cleared for each case, so -1 still standing after the heal means that no event came.
    last = -1;
    raised = 0;
    玩家状态::生命 = c.生命;
    玩家状态::最大生命 = c.最大生命;
    玩家状态::生命回复率 = c.回复率;
    玩家状态::回复_生命(c.量);
    EXPECT_EQ(玩家状态::生命, c.结果);
    EXPECT_EQ(last, c.事件);
    EXPECT_EQ(raised, c.事件 < 0 ? 0 : 1);
  }
}

// Calls the tick directly instead of running frames, so each step is exactly one tick.
TEST_F(玩家状态测试, RegenerationTickRestoresAndClamps) {
  int key = 0, healed = 0;
  bus->生命回复.add(&key, [&](事件_生命回复& ev) { healed += ev.回复量; });
  玩家状态::生命 = 100;
  玩家状态::最大生命 = 150;
  玩家状态::生命回复 = 10;
  玩家状态::生命回复率 = 1.5f;
  玩家状态::护盾 = 10;
  玩家状态::最大护盾 = 80;
  玩家状态::护盾回复 = 5;
  玩家状态::当前护盾回复冷却 = 2;
  玩家状态::能量 = 50;
  玩家状态::最大能量 = 100;
  玩家状态::能量生成 = 10;

  state->自动回复();
  // Life regeneration 10 times the rate 1.5 gives 15, and the event reports the same 15.
  EXPECT_EQ(玩家状态::生命, 115);
  EXPECT_EQ(healed, 15);
  EXPECT_EQ(玩家状态::当前护盾回复冷却, 1);
  EXPECT_EQ(玩家状态::护盾, 10) << "still cooling down";
  EXPECT_EQ(玩家状态::能量, 60);
  state->自动回复();
  EXPECT_EQ(玩家状态::当前护盾回复冷却, 0);
  // The tick that brings the cooldown to 0 already restores shield, 10 + 5, without waiting for
  // another tick.
  EXPECT_EQ(玩家状态::护盾, 15);
  // Above the maxima after a refresh lowered them: clamped.
  玩家状态::生命 = 400;
  玩家状态::护盾 = 300;
  state->自动回复();
  EXPECT_EQ(玩家状态::生命, 150);
  EXPECT_EQ(玩家状态::护盾, 80);
  // Energy spent below 0 is back at 0 after the tick.
  玩家状态::能量 = -30;
  state->自动回复();
  // -30 + 10 would be -20, so the lower bound applies after the generation is added.
  EXPECT_EQ(玩家状态::能量, 0);
}

TEST_F(玩家状态测试, EnergyAndMaterials) {
  struct 能量Case {
    int 能量, 最大, 变化, 能量后, 材料后;
  };
  // Energy above the maximum becomes materials at ten per point: 95 + 12 is 7 over 100, which
  // gives 70. Spending more than is held stops at 0 and costs no materials.
  const 能量Case energy[] = {{95, 100, 12, 100, 70}, {10, 100, -15, 0, 0}, {40, 100, 10, 50, 0}};
  for (const 能量Case& c : energy) {
    SCOPED_TRACE(c.变化);
    玩家状态::能量 = c.能量;
    玩家状态::最大能量 = c.最大;
    玩家状态::材料 = 0;
    玩家状态::能量变化(c.变化);
    EXPECT_EQ(玩家状态::能量, c.能量后);
    EXPECT_EQ(玩家状态::材料, c.材料后);
  }
  struct 材料Case {
    int 材料, 变化;
    bool 成功;
    int 材料后;
    int64_t 花费后;  // the run's spending counts accepted payments only
  };
  // A payment larger than the stock is refused whole: 4 stays 4 and nothing counts as spent. A
  // gain of 100 is accepted but is not spending.
  const 材料Case pay[] = {
      {4, -5, false, 4, 0}, {0, 0, true, 0, 0}, {5, -5, true, 0, 5}, {1, 100, true, 101, 0}};
  for (const 材料Case& c : pay) {
    SCOPED_TRACE(c.材料 * 1000 + c.变化);
    玩家状态::材料 = c.材料;
    玩家状态::本局花费材料 = 0;
    EXPECT_EQ(玩家状态::材料变化(c.变化), c.成功);
    EXPECT_EQ(玩家状态::材料, c.材料后);
    EXPECT_EQ(玩家状态::本局花费材料, c.花费后);
  }
}

TEST_F(玩家状态测试, ExperienceRaisesOneLevelPerCheckAndStopsAt11) {
  玩家状态::生命 = 300;
  玩家状态::护盾 = 50;
  // Level 1 takes 10000 and leaves 25000. That already covers the 20000 of level 2, but the second
  // rise waits for the next check.
  玩家状态::获得经验(35000);  // across the thresholds of levels 1 and 2
  EXPECT_EQ(玩家状态::等级, 2);
  EXPECT_EQ(玩家状态::经验, 25000);
  // The rows of levels 1 and 2 differ by 80 life and 40 shield, so 300 becomes 380 and 50 becomes
  // 90.
  EXPECT_EQ(玩家状态::生命, 380) << "a level adds what its row adds over the previous row";
  EXPECT_EQ(玩家状态::护盾, 90);
  EXPECT_EQ(玩家状态::最大生命, 500) << "the maxima follow at the next refresh";
  // A gain of 0 still runs the check: 25000 - 20000 leaves 5000 at level 3, and life grows by 310
  // - 230.
  玩家状态::获得经验(0);
  EXPECT_EQ(玩家状态::等级, 3);
  EXPECT_EQ(玩家状态::经验, 5000);
  EXPECT_EQ(玩家状态::生命, 460);
  玩家状态::获得经验(1000);
  EXPECT_EQ(玩家状态::等级, 3) << "below the threshold";

  // The table has a row with a threshold for level 11 too, so it is the level limit that stops the
  // rise here, and no experience is used up.
  玩家状态::等级 = 11;
  玩家状态::经验 = 999999;
  state->检测是否升级();
  EXPECT_EQ(玩家状态::等级, 11);
  EXPECT_EQ(玩家状态::经验, 999999);
}

TEST_F(玩家状态测试, ThreatTurnsIntoDifficultyAndMilestonesAreJudged) {
  // The systems object: the settings holder and the receiver of the milestones.
  eng::Object& 系统 = e.create("系统");
  系统.add<游戏设置>();
  auto* 记录 = 系统.add<困难里程碑记录>();
  const std::vector<int>& judged = 记录->收到;
  // Every 100 threat buys one difficulty step: 150 leaves 50 at difficulty 2. Going down, 50 - 260
  // is -210, and one step gives back 100, leaving -110 at difficulty 1.
  玩家状态::城市威胁度变化(150);
  EXPECT_FLOAT_EQ(玩家状态::城市威胁度, 50);
  EXPECT_EQ(玩家状态::困难等级, 2);
  玩家状态::城市威胁度变化(-260);
  EXPECT_FLOAT_EQ(玩家状态::城市威胁度, -110) << "one step per change";
  EXPECT_EQ(玩家状态::困难等级, 1);

  玩家状态::困难等级 = 19;
  玩家状态::困难等级变化(1);   // 20
  玩家状态::困难等级变化(1);   // 21
  玩家状态::困难等级变化(-1);  // 20 again
  玩家状态::困难等级 = 36;
  玩家状态::困难等级变化(1);   // 37
  玩家状态::困难等级变化(2);   // 39
  // 20 is judged again when reached from above, while 21 and 39 report nothing. The earlier steps
  // between 1 and 2 report nothing either.
  EXPECT_EQ(judged, (std::vector<int>{20, 20, 37}));
}

TEST_F(玩家状态测试, HoldingsCountInTheirMaps) {
  字典::配置道具(配件类(10001, "被动", ::道具种类::被动道具));
  字典::配置道具(配件类(11, "炮台", ::道具种类::炮台));
  字典::配置道具(配件类(50001, "芯片", ::道具种类::芯片));
  struct Case {
    int ID, count, 道具后, 武器后;  // −1: no entry
  };
  // The rows share one pair of maps and build on each other: 10001 goes 2, 5, 4, 4 and is then
  // removed, and losing it once more creates no entry. The chip and the unknown ID enter neither
  // map.
  const Case cases[] = {
      {10001, 2, 2, -1}, {10001, 3, 5, -1}, {10001, -1, 4, -1}, {10001, 0, 4, -1}, {10001, -4, -1, -1},
      {10001, -1, -1, -1}, {11, 4, -1, 4},  {11, -1, -1, 3},    {11, -3, -1, -1},  {50001, 1, -1, -1},
      {99999, 1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ID) + " " + std::to_string(c.count));
    玩家状态::道具数量变化(c.ID, c.count);
    // Both lookups use fixed IDs whichever item the row changes, so a count landing in the wrong
    // map is noticed.
    const int* item = 玩家状态::玩家道具.find(10001);
    const int* turret = 玩家状态::玩家武器.find(11);
    EXPECT_EQ(item ? *item : -1, c.道具后);
    EXPECT_EQ(turret ? *turret : -1, c.武器后);
  }
  EXPECT_TRUE(道具解锁::是否解锁(10001));
  EXPECT_TRUE(道具解锁::是否解锁(50001));
  EXPECT_FALSE(道具解锁::是否解锁(99999));
  EXPECT_TRUE(玩家状态::玩家道具.empty());
  EXPECT_TRUE(玩家状态::玩家武器.empty());
}

TEST_F(玩家状态测试, DeathEndsTheRunByMode) {
  struct Case {
    ::游戏模式 mode;
    bool 体积, 面板, 友方, 激活;
    int 结算;
  };
  // Defence mode opens no panel because a respawn follows. Multiplayer alone switches the player
  // object off. Only the two endless modes settle a record at the moment of death.
  const Case cases[] = {
      {::游戏模式::冒险模式, false, true, true, true, 0},   {::游戏模式::无尽模式, false, true, true, true, 1},
      {::游戏模式::无尽梦魇, false, true, true, true, 1},   {::游戏模式::防御模式, false, false, false, true, 0},
      {::游戏模式::自定义模式, false, true, true, true, 0}, {::游戏模式::多人模式_无尽, false, true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    游戏设置::游戏模式 = c.mode;
    // An earlier case may have left the player switched off, dead and without a body, so each case
    // restores all of that before the hit.
    player->set_active(true);
    state->状态初始化();
    UI管理::关闭UI界面();
    std::vector<eng::Volume*> volumes;
    player->get_all<eng::Volume>(volumes);
    for (eng::Volume* v : volumes) v->set_enabled(true);
    个人战绩存档::结算次数 = 0;

    // 600 exceeds the 500 life of the vehicle, and life ends at 0 rather than -100.
    玩家状态::生命变化_最终(伤害(600));
    EXPECT_TRUE(state->玩家已死亡);
    EXPECT_EQ(玩家状态::生命, 0);
    EXPECT_EQ(体积启用(), c.体积);
    EXPECT_TRUE(感应器启用()) << "only the body volumes go";
    EXPECT_EQ(panel->get_bool("是否打开"), c.面板);
    EXPECT_EQ(UI管理::当前面板.get(), c.面板 ? &panel->object() : nullptr);
    EXPECT_EQ(在友方列表(), c.友方);
    EXPECT_EQ(player->active_self(), c.激活);
    EXPECT_FALSE(player->destroyed_pending()) << "the player object lives for the whole program";
    EXPECT_EQ(个人战绩存档::结算次数, c.结算);
    // Dying again while dead changes nothing.
    玩家状态::生命变化_最终(伤害(600));
    EXPECT_EQ(个人战绩存档::结算次数, c.结算);
    // In defence mode the countdown started: 10 is shown at once, 9 are left.
    EXPECT_EQ(state->重生倒计时, c.mode == ::游戏模式::防御模式 ? 9 : -1);
  }
}

// Two handovers between panels: death replaces whatever is open, and the global start event closes
// the death panel again.
TEST_F(玩家状态测试, DeathPanelClosesAtTheNextRunStart) {
  游戏设置::游戏模式 = ::游戏模式::无尽模式;
  eng::Object& other = e.create("菜单");
  other.add<eng::Animator>();
  UI管理::打开UI界面(&other);
  玩家状态::生命变化_最终(伤害(600));
  EXPECT_FALSE(other.get<eng::Animator>()->get_bool("是否打开")) << "the open panel closes first";
  EXPECT_TRUE(panel->get_bool("是否打开"));
  游戏设置::开始游戏事件_全局事件.raise();
  EXPECT_FALSE(panel->get_bool("是否打开"));
  EXPECT_FALSE(UI管理::是否打开UI);
}

TEST_F(玩家状态测试, AdventureDeathStopsTheWreckAndItsTurrets) {
  游戏设置::游戏模式 = ::游戏模式::冒险模式;
  eng::Object& gun = e.create("炮塔", player);
  个人战绩存档::结算次数 = 0;
  玩家状态::生命变化_最终(伤害(600));
  // Go by the value and not the name: 1 means movement is held and 0 means the vehicle may drive.
  EXPECT_EQ(操作::是否移动, 1) << "the wreck does not drive on";
  EXPECT_FALSE(gun.active_self()) << "its turrets go quiet";
  EXPECT_TRUE(panel->get_bool("是否打开"));
  EXPECT_EQ(个人战绩存档::结算次数, 0) << "an adventure keeps no record";
}

TEST_F(玩家状态测试, DefenceRespawnsAtTheOriginAfterTenSeconds) {
  游戏设置::游戏模式 = ::游戏模式::防御模式;
  eng::Object& gun = e.create("炮塔", player);
  // Already off before the death, so a respawn that simply switched every child on would be
  // caught.
  eng::Object& spare = e.create("备用", player);
  spare.set_active(false);
  // The second round proves that a respawn leaves the player able to die and count down again.
  for (int death = 0; death < 2; ++death) {
    SCOPED_TRACE(death);
    player->set_position(eng::Vec3{12, -4, 0});
    玩家状态::生命变化_最终(伤害(600));
    EXPECT_FALSE(gun.active_self());
    EXPECT_FALSE(在友方列表());
    // One 0.02 s frame short of ten seconds. The countdown has reached 0 with its last message
    // shown, but the respawn itself is still to come.
    app.run_seconds(9.98);
    EXPECT_TRUE(state->玩家已死亡);
    EXPECT_EQ(state->重生倒计时, 0);
    app.run_frames(1);
    EXPECT_FALSE(state->玩家已死亡);
    EXPECT_EQ(state->重生倒计时, -1);
    EXPECT_EQ(player->position(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(玩家状态::生命, 玩家状态::最大生命);
    EXPECT_TRUE(体积启用());
    EXPECT_TRUE(在友方列表());
    EXPECT_TRUE(gun.active_self());
    EXPECT_FALSE(spare.active_self()) << "children come back as they were";
    std::vector<std::string> shown;
    // Taking the messages out empties the panel, so the second round sees only its own ten.
    for (auto& m : 系统消息面板::取出全部()) {
      shown.push_back(m.内容);
      EXPECT_EQ(m.持续时间, 3);
    }
    std::vector<std::string> expected;
    for (int n = 10; n >= 1; --n) expected.push_back("正在重生,倒计时:" + std::to_string(n));
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(玩家状态测试, ADefenceDeathHoldsTheVehicleStillUntilTheRespawn) {
  游戏设置::游戏模式 = ::游戏模式::防御模式;
  // Added in this test because the component does the driving. The direction stays set throughout,
  // so only the hold flag can stop the vehicle.
  player->add<操作>();
  player->set_position(eng::Vec3{12, -4, 0});
  操作::移动方向 = eng::Vec3{1, 0, 0};  // the stick held to the right all along
  app.run_frames(5);
  ASSERT_GT(player->position().x, 12) << "alive, the vehicle drives";
  const eng::Vec3 fell = player->position();
  玩家状态::生命变化_最终(伤害(600));
  EXPECT_EQ(操作::是否移动, 1);
  app.run_seconds(9.9);
  EXPECT_EQ(player->position(), fell) << "the wreck stays where it fell";
  // 9.9 + 0.2 passes the ten-second mark, leaving about 0.1 s of driving from the origin, enough
  // for x to be above 0.
  app.run_seconds(0.2);
  ASSERT_FALSE(state->玩家已死亡);
  EXPECT_EQ(操作::是否移动, 0);
  EXPECT_GT(player->position().x, 0) << "driving again from the origin";
  // A run reset in the middle of a countdown frees the controls too.
  玩家状态::生命变化_最终(伤害(600));
  ASSERT_EQ(操作::是否移动, 1);
  state->状态初始化();
  // A reset cancels the respawn that would otherwise release the controls, so it has to release
  // them itself.
  EXPECT_EQ(操作::是否移动, 0);
}

TEST_F(玩家状态测试, ARunResetOrTheGameOverCancelsAPendingRespawn) {
  游戏设置::游戏模式 = ::游戏模式::防御模式;
  // A run reset mid-countdown.
  玩家状态::生命变化_最终(伤害(600));
  app.run_seconds(5);
  state->状态初始化();
  player->set_position(eng::Vec3{3, 3, 0});
  玩家状态::生命 -= 10;
  // Runs well past the moment the old countdown would have ended. A respawn still pending would
  // move the player to the origin and refill the life to 500.
  app.run_seconds(10);
  EXPECT_EQ(player->position(), (eng::Vec3{3, 3, 0}));
  EXPECT_EQ(玩家状态::生命, 490);
  EXPECT_FALSE(state->玩家已死亡);
  // The base falls mid-countdown: the run is over for good.
  玩家状态::生命变化_最终(伤害(600));
  EXPECT_EQ(state->重生倒计时, 9) << "a new countdown";
  app.run_seconds(3);
  // Ending the game drops the countdown but keeps the player dead, so the further ten seconds
  // bring no respawn.
  state->游戏结束();
  app.run_seconds(10);
  EXPECT_TRUE(state->玩家已死亡);
  EXPECT_EQ(state->重生倒计时, -1);
  EXPECT_EQ(player->position(), (eng::Vec3{3, 3, 0}));
  EXPECT_FALSE(体积启用());
  EXPECT_TRUE(panel->get_bool("是否打开"));
  // The one record comes from 游戏结束, since a death in defence mode settles none by itself.
  EXPECT_EQ(个人战绩存档::结算次数, 1);
}

TEST_F(玩家状态测试, AVoluntaryEndSavesOneRecordPerRun) {
  // The interface's side of the run's end, counted.
  struct 结算端口 : 界面表现端口 {
    // A reference to the test's counter, because ownership of the port passes to 表现::安装 and the
    // test keeps no handle to it.
    int& saved;
    explicit 结算端口(int& s) : saved(s) {}
    void 本局结算() override { ++saved; }
  };
  int saved = 0;
  表现::安装(std::make_unique<结算端口>(saved));
  for (::游戏模式 mode : {::游戏模式::无尽模式, ::游戏模式::无尽梦魇}) {
    游戏设置::游戏模式 = mode;
    state->状态初始化();
    // Zeroed after the reset, so only what the death and the end of the game save is counted.
    saved = 0;
    // A voluntary end is a huge hit from the player's own side. In the endless modes this death
    // already saves the record, so 游戏结束 right after it must not save another.
    玩家状态::生命变化_最终(伤害参数类(999999, 伤害参数类型::腐蚀伤害, {}, {}, {}, 阵营::Player));
    // Closed by hand so that the open panel checked below can only come from 游戏结束.
    UI管理::关闭UI界面();
    state->游戏结束();
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(panel->get_bool("是否打开")) << "the end still opens the panel";
    EXPECT_FALSE(在友方列表());
  }
}

TEST_F(玩家状态测试, NightmareHitsSlowEveryVehicleBut501) {
  游戏设置::游戏模式 = ::游戏模式::无尽梦魇;
  for (int vehicle : {kVehicle, 501}) {
    SCOPED_TRACE(vehicle);
    // Selected before the reset, because the reset reads the vehicle. It must also bring a record
    // free of the slowdown from the previous vehicle, or 501 would not show 0.
    加载机型::加载机型ID = vehicle;
    state->状态初始化();
    玩家状态::生命变化_最终(伤害(1));
    玩家状态::生命变化_最终(伤害(1));
    // Two hits add up to 18 percent for the ordinary vehicle, even though each hit is only 1.
    EXPECT_EQ(玩家状态::玩家属性加成->移动速度_减少_百分百, vehicle == 501 ? 0 : 18);
  }
}

TEST_F(玩家状态测试, TimersRegeneratePutThePlayerOnThePlaneAndCountPlayTime) {
  玩家状态::能量 = 0;
  玩家状态::生命 = 100;
  // Placed off the plane at z = 5. The frames must bring z back to 0 and leave x and y alone.
  player->set_position(eng::Vec3{1, 2, 5});
  app.run_seconds(0.5);
  EXPECT_EQ(player->position(), (eng::Vec3{1, 2, 0}));
  EXPECT_NEAR(玩家状态::游戏时间, 0.5f, 1e-4f);
  // Stops at 2.9 s in total, just before a fourth tick at 3 s could add more energy.
  app.run_seconds(2.4);
  // Ticks at 0, 1 and 2 s; the first refresh raised the energy generation to 20.
  EXPECT_EQ(玩家状态::能量, 10 + 20 + 20);
}
