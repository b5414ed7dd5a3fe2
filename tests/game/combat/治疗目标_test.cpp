// Who a healer heals: the damaged player's vehicle, or an object tagged
// "友方" whose creature attributes are an allied unit's and below their
// maximum; the heal is trunc(治疗值 × the damage bonus) and reaches the ally
// through its attributes or the player through the player state.
#include "game/combat/治疗目标.h"

#include <limits>

#include "../core/游戏测试夹具.h"
#include "engine/core/physics.h"
#include "game/core/生物属性.h"

namespace {

/// Creature attributes that may or may not be an allied unit's.
struct 测试属性 : eng::Comp<测试属性, 生物属性> {
  bool 友方 = true;
  int 生命 = 50;
  int 最大生命 = 100;
  std::vector<int> 回复;
  bool 是友方属性() const override { return 友方; }
  int 生命上限() const override { return 最大生命; }
  int 当前生命() const override { return 生命; }
  void 生命回复(int v) override { 回复.push_back(v); }
};

struct 治疗目标测试 : 游戏测试 {};

TEST_F(治疗目标测试, DamagedPlayersAndDamagedAlliesQualify) {
  struct Case {
    const char* 说明;
    const char* tag;
    bool 有属性;
    bool 友方属性;
    int 生命;
    int 玩家生命;
    bool 需要;
  };
  const Case cases[] = {
      {"the damaged player", "Player", false, false, 0, 1000, true},
      {"the whole player", "Player", false, false, 0, 2000, false},
      {"a damaged ally", "友方", true, true, 50, 2000, true},
      {"a whole ally", "友方", true, true, 100, 2000, false},
      {"a tower's plain attributes", "友方", true, false, 50, 2000, false},
      {"tagged 友方 without attributes", "友方", false, false, 0, 2000, false},
      {"allied attributes on an enemy", "敌人", true, true, 50, 2000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    玩家状态::最大生命 = 2000;
    玩家状态::生命 = c.玩家生命;
    eng::Object& o = 创建("对象", c.tag);
    if (c.有属性) {
      auto* a = o.add<测试属性>();
      a->友方 = c.友方属性;
      a->生命 = c.生命;
    }
    EXPECT_EQ(治疗目标::需要治疗(o), c.需要);
    eng::destroy(&o);
    app.run_frames(1);
  }
}

TEST_F(治疗目标测试, TheHealIsTheValueTimesTheDamageBonusTruncated) {
  struct Case {
    float 加成;
    int 期望;
  };
  const Case cases[] = {{1.5f, 15}, {1.25f, 12}, {0, 0}, {std::numeric_limits<float>::infinity(), 0}};
  for (const Case& c : cases) {
    玩家状态::攻击力加成 = c.加成;
    EXPECT_EQ(治疗目标::治疗量(10), c.期望) << c.加成;
  }
}

TEST_F(治疗目标测试, HealsTheAllyThroughItsAttributesAndThePlayerThroughItsState) {
  玩家状态::攻击力加成 = 2;
  玩家状态::最大生命 = 2000;
  玩家状态::生命 = 1000;
  eng::Object& ally = 创建("僚机", "友方");
  auto* a = ally.add<测试属性>();
  EXPECT_TRUE(治疗目标::治疗(ally, 10));
  EXPECT_EQ(a->回复, std::vector<int>{20});
  a->生命 = 100;
  EXPECT_FALSE(治疗目标::治疗(ally, 10)) << "whole: nothing";
  EXPECT_EQ(a->回复.size(), 1u);
  eng::Object& p = 创建("Player", "Player");
  EXPECT_TRUE(治疗目标::治疗(p, 10));
  EXPECT_GT(玩家状态::生命, 1000);
}

TEST_F(治疗目标测试, TheSearchTakesTheFirstFriendInRangeButNeverTheHealerItself) {
  玩家状态::最大生命 = 2000;
  玩家状态::生命 = 2000;
  eng::Object& 治疗者 = 创建("治疗者", "友方");
  治疗者.add<eng::Volume>(eng::Volume::circle(0.3f));
  治疗者.add<测试属性>();  // damaged allied attributes of its own
  eng::Object& 远 = 创建("远", "友方", {12, 0, 0});
  远.add<eng::Volume>(eng::Volume::circle(0.3f));
  远.add<测试属性>();
  EXPECT_EQ(治疗目标::寻找(治疗者, 10), nullptr);
  eng::Object& 近 = 创建("近", "友方", {3, 0, 0});
  近.add<eng::Volume>(eng::Volume::circle(0.3f));
  近.add<测试属性>();
  EXPECT_EQ(治疗目标::寻找(治疗者, 10), &近);
}

}  // namespace
