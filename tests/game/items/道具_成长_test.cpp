// The growing items: the devourer's life from kills, capped per unit, and the
// growing attribute's points from kills (capped) and from time (not capped).
#include "game/items/道具_成长.h"

#include "道具测试夹具.h"

namespace {
constexpr int k载体 = 10001;
}  // namespace

TEST_F(道具测试, TheDevourerGrowsWithKillsUpToItsCap) {
  模板<道具_吞噬者>(k载体);
  给(k载体, 1);
  auto* d = 道具<道具_吞噬者>(k载体);
  for (int i = 0; i < 150; ++i) 总线->执行_敌人死亡事件(事件_敌人死亡类(nullptr, nullptr));
  EXPECT_EQ(d->当前幅度, 1000);
  EXPECT_EQ(跑周期().生命_加成_固定, 1000);
  给(k载体, 2);
  for (int i = 0; i < 150; ++i) 总线->执行_敌人死亡事件(事件_敌人死亡类(nullptr, nullptr));
  EXPECT_EQ(d->当前幅度, 2500);
  d->刷新描述();
  EXPECT_EQ(d->描述, "  生命上限提升 <color=#FF0000>2500</color> \n ");
}

TEST_F(道具测试, TheGrowingAttributeTakesPointsFromKillsAndTime) {
  模板<道具_成长属性>(k载体, [](eng::Builder&, 道具_成长属性& c) { c.类型 = 成长类型::攻击力; });
  给(k载体, 2);
  auto* g = 道具<道具_成长属性>(k载体);
  const float 起点 = g->当前积分;  // the first tick's time share
  EXPECT_FLOAT_EQ(起点, 1);
  for (int i = 0; i < 150; ++i) 总线->执行_敌人死亡事件(事件_敌人死亡类(nullptr, nullptr));
  EXPECT_FLOAT_EQ(g->当前积分, 200) << "kills stop at 100 per unit";
  const 属性加成类& r = 跑周期(2);
  EXPECT_EQ(r.攻击力_加成_百分百, static_cast<int>(g->当前积分) - 1) << "time goes past the cap";
  EXPECT_GT(g->当前积分, 200);
  g->刷新描述();
  EXPECT_NE(g->描述.find("击杀怪物和时间流逝能提升 攻击力\n当前提升:  <color=#FF0000>"), std::string::npos) << g->描述;
  EXPECT_NE(g->描述.find("</color> 最大: 200(100 * 数量)<color=#FF0000>%</color>\n"), std::string::npos) << g->描述;
}
