// Heat armour: from 1 s after it is gained and every 1.2 s it burns
// int(max life × 0.01 × n) of the player's life and strikes what stands in
// the aura for 1.5 times that; it goes quiet at 5 % of the maximum, and by
// itself never takes the player below that line.
#include "game/items/道具_高温装甲.h"

#include <string>

#include "伴随道具夹具.h"

namespace {

constexpr int k高温装甲 = 10502;

struct 高温装甲测试 : 伴随道具测试 {
  void SetUp() override {
    伴随道具测试::SetUp();
    定义("测试/伴随/光环", [](eng::Builder& b) {
      b.root().add<eng::Volume>(eng::Volume::circle(1.5f, true));
      b.root().add<道具_高温装甲_近战伤害>();
      b.child(b.root(), "图");
    });
    定义(道具路径("高温装甲"), [](eng::Builder& b) {
      b.root().add<道具_高温装甲>()->攻击模块物体 = b.load("测试/伴随/光环");
    });
    // The player's maximum becomes 1000 at the first attribute period.
    玩家->add<生命加成>()->加 = 850;
    app.run_seconds(1.05);
    玩家状态::生命 = 玩家状态::最大生命;
  }
  道具_高温装甲* 获得(int n) {
    玩家状态::道具数量变化(k高温装甲, n);
    app.run_frames(2);
    return 道具<道具_高温装甲>(k高温装甲);
  }
};

}  // namespace

TEST_F(高温装甲测试, EveryStrikeBurnsLifeAndScorchesWhatIsNear) {
  ASSERT_EQ(玩家状态::最大生命, 1000);
  记录靶& 靶 = 敌人({0.8f, 0, 0});
  道具_高温装甲* item = 获得(2);
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->攻击模块.get(), nullptr);
  EXPECT_EQ(item->攻击模块->parent(), 玩家) << "the aura rides on the player";
  EXPECT_FLOAT_EQ(item->攻击模块->local_scale().x, 1.4f);
  app.run_seconds(0.9);
  EXPECT_EQ(玩家状态::生命, 1000) << "the first strike comes after 1 s";
  struct Step {
    double 之后;
    int 生命;
    size_t 击中;
  };
  const Step steps[] = {{0.15, 980, 1}, {1.2, 960, 2}, {1.2, 940, 3}};
  for (const Step& s : steps) {
    app.run_seconds(s.之后);
    EXPECT_EQ(玩家状态::生命, s.生命);
    ASSERT_EQ(靶.受击.size(), s.击中);
    EXPECT_EQ(靶.受击.back(), 30);
  }
  玩家状态::道具数量变化(k高温装甲, 1);
  app.run_frames(1);
  EXPECT_FLOAT_EQ(item->攻击模块->local_scale().x, 1.5f) << "the aura grows with the quantity";
  EXPECT_FLOAT_EQ(item->攻击模块->child(0)->local_scale().x, 1.5f);
}

TEST_F(高温装甲测试, AtFivePercentTheStrikesStop) {
  记录靶& 靶 = 敌人({0.8f, 0, 0});
  获得(2);
  玩家状态::生命 = 60;
  app.run_seconds(1.1);
  EXPECT_EQ(玩家状态::生命, 50) << "the aura stops at the line";
  EXPECT_EQ(靶.受击.size(), 1u);
  app.run_seconds(2.4);
  EXPECT_EQ(玩家状态::生命, 50);
  EXPECT_EQ(靶.受击.size(), 1u) << "quiet at 5 %";
}

TEST_F(高温装甲测试, ByItselfItNeverTakesThePlayerBelowFivePercentNorKills) {
  struct Case {
    int n;
    int 生命;
    int 之后;
  };
  // With 10 units a strike costs 100: from 60 it would end the run.
  const Case cases[] = {{10, 60, 50}, {10, 51, 50}, {30, 1000, 700}, {30, 200, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " units from " + std::to_string(c.生命));
    获得(c.n);
    玩家状态::生命 = c.生命;
    app.run_seconds(1.1);
    EXPECT_EQ(玩家状态::生命, c.之后);
    EXPECT_GT(玩家状态::生命, 0);
    玩家状态::道具数量变化(k高温装甲, -c.n);
    app.run_frames(1);
  }
}

TEST_F(高温装甲测试, TheAuraGoesWithTheItem) {
  道具_高温装甲* item = 获得(1);
  ASSERT_NE(item, nullptr);
  eng::Ref<eng::Object> 光环 = item->攻击模块;
  ASSERT_TRUE(光环.get());
  玩家状态::道具数量变化(k高温装甲, -1);
  app.run_frames(1);
  EXPECT_EQ(光环.get(), nullptr);
}

TEST_F(高温装甲测试, TheDescriptionShowsTheLifeSpent) {
  道具_高温装甲* item = 获得(3);
  ASSERT_NE(item, nullptr);
  item->刷新描述();
  EXPECT_EQ(item->描述,
            " 每秒消耗<color=#FF0000>30生命值</color>(道具数量)*最大生命值 * 0.01),并对范围内的敌人造成该数值的3倍伤害 ");
}
