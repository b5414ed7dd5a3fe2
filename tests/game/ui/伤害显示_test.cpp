// Damage numbers: the text, colour and size of a number, the three display
// styles, running totals per target and when they restart, and a number's
// place on screen and its end.
#include "game/ui/伤害显示.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "../core/游戏测试夹具.h"
#include "engine/core/ui_widgets.h"

namespace {

using 显示类型 = 伤害显示::显示类型;

struct 伤害显示测试 : 游戏测试 {
  伤害显示测试() { 游戏设置::伤害显示 = 显示类型::实时; }
  ~伤害显示测试() override { 游戏设置::伤害显示 = 显示类型::实时; }

  /// The numbers on the canvas that have not ended.
  std::vector<伤害显示*> 数字() {
    std::vector<伤害显示*> out;
    eng::Object* c = e.find(伤害显示_生成::kContainerName);
    if (!c) return out;
    for (auto& ch : c->children())
      if (eng::Object* o = ch.get(); o && !o->destroyed_pending())
        if (auto* d = o->get<伤害显示>(); d && !d->已结束()) out.push_back(d);
    return out;
  }
  static const eng::UiText& 标签(伤害显示* d) { return *d->object().get<eng::UiText>(); }
};

}  // namespace

TEST_F(伤害显示测试, TextColourAndSizeOfANumber) {
  using T = 伤害参数类型;
  struct Case {
    int 数值;
    T 类型;
    std::string 文本;
    eng::Color 颜色;
    int 字号;
  };
  const eng::Color 绿 = eng::Color::rgb8(37, 211, 32);
  const Case cases[] = {
      {35, T::物理伤害, "35", eng::Color::rgb8(255, 255, 0), 35},
      {-35, T::火伤害, "<color=#25DD20>35</color>\n ", 绿, 40},
      {0, T::物理伤害, "抵挡", eng::Color::rgb8(255, 255, 0), 30},
      {0, T::火伤害, "免疫", eng::Color::rgb8(234, 92, 0), 30},
      {0, T::腐蚀伤害, "免疫", eng::Color::rgb8(4, 104, 0), 30},
      {7, T::雷电伤害, "7", eng::Color::rgb8(0, 0, 255), 30},
      {250, T::能量伤害, "250", eng::Color::rgb8(0, 233, 226), 40},
      {12345, T::腐蚀伤害, "12345", eng::Color::rgb8(4, 104, 0), 50},
      {std::numeric_limits<int>::min(), T::物理伤害, "<color=#25DD20>2147483648</color>\n ", 绿, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.文本);
    EXPECT_EQ(伤害显示::文本(c.数值, c.类型), c.文本);
    EXPECT_EQ(伤害显示::颜色(c.数值, c.类型), c.颜色);
    EXPECT_EQ(伤害显示::字号(c.数值), c.字号);
  }
  // A shown number carries them on its label.
  伤害显示_生成::生成(-35, T::火伤害, {}, nullptr);
  auto shown = 数字();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(标签(shown[0]).text, "<color=#25DD20>35</color>\n ");
  EXPECT_EQ(标签(shown[0]).color, 绿);
  EXPECT_EQ(标签(shown[0]).font_size, 40);
}

TEST_F(伤害显示测试, EachStyleShowsAsItSays) {
  struct Case {
    显示类型 style;
    std::vector<int> 每个数字;  // the values left showing after hits of 10, 20 and 5 on one enemy
    bool 偏移;
  };
  const Case cases[] = {
      {显示类型::无, {}, false},
      {显示类型::实时, {10, 20, 5}, true},
      {显示类型::整合, {35}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.style));
    if (eng::Object* old = e.find(伤害显示_生成::kContainerName)) e.destroy(old);
    app.run_frames(1);
    游戏设置::伤害显示 = c.style;
    eng::Object& enemy = 创建("敌人", "敌人", {2, 1, 0});
    std::vector<int> totals;
    for (int v : {10, 20, 5}) {
      伤害显示_生成::生成(v, 伤害参数类型::物理伤害, enemy.position(), &enemy);
      if (伤害显示* d = 伤害显示_生成::当前显示(&enemy)) totals.push_back(d->数值());
    }
    std::vector<int> shown;
    for (伤害显示* d : 数字()) {
      shown.push_back(d->数值());
      const eng::Vec2 off = d->偏移();
      if (c.偏移) {
        EXPECT_TRUE(off.x >= -30 && off.x < 30 && off.y >= -10 && off.y < 10);
        EXPECT_EQ(off.x, float(int(off.x)));
      } else {
        EXPECT_EQ(off, eng::Vec2{});
      }
    }
    EXPECT_EQ(shown, c.每个数字);
    if (c.style == 显示类型::整合) EXPECT_EQ(totals, (std::vector<int>{10, 30, 35})) << "one number, growing";
    else EXPECT_TRUE(totals.empty()) << "no running totals";
  }
}

TEST_F(伤害显示测试, RunningTotalsArePerTargetAndRestartWhenTheirNumberEnds) {
  游戏设置::伤害显示 = 显示类型::整合;
  eng::Object& a = 创建("甲", "敌人", {1, 0, 0});
  eng::Object& b = 创建("乙", "敌人", {-1, 0, 0});
  伤害显示_生成::生成(10, 伤害参数类型::火伤害, a.position(), &a);
  伤害显示_生成::生成(4, 伤害参数类型::火伤害, b.position(), &b);
  伤害显示_生成::生成(-15, 伤害参数类型::物理伤害, a.position(), &a);
  ASSERT_TRUE(伤害显示_生成::当前显示(&a));
  EXPECT_EQ(伤害显示_生成::当前显示(&a)->数值(), -5) << "heals and hits net out";
  EXPECT_EQ(标签(伤害显示_生成::当前显示(&a)).text, "<color=#25DD20>5</color>\n ");
  EXPECT_EQ(伤害显示_生成::当前显示(&b)->数值(), 4);
  EXPECT_EQ(数字().size(), 2u);

  // The number ends: the next hit on that target starts a new total.
  伤害显示* first = 伤害显示_生成::当前显示(&a);
  first->结束();
  first->结束();  // once only
  EXPECT_EQ(伤害显示_生成::当前显示(&a), nullptr);
  伤害显示_生成::生成(7, 伤害参数类型::火伤害, a.position(), &a);
  ASSERT_TRUE(伤害显示_生成::当前显示(&a));
  EXPECT_NE(伤害显示_生成::当前显示(&a), first);
  EXPECT_EQ(伤害显示_生成::当前显示(&a)->数值(), 7);

  // Huge totals stay in range.
  伤害显示_生成::生成(std::numeric_limits<int>::max(), 伤害参数类型::火伤害, a.position(), &a);
  EXPECT_EQ(伤害显示_生成::当前显示(&a)->数值(), std::numeric_limits<int>::max());

  // A destroyed target's number keeps its last total; a new object never inherits it.
  伤害显示* of_b = 伤害显示_生成::当前显示(&b);
  e.destroy(&b);
  app.run_frames(1);
  ASSERT_EQ(of_b->数值(), 4);
  EXPECT_FALSE(of_b->已结束());
  eng::Object& c = 创建("丙", "敌人");
  EXPECT_EQ(伤害显示_生成::当前显示(&c), nullptr);
  伤害显示_生成::生成(3, 伤害参数类型::火伤害, c.position(), &c);
  EXPECT_EQ(伤害显示_生成::当前显示(&c)->数值(), 3);

  // Without a target a hit gets a number of its own.
  const size_t before = 数字().size();
  伤害显示_生成::生成(9, 伤害参数类型::火伤害, {}, nullptr);
  伤害显示_生成::生成(9, 伤害参数类型::火伤害, {}, nullptr);
  EXPECT_EQ(数字().size(), before + 2);
}

TEST_F(伤害显示测试, ANumberFollowsItsWorldPointDriftsUpAndEnds) {
  游戏设置::伤害显示 = 显示类型::整合;
  eng::Object& enemy = 创建("敌人", "敌人", {3, -2, 0});
  伤害显示_生成::生成(12, 伤害参数类型::物理伤害, enemy.position(), &enemy);
  伤害显示* d = 伤害显示_生成::当前显示(&enemy);
  ASSERT_TRUE(d);
  eng::Object* canvas = e.find(伤害显示_生成::kContainerName);
  ASSERT_TRUE(canvas && canvas->get<eng::UiCanvas>());
  EXPECT_EQ(d->object().parent(), canvas);
  const eng::Vec2 at = e.camera().world_to_screen({3, -2});
  EXPECT_NEAR(d->object().position().x, at.x, 1e-3f);
  EXPECT_NEAR(d->object().position().y, at.y, 1e-3f);

  app.run_frames(10);
  ASSERT_TRUE(伤害显示_生成::当前显示(&enemy));
  EXPECT_GT(d->已显示时间(), 0);
  EXPECT_GT(d->object().position().y, at.y) << "it drifts up";
  EXPECT_NEAR(d->object().position().x, at.x, 1e-3f);

  // An update in style 整合 starts the number afresh at the new point.
  伤害显示_生成::生成(1, 伤害参数类型::物理伤害, {0, 0, 0}, &enemy);
  EXPECT_EQ(d->已显示时间(), 0);
  EXPECT_EQ(d->数值(), 13);
  const eng::Vec2 centre = e.camera().world_to_screen({0, 0});
  EXPECT_NEAR(d->object().position().y, centre.y, 1e-3f);

  eng::Ref<eng::Object> obj = d->object().ref();
  app.run_frames(int(d->显示的时间 / 0.02f) + 3);
  EXPECT_FALSE(obj) << "the number is handed back after its time";
  EXPECT_EQ(伤害显示_生成::当前显示(&enemy), nullptr);
  EXPECT_TRUE(伤害显示_生成::dic().empty());
}
