// The four judges: each achievement's feat in and out of its modes and
// conditions, through the paths the game takes (the player state's difficulty,
// an enemy's death, the record window's ranked run), and its reward.
#include "game/achievements/成就基础.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/message.h"
#include "game/achievements/毒杀成就挂钩.h"
#include "game/core/伤害参数类.h"
#include "game/core/消息.h"
#include "game/enemies/敌人属性.h"
#include "game/player/加载机型.h"
#include "成就测试夹具.h"

namespace {

using 名称 = 成就类::成就名称类型;

// Each test starts with the player created before the achievement system. The damage bonus is
// fixed at 1, so hit strength does not depend on a bonus left elsewhere. The constructor already
// calls 启动(), so a test that wants a fresh system must call 关闭() first.
struct 成就判定测试 : 成就测试 {
  成就判定测试() {
    创建玩家();
    玩家状态::攻击力加成 = 1;
    启动();
  }
  /// The difficulty rises by one to `到`, as the difficulty growth raises it.
  static void 困难升到(int 到) {
    // The level is seeded one short and then raised through 困难等级变化, because writing the final
    // value directly would skip the call under test. For 37 the field holds 36 before the step of
    // 1.
    玩家状态::困难等级 = 到 - 1;
    玩家状态::困难等级变化(1);
  }
  /// An enemy carrying the poison hook (or not), killed by one hit of the type.
  void 击杀(伤害参数类型 类型, bool 带挂钩 = true) {
    eng::Object& o = 创建("吞噬者", "敌人");
    auto* a = o.add<敌人属性>();
    a->生命 = 10;
    if (带挂钩) o.add<毒杀成就挂钩>();
    app.run_frames(1);
    eng::send(&o, 消息::生命变化, std::make_shared<伤害参数类>(1000, 类型, eng::Ref<eng::Object>(), eng::Ref<eng::Object>(),
                                                               eng::Ref<eng::Object>(), 阵营::Player));
    // A fatal assertion in a void helper returns from this helper only; the calling test carries
    // on to its own checks.
    ASSERT_LE(a->生命, 0);
    app.run_frames(1);
  }
};

}  // namespace

TEST_F(成就判定测试, TheDifficultyMilestonesEarnTheirAchievementsOnlyInTheNightmare) {
  struct Case {
    const char* 说明;
    游戏模式 模式;
    int 机型, 困难;
    bool 燕, 墨翁;
  };
  // The milestones match exact values, not thresholds: 20 earns but 19 and 21 do not, and 37 earns
  // but 36 and 38 do not.
  const Case cases[] = {
      {"20 with the fighter in the nightmare", 游戏模式::无尽梦魇, 101, 20, true, false},
      {"20 with its variant", 游戏模式::无尽梦魇, 102, 20, false, false},
      {"20 with the fighter in the endless mode", 游戏模式::无尽模式, 101, 20, false, false},
      {"21 with the fighter", 游戏模式::无尽梦魇, 101, 21, false, false},
      {"19 with the fighter", 游戏模式::无尽梦魇, 101, 19, false, false},
      {"37 in the nightmare", 游戏模式::无尽梦魇, 1, 37, false, true},
      {"37 in the endless mode", 游戏模式::无尽模式, 1, 37, false, false},
      {"37 in the defence mode", 游戏模式::防御模式, 1, 37, false, false},
      {"36 in the nightmare", 游戏模式::无尽梦魇, 1, 36, false, false},
      {"38 in the nightmare", 游戏模式::无尽梦魇, 1, 38, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    // Each row needs a clean start. The saved file would load an earlier row's achievements back,
    // and the vehicle table outlives the system, so its unlocks are reset by hand.
    关闭();
    std::filesystem::remove(文件);
    上锁(102);
    上锁(2);
    启动();
    游戏设置::游戏模式 = c.模式;
    加载机型::加载机型ID = c.机型;
    困难升到(c.困难);
    EXPECT_EQ(已获得(名称::成就_奔跑吧风暴雨燕), c.燕);
    EXPECT_EQ(已解锁(102), c.燕);
    EXPECT_EQ(已获得(名称::墨翁也无法触及的高度), c.墨翁);
    EXPECT_EQ(已解锁(2), c.墨翁);
    EXPECT_FALSE(已获得(名称::冠军));
    EXPECT_FALSE(已获得(名称::我比你更毒呢));
  }
}

TEST_F(成就判定测试, ReachingThirtySevenTwiceShowsThePopUpOnceAndUnlocksBothTimes) {
  游戏设置::游戏模式 = 游戏模式::无尽梦魇;
  困难升到(37);
  EXPECT_EQ(弹出(), (std::vector<std::string>{"墨翁也无法触及的高度"}));
  EXPECT_TRUE(已解锁(2));
  app.run_seconds(6);
  EXPECT_TRUE(弹出().empty()) << "the pop-up goes after its time";

  // The next run: the vehicle's unlock was lost meanwhile.
  上锁(2);
  // The system was not restarted, so the achievement is still complete in memory while the level
  // goes from 36 to 37 again.
  困难升到(37);
  EXPECT_TRUE(弹出().empty()) << "earned before: no second pop-up";
  EXPECT_TRUE(已解锁(2)) << "the reward again";
}

TEST_F(成就判定测试, ARankedRunIsTheChampionInTheLeaderboardsModes) {
  struct Case {
    游戏模式 模式;
    bool 冠军;
  };
  const Case cases[] = {{游戏模式::无尽梦魇, true}, {游戏模式::无尽模式, true},       {游戏模式::防御模式, true},
                        {游戏模式::冒险模式, false}, {游戏模式::自定义模式, false}, {游戏模式::多人模式_无尽, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.模式));
    关闭();
    std::filesystem::remove(文件);
    上锁(202);
    启动();
    游戏设置::游戏模式 = c.模式;
    // The result must be 1 even in the modes that award nothing, so a missing receiver cannot pass
    // for a refusal.
    EXPECT_EQ(eng::send(游戏设置::系统物体(), 消息::战绩上榜), 1);
    EXPECT_EQ(已获得(名称::冠军), c.冠军);
    EXPECT_EQ(已解锁(202), c.冠军);
  }
}

TEST_F(成就判定测试, ACorrosionKillOfAHookedEnemyInTheNightmareIsThePoisonAchievement) {
  struct Case {
    const char* 说明;
    游戏模式 模式;
    伤害参数类型 类型;
    bool 带挂钩, 毒;
  };
  // Every failing row differs from the first in one respect only: damage type, mode or hook.
  const Case cases[] = {
      {"corrosion in the nightmare", 游戏模式::无尽梦魇, 伤害参数类型::腐蚀伤害, true, true},
      {"fire in the nightmare", 游戏模式::无尽梦魇, 伤害参数类型::火伤害, true, false},
      {"a plain hit in the nightmare", 游戏模式::无尽梦魇, 伤害参数类型::物理伤害, true, false},
      {"corrosion in the endless mode", 游戏模式::无尽模式, 伤害参数类型::腐蚀伤害, true, false},
      {"corrosion on an enemy without the hook", 游戏模式::无尽梦魇, 伤害参数类型::腐蚀伤害, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    关闭();
    std::filesystem::remove(文件);
    上锁(501);
    启动();
    游戏设置::游戏模式 = c.模式;
    击杀(c.类型, c.带挂钩);
    EXPECT_EQ(已获得(名称::我比你更毒呢), c.毒);
    EXPECT_EQ(已解锁(501), c.毒);
  }
}

TEST_F(成就判定测试, WithoutTheSystemTheFeatStillUnlocksItsVehicle) {
  关闭();
  eng::LogCapture log;
  游戏设置::游戏模式 = 游戏模式::无尽梦魇;
  // The judge is called directly on a temporary, with no system left to record the feat. Vehicle 2
  // starts locked in the fixture, so the unlock can only come from this call.
  成就_墨翁也触及不到的高度().成就判断();
  EXPECT_TRUE(已解锁(2));
  EXPECT_TRUE(log.contains("没有成就系统"));
}
