// The healing items: lifesteal, the blood bank's every 101st hit, the repair
// kit after five quiet seconds, and the parts at every crate picked up.
#include "game/items/道具_回复.h"

#include "道具测试夹具.h"

namespace {
constexpr int k维修包 = 10203;
constexpr int k饮血 = 10205;
constexpr int k零件 = 10206;
constexpr int k献血存储 = 10505;
}  // namespace

TEST_F(道具测试, LifestealHealsItsShareOfTheDamage) {
  struct 例 {
    int n;
    int 伤害;
    int 回复;
    const char* 比例;
  };
  // The share is 0.5 + 0.1 × quantity percent, cut down to a whole number: one unit on 1000 damage
  // gives 6, but on 100 damage 0.6 becomes 0. Five units make 1 %, so 2000 damage gives 20.
  const 例 表[] = {{1, 1000, 6, "0.6"}, {3, 1000, 8, "0.8"}, {1, 100, 0, "0.6"}, {5, 2000, 20, "1"}};
  for (const 例& c : 表) {
    SCOPED_TRACE(c.n);
    模板<道具_攻击吸血>(k饮血);
    给(k饮血, c.n);
    玩家状态::生命 = 100;
    命中(c.伤害);
    EXPECT_EQ(玩家状态::生命, 100 + c.回复);
    EXPECT_EQ(道具<道具_攻击吸血>(k饮血)->描述,
              std::string("  攻击敌人时回复造成伤害 <color=#FF0000>") + c.比例 + "%</color>(0.5+数量*0.1) 的生命值 \n ");
    给(k饮血, -c.n);
  }
}

TEST_F(道具测试, TheBloodBankHealsOnHits101And202) {
  // A heal is worth 10 × quantity. With three units life stays at 100 through hit 100, is 130 from
  // hit 101 and 160 at hit 202, so the counter must start over after a heal.
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    模板<道具_献血存储>(k献血存储);
    给(k献血存储, n);
    玩家状态::生命 = 100;
    for (int hit = 1; hit <= 202; ++hit) {
      命中();
      const int 次数 = hit / 101;
      ASSERT_EQ(玩家状态::生命, 100 + 10 * n * 次数) << "hit " << hit;
    }
    给(k献血存储, -n);
  }
}

TEST_F(道具测试, TheRepairKitHealsEverySecondAfterFiveQuietSeconds) {
  模板<道具_维修包>(k维修包);
  给(k维修包, 3);
  玩家状态::生命 = 100;
  // Half a second off the once-a-second checks, so none falls on the fifth second.
  app.run_seconds(0.5);
  // This raises the hurt event and leaves the life value alone, hence 100 and not 90 below. The
  // hurt comes at 0.5 s: the check at 5 s sees 4.5 quiet seconds, the one at 6 s sees 5.5 and
  // heals 30.
  受伤(10);
  app.run_seconds(5.0);
  EXPECT_EQ(玩家状态::生命, 100) << "four and a half quiet seconds at the last check";
  app.run_seconds(1.0);
  EXPECT_EQ(玩家状态::生命, 130) << "3 % of 1000";
  受伤(10);
  app.run_seconds(5.0);
  EXPECT_EQ(玩家状态::生命, 130) << "a hurt starts the wait over";
  app.run_seconds(1.0);
  EXPECT_EQ(玩家状态::生命, 160);
  EXPECT_EQ(道具<道具_维修包>(k维修包)->描述,
            "  <color=#FF0000>5秒</color> 内没有受到攻击 每秒回复最大血量 <color=#FF0000>3%</color>(1% * 数量) 的生命值 \n ");
}

TEST_F(道具测试, PartsHealAShareOfTheMaximumAtEveryCrate) {
  struct 例 {
    游戏模式 模式;
    int n;
    int 回复;
    const char* 描述;
  };
  // The heals are shares of a maximum life of 1000, so 7 % is 70 and 3 % is 30. The mode changes
  // both the share and the text.
  const 例 表[] = {
      {游戏模式::无尽模式, 1, 50, "  拾取道具回复 <color=#FF0000>5%</color>(5*数量) 的生命值 \n "},
      {游戏模式::无尽模式, 3, 70, "  拾取道具回复 <color=#FF0000>7%</color>(5*数量) 的生命值 \n "},
      {游戏模式::无尽梦魇, 1, 10, "  拾取道具回复 <color=#FF0000>1%</color>(1*数量) 的生命值 \n "},
      {游戏模式::无尽梦魇, 3, 30, "  拾取道具回复 <color=#FF0000>3%</color>(1*数量) 的生命值 \n "},
  };
  for (const 例& c : 表) {
    SCOPED_TRACE(c.n);
    游戏设置::游戏模式 = c.模式;
    模板<道具_零件>(k零件);
    给(k零件, c.n);
    玩家状态::生命 = 100;
    总线->执行_拾取道具事件(事件_拾取道具类(10001));
    EXPECT_EQ(玩家状态::生命, 100 + c.回复);
    EXPECT_EQ(道具<道具_零件>(k零件)->描述, c.描述);
    给(k零件, -c.n);
  }
}
