// The attribute bonus record: each attribute's computation, the vehicle 501
// rule, the attribute period with contributors started in different frames,
// and the allied units' energy record.
#include "game/player/属性加成类.h"

#include <functional>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/player/加载机型.h"
#include "game/player/属性加成.h"

namespace {

// Checks how bonus records become a player's figures and how one-second periods collect
// contributions. Calculation tests build a record from fixed bases, change some fields, call
// 计算玩家属性 and read the static 玩家状态, so that call must come between writing and reading. Period
// tests run the engine clock instead and let components add to a record that is folded into the
// player's figures on whole seconds. The last test settles the allied units' separate record
// through references passed to it.
struct 属性加成测试 : 游戏测试 {
  void SetUp() override {
    字典::配置机型(机型参数类(1, "测试车", 500, 100, 8, 2, 操作模式::经典, 1000, 10, true));
  }
  static 属性加成类 记录() { return 属性加成类(500, 100, 8, 2, 1000, 10); }
};

}  // namespace

TEST_F(属性加成测试, ConstructorTakesTheBasesAndZeroesTheRest) {
  属性加成类 r(500, 100, 8.5f, 2.5f, 1000, 10);
  EXPECT_EQ(r.生命_基础, 500);
  EXPECT_EQ(r.护盾_基础, 100);
  EXPECT_EQ(r.移动速度_基础, 8.5f);
  EXPECT_EQ(r.攻击力_基础, 2.5f);
  EXPECT_EQ(r.最大能量_基础, 1000);
  EXPECT_EQ(r.能量生成_基础, 10);
  // Member pointers let one loop check every listed field; a new int bonus field has to be added
  // here by hand to be covered.
  const int 属性加成类::*zero[] = {
      &属性加成类::生命_加成_固定,        &属性加成类::生命_加成_百分百,   &属性加成类::生命_减少_百分百,
      &属性加成类::护盾_加成_固定,        &属性加成类::护盾_加成_百分百,   &属性加成类::护盾_减少_百分百,
      &属性加成类::移动速度_加成_百分百,  &属性加成类::移动速度_减少_百分百, &属性加成类::移动速度_最大_百分比,
      &属性加成类::生命回复_固定,         &属性加成类::生命回复_最大生命百分百, &属性加成类::护盾回复_固定,
      &属性加成类::护盾回复_最大护盾百分百, &属性加成类::攻击力_加成_百分百, &属性加成类::攻击力_减少_百分百,
      &属性加成类::最大能量_固定值,       &属性加成类::最大能量_百分百,    &属性加成类::最大能量_总百分百,
      &属性加成类::能量生成_固定值,       &属性加成类::能量生成_百分百,    &属性加成类::能量生成_总百分百,
      &属性加成类::生命回复率_百分百,     &属性加成类::生命回复率_总百分百, &属性加成类::伤害免疫,
      &属性加成类::攻速_百分百,           &属性加成类::攻速_总百分百,
  };
  for (auto f : zero) EXPECT_EQ(r.*f, 0);
}

TEST_F(属性加成测试, EachAttributeFromTheRecord) {
  struct Case {
    const char* what;
    std::function<void(属性加成类&)> set;
    std::function<float()> read;
    float expected;
  };
  // Each closure holds a reference to the state variable, not its value, so the table can be built
  // before 计算玩家属性 writes the result.
  auto i = [](int& v) { return [&v] { return static_cast<float>(v); }; };
  auto f = [](float& v) { return [&v] { return v; }; };
  // Flat amounts join the base before percentages apply: life is (500 + 100) × 1.2 = 720. The
  // total percentage is a separate factor: energy is (1000 + 100) × 1.1 × 2 = 2420. Regeneration
  // takes its share of the computed maximum, 3 + 2% of 500 = 13. Both attack speed factors
  // multiply, so 0.2 × 0.2 = 0.04 is raised to 0.1.
  const Case cases[] = {
      {"fresh life", [](属性加成类&) {}, i(玩家状态::最大生命), 500},
      {"life bonus", [](属性加成类& r) { r.生命_加成_百分百 = 20; r.生命_加成_固定 = 100; }, i(玩家状态::最大生命), 720},
      {"life gone", [](属性加成类& r) { r.生命_减少_百分百 = 100; }, i(玩家状态::最大生命), 1},
      {"life halved", [](属性加成类& r) { r.生命_减少_百分百 = 50; }, i(玩家状态::最大生命), 250},
      {"shield bonus", [](属性加成类& r) { r.护盾_加成_百分百 = 50; r.护盾_加成_固定 = 20; }, i(玩家状态::最大护盾), 180},
      {"shield gone", [](属性加成类& r) { r.护盾_减少_百分百 = 120; }, i(玩家状态::最大护盾), 0},
      {"speed", [](属性加成类& r) { r.移动速度_加成_百分百 = 50; r.移动速度_最大_百分比 = 100; r.移动速度_减少_百分百 = 50; },
       f(玩家状态::移动速度), 12},
      {"speed never negative", [](属性加成类& r) { r.移动速度_减少_百分百 = 150; }, f(玩家状态::移动速度), 0},
      {"life regeneration", [](属性加成类& r) { r.生命回复_固定 = 3; r.生命回复_最大生命百分百 = 2; },
       i(玩家状态::生命回复), 13},
      {"regeneration of the new maximum", [](属性加成类& r) { r.生命_加成_固定 = 500; r.生命回复_最大生命百分百 = 1; },
       i(玩家状态::生命回复), 10},
      {"shield regeneration", [](属性加成类& r) { r.护盾回复_固定 = 1; r.护盾回复_最大护盾百分百 = 5; },
       i(玩家状态::护盾回复), 6},
      {"attack", [](属性加成类& r) { r.攻击力_加成_百分百 = 50; }, f(玩家状态::攻击力加成), 3},
      {"attack at least 0.1", [](属性加成类& r) { r.攻击力_减少_百分百 = 100; }, f(玩家状态::攻击力加成), 0.1f},
      {"immunity capped", [](属性加成类& r) { r.伤害免疫 = 130; }, f(玩家状态::伤害免疫), 1.0f},
      {"immunity not negative", [](属性加成类& r) { r.伤害免疫 = -20; }, f(玩家状态::伤害免疫), 0},
      {"immunity", [](属性加成类& r) { r.伤害免疫 = 50; }, f(玩家状态::伤害免疫), 0.5f},
      {"energy", [](属性加成类& r) { r.最大能量_百分百 = 10; r.最大能量_固定值 = 100; r.最大能量_总百分百 = 100; },
       i(玩家状态::最大能量), 2420},
      {"energy not negative", [](属性加成类& r) { r.最大能量_总百分百 = -300; }, i(玩家状态::最大能量), 0},
      {"two turrets' upkeep", [](属性加成类& r) { r.能量生成_固定值 -= 2; r.能量生成_固定值 -= 2; },
       i(玩家状态::能量生成), 6},
      {"generation not negative", [](属性加成类& r) { r.能量生成_固定值 = -30; }, i(玩家状态::能量生成), 0},
      {"heal rate", [](属性加成类& r) { r.生命回复率_总百分百 = -90; }, f(玩家状态::生命回复率), 0.1f},
      {"heal rate not negative", [](属性加成类& r) { r.生命回复率_百分百 = -300; }, f(玩家状态::生命回复率), 0},
      {"attack speed", [](属性加成类& r) { r.攻速_百分百 = 100; r.攻速_总百分百 = 50; }, f(玩家状态::攻击速度), 3},
      {"attack speed at least 0.1", [](属性加成类& r) { r.攻速_总百分百 = -80; r.攻速_百分百 = -80; },
       f(玩家状态::攻击速度), 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    属性加成类 r = 记录();
    c.set(r);
    r.计算玩家属性();
    EXPECT_NEAR(c.read(), c.expected, 1e-5f);
  }
}

TEST_F(属性加成测试, Vehicle501TurnsSpeedBonusesIntoLife) {
  加载机型::加载机型ID = 501;
  属性加成类 r(1000, 0, 8, 2, 1000, 10);
  // The 50% bonus raises life to 1000 × 1.5 = 1500, while the 90% slowdown touches neither life
  // nor speed.
  r.移动速度_加成_百分百 = 50;
  r.移动速度_减少_百分百 = 90;
  r.计算玩家属性();
  EXPECT_EQ(玩家状态::最大生命, 1500);
  EXPECT_EQ(玩家状态::移动速度, 8.0f) << "its base speed, slowdowns included";
  // The current life, shield and energy are left alone.
  玩家状态::生命 = 7;
  r.计算玩家属性();
  EXPECT_EQ(玩家状态::生命, 7);
}

namespace {

/// Adds 1 to the flat life bonus every period, starting when its object's
/// clock reaches 开始 (in its frame update) or, without a start time, when enabled.
class 测试贡献者 : public eng::Comp<测试贡献者> {
 public:
  double 开始 = -1;
  void on_enable() override {
    if (开始 < 0) 启动();
  }
  void on_frame() override {
    // The tolerance absorbs rounding in the clock, and 启动了 keeps later frames from registering the
    // contribution again.
    if (!启动了 && 开始 >= 0 && eng::time().now() >= 开始 - 1e-9) 启动();
  }

 private:
  void 启动() {
    启动了 = true;
    属性加成::开始贡献(*this, [](属性加成类& r) { r.生命_加成_固定 += 1; });
  }
  bool 启动了 = false;
};

}  // namespace

TEST_F(属性加成测试, EveryContributorAddsExactlyOncePerPeriod) {
  创建玩家();
  const int base = 500;
  // Contributors starting in the frame update at assorted times, fold times included.
  const double starts[] = {0.02, 0.26, 0.98, 1.0, 1.02, 1.98, 2.0, 2.74};
  for (double s : starts) e.create("贡献者").add<测试贡献者>()->开始 = s;
  int n = static_cast<int>(std::size(starts));
  // Two more, created between frames.
  app.run_seconds(0.5);
  e.create("贡献者").add<测试贡献者>();
  app.run_seconds(0.5);  // exactly at a fold
  e.create("贡献者").add<测试贡献者>();
  n += 2;
  // The clock is now at 3.02 s, just past a fold, with ten contributors: 500 + 10 = 510.
  app.run_seconds(2.02);
  EXPECT_EQ(玩家状态::最大生命, base + n) << "the fold at 3 s";
  // Checking each frame for 20 s exposes a single bad period, 509 for a skipped contributor or 511
  // for a doubled one, which one check at the end could miss.
  for (int frame = 0; frame < 50 * 20; ++frame) {
    app.run_frames(1);
    ASSERT_EQ(玩家状态::最大生命, base + n) << "at " << e.time().now() << " s";
  }
}

TEST_F(属性加成测试, AContributionEndsWithItsContributor) {
  创建玩家();
  eng::Object& item = e.create("道具");
  item.add<测试贡献者>();
  app.run_seconds(2.02);
  EXPECT_EQ(玩家状态::最大生命, 501);
  // By 2.02 s the item has already added to the period ending at 3 s, so the total drops only at
  // the 4 s fold.
  eng::destroy(&item);
  app.run_seconds(1);
  EXPECT_EQ(玩家状态::最大生命, 501) << "its last contribution still counts once";
  app.run_seconds(1);
  EXPECT_EQ(玩家状态::最大生命, 500) << "nobody removes it: it is simply not added again";
}

TEST_F(属性加成测试, AlliedUnitsSettleTheirEnergyRecord) {
  struct Case {
    int 基础, 固定, 能量, 最大, 能量后;
    float 攻速;
  };
  // Energy changes by base plus flat, held between 0 and the maximum: 50 + 10 - 4 = 56, and 95 +
  // 10 stops at 100. At -4 a period, 1 energy cannot pay and attack speed falls to 0.5, while 4
  // pays exactly and keeps it at 1.
  const Case cases[] = {{10, -4, 50, 100, 56, 1}, {10, 0, 95, 100, 100, 1}, {2, -6, 1, 100, 0, 0.5f}, {2, -6, 4, 100, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.固定 * 100 + c.能量);
    属性加成 r(c.基础);
    r.能量生成_固定值 = c.固定;
    // Negative results are kept here, 2 - 6 = -4, unlike the player's generation, which stops at
    // 0.
    EXPECT_EQ(r.计算能量生成(), c.基础 + c.固定);
    int energy = c.能量;
    // 7 matches no expected result, so a settlement that leaves the speed unwritten fails.
    float speed = 7;
    r.周期结算(energy, c.最大, speed);
    EXPECT_EQ(energy, c.能量后);
    EXPECT_EQ(speed, c.攻速);
    EXPECT_EQ(r.能量生成_固定值, 0) << "a fresh record";
    EXPECT_EQ(r.能量生成_基础, c.基础);
  }
}
