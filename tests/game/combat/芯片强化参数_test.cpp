// Adding a chip into a slot's running record: aiming only switches on, the
// interval percentage falls to at least 10, the radius stays within 3..20,
// damage adds up.
#include "game/combat/芯片强化参数.h"

#include <gtest/gtest.h>

namespace {

TEST(芯片强化参数, ChipsAddIntoTheRunningRecordWithinTheirBounds) {
  struct Case {
    芯片强化参数 自身, 修改值;
    bool 自动寻敌;
    float 间隔, 半径, 百分百;
    int 固定值;
  };
  auto 参数 = [](bool aim, float r, float gap, float pct, int add) {
    芯片强化参数 p;
    p.自动寻敌 = aim;
    p.自动寻敌半径 = r;
    p.攻击间隔百分百 = gap;
    p.攻击力百分百 = pct;
    p.攻击力固定值 = add;
    return p;
  };
  const Case cases[] = {
      {参数(false, 10, 100, 100, 0), 参数(true, 2, 30, 20, 5), true, 70, 12, 120, 5},
      {参数(true, 10, 100, 100, 0), 参数(false, 0, 0, 0, 0), true, 100, 10, 100, 0},  // never switched off
      {参数(false, 10, 20, 100, 0), 参数(false, 0, 30, 0, 0), false, 10, 10, 100, 0},   // floor 10
      {参数(false, 18, 100, 100, 0), 参数(false, 5, 0, 0, 0), false, 100, 20, 100, 0},  // radius at most 20
      {参数(false, 4, 100, 100, 0), 参数(false, -5, 0, 0, 0), false, 100, 3, 100, 0},   // and at least 3
      {参数(false, 10, 100, 100, 2147483600), 参数(false, 0, 0, 0, 100), false, 100, 10, 100, 2147483647},
  };
  for (const Case& c : cases) {
    芯片强化参数 s = c.自身;
    芯片强化参数& r = 芯片强化参数::计算属性(s, c.修改值);
    EXPECT_EQ(&r, &s);
    EXPECT_EQ(s.自动寻敌, c.自动寻敌);
    EXPECT_FLOAT_EQ(s.攻击间隔百分百, c.间隔);
    EXPECT_FLOAT_EQ(s.自动寻敌半径, c.半径);
    EXPECT_FLOAT_EQ(s.攻击力百分百, c.百分百);
    EXPECT_EQ(s.攻击力固定值, c.固定值);
  }
  芯片强化参数 copy;
  芯片强化参数::克隆(copy, cases[0].修改值);
  EXPECT_TRUE(copy.自动寻敌);
  EXPECT_FLOAT_EQ(copy.自动寻敌半径, 2);
  EXPECT_FLOAT_EQ(copy.攻击间隔百分百, 30);
  EXPECT_FLOAT_EQ(copy.攻击力百分百, 20);
  EXPECT_EQ(copy.攻击力固定值, 5);
}

}  // namespace
