// Corrosion: the amount from maximum health and stacks, the record a
// creature and the player take, and the hit rate.
#include "game/combat/Buff_腐蚀.h"

#include <climits>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "战斗测试替身.h"

using namespace 战斗测试;

TEST(Buff_腐蚀, AmountFromMaximumHealthAndStacks) {
  struct Case {
    int max_life, percent, cap;
    float per_stack;
    int stacks;
    int amount;
  };
  const Case cases[] = {
      {1000, 5, 30, 1.5f, 3, 34},                    // min(30, 50) + trunc(4.5)
      {1000, 2, 30, 1, 1, 21},                       // min(30, 20) + 1
      {199, 1, 30, 0.5f, 1, 1},                      // 199 / 100 in integers, + trunc(0.5)
      {2000000000, 50, INT_MAX, 0, 1, 1000000000},  // the product does not overflow
      {2000000000, 100, INT_MAX, 1e10f, 1, INT_MAX}, // the sum saturates
  };
  // Each buff is a bare local without an object, so the amount can come only from these four
  // fields and the maximum health passed in.
  for (const Case& c : cases) {
    Buff_腐蚀 b;
    b.百分百伤害 = c.percent;
    b.百分百伤害上限 = c.cap;
    b.每层伤害 = c.per_stack;
    b.当前层数 = c.stacks;
    EXPECT_EQ(b.伤害量(c.max_life), c.amount) << c.max_life << " " << c.percent;
  }
}

namespace {

struct 腐蚀测试 : 游戏测试 {
  // On 1000 maximum health this gives 34 per hit: 5 percent is 50, capped at 30, plus 3 stacks ×
  // 1.5 = 4.5 cut to 4.
  eng::Object* 模板() {
    eng::define_template("测试/腐蚀/酸", [](eng::Builder& b) {
      auto* buff = b.root().add<Buff_腐蚀>();
      buff->持续时间 = 100;
      buff->层数 = 3;
      buff->每层伤害 = 1.5f;
      buff->百分百伤害 = 5;
      buff->百分百伤害上限 = 30;
      buff->伤害频率 = 0.5f;
    });
    return eng::load("测试/腐蚀/酸");
  }
};

}  // namespace

TEST_F(腐蚀测试, HitsACreatureEveryPeriod) {
  eng::Object& player = 创建玩家();
  eng::Object& o = 创建("生物", "敌人");
  auto* enemy = o.add<记录敌人>();
  app.run_frames(1);
  enemy->最大生命 = 1000;
  Buff基础::生成Buff(&o, 模板(), 1);
  const double start = e.time().now();
  // Hits are due 0.02, 0.52 and 1.02 s after the start, so 1.04 s lies just past the third and
  // well before a fourth at 1.52 s.
  运行到(app, start + 1.04);
  ASSERT_EQ(enemy->收到.size(), 3u) << "at its first run, then every 0.5 s";
  for (size_t k = 0; k < enemy->收到.size(); ++k) {
    EXPECT_NEAR(enemy->收到[k].时间, start + 0.02 + 0.5 * double(k), 1e-9);
    const 伤害参数类& r = *enemy->收到[k].参数;
    EXPECT_EQ(r.伤害, 34) << "before the creature's intake";
    EXPECT_EQ(r.类型, 伤害参数类型::腐蚀伤害);
    EXPECT_FALSE(r.发射器);
    // Nobody is passed to 生成Buff as the source, yet on a creature the record names the player as
    // initiator and carries the player's camp.
    EXPECT_EQ(r.发起.get(), &player);
    EXPECT_FALSE(r.目标);
    EXPECT_EQ(r.阵营, 阵营::Player);
  }
}

TEST_F(腐蚀测试, HitsThePlayerFromItsMaximumLife) {
  eng::Object& player = 创建玩家();
  eng::Object& bus = 创建("总线", "Untagged");
  std::vector<伤害参数类> hurt;
  // The handler stores a copy of the record, not the shared pointer, so later changes to the
  // shared record cannot alter what is checked below.
  bus.add<触发事件>()->受伤.add(&hurt, [&hurt](事件_受伤类& e) { hurt.push_back(*e.参数); });
  玩家状态::最大生命 = 1000;
  玩家状态::生命 = 1000;
  Buff基础::生成Buff(&player, 模板(), 1);
  app.run_frames(1);
  ASSERT_EQ(hurt.size(), 1u);
  EXPECT_EQ(hurt[0].类型, 伤害参数类型::腐蚀伤害);
  // On the player the sides are reversed: the record counts as an enemy hit and has no initiator.
  EXPECT_EQ(hurt[0].阵营, 阵营::敌人);
  EXPECT_FALSE(hurt[0].发起);
  EXPECT_LT(玩家状态::生命, 1000);
}
