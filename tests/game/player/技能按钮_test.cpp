// The skill button's metering (cooldown, charges, the sustained drain), its
// display and the bar's buttons: which a skill claims and when one comes free.
#include "game/player/技能按钮.h"

#include <string>
#include <vector>

#include "game/player/技能列表.h"
#include "game/player/玩家状态.h"
#include "技能夹具.h"

namespace {

/// One step of a case: wait, maybe press the key, then the expected counts.
struct 步 {
  double 等待;
  bool 按下;
  int 次数;       // uses the skill saw so far
  int 能量;       // energy after the step
  int 充能 = -1;  // charges (-1: not checked)
  bool 开 = false;
  bool 冷却中 = false;
};

struct 计量用例 {
  const char* 名称;
  技能模式类型 模式;
  int 起始能量;
  int 消耗;
  float 冷却;
  int 充能;
  float 充能秒;
  int 每秒;
  std::vector<步> 步骤;
};

TEST_F(技能测试, CooldownChargesAndSustainedMeterTheSkill) {
  using M = 技能模式类型;
  const 计量用例 表[] = {
      // One energy short: nothing happens, however often the key is pressed.
      {"差一点能量", M::冷却模式, 99, 100, 20, 0, 0, 0, {{0, true, 0, 99}, {1, true, 0, 99}}},
      // Exactly enough: used once, then the cooldown holds the key for 20 s.
      {"刚好够能量",
       M::冷却模式,
       100,
       100,
       20,
       0,
       0,
       0,
       {{0, true, 1, 0, -1, false, true}, {19.5, false, 1, 0, -1, false, true}, {1, false, 1, 0, -1, false, false}}},
      // Charges start empty and come one per charge time (three after 3 × 4 s); three quick
      // uses spend all three (cooldown 1 s); the next one waits for the charge time.
      {"三层充能",
       M::充能模式,
       1000,
       10,
       1,
       3,
       4,
       0,
       {{0, true, 0, 1000, 0},
        {12.1, false, 0, 1000, 3},
        {0, true, 1, 990, 2, false, true},
        {1.05, true, 2, 980, 1, false, true},
        {1.05, true, 3, 970, 0, false, true},
        {1.05, true, 3, 970, 0},
        {0.9, true, 4, 960, 0, false, true}}},
      // 25 energy, 20 to switch on, 20 a second: on with 5 left; a second later the drain
      // cannot be paid, the skill is told to switch off and the cooldown starts.
      {"持续能量耗尽",
       M::持续模式,
       25,
       20,
       20,
       0,
       0,
       20,
       {{0, true, 1, 5, -1, true, false}, {1.05, false, 2, 5, -1, false, true}, {5, true, 2, 5, -1, false, true}}},
      // Enough for the drain: 20 a second while on; switching off costs the toggle too and
      // starts the cooldown.
      {"持续开关",
       M::持续模式,
       200,
       20,
       5,
       0,
       0,
       20,
       {{0, true, 1, 180, -1, true}, {2.05, false, 1, 140, -1, true}, {0, true, 2, 120, -1, false, true},
        {3, false, 2, 120, -1, false, true}}},
  };
  for (const 计量用例& c : 表) {
    SCOPED_TRACE(c.名称);
    清空静态();
    建栏();
    app.run_frames(1);
    计数技能& k = 技能(技能按键类型::机型技能一, c.模式, c.冷却, c.消耗, c.充能, c.充能秒, c.每秒);
    技能按钮* b = k.技能脚本.get();
    ASSERT_NE(b, nullptr);
    玩家状态::能量 = c.起始能量;
    int i = 0;
    for (const 步& s : c.步骤) {
      SCOPED_TRACE("step " + std::to_string(i++));
      if (s.等待 > 0) app.run_seconds(s.等待);
      if (s.按下) 按(eng::Key::Space);
      EXPECT_EQ(k.次数, s.次数);
      EXPECT_EQ(玩家状态::能量, s.能量);
      if (s.充能 >= 0) {
        EXPECT_EQ(b->当前充能, s.充能);
      }
      EXPECT_EQ(b->持续模式开关, s.开);
      EXPECT_EQ(b->当前冷却时间 > 0, s.冷却中);
    }
    e.destroy(e.find("技能栏"));
    e.destroy(&k.object());
    app.run_frames(1);
  }
}

TEST_F(技能测试, TheButtonShowsWhetherItIsUsableAndItsCooldown) {
  建栏();
  app.run_frames(1);
  计数技能& k = 技能(技能按键类型::机型技能一, 技能模式类型::冷却模式, 4, 100);
  技能按钮* b = k.技能脚本.get();
  玩家状态::能量 = 99;
  app.run_frames(1);
  EXPECT_FALSE(b->可用());
  玩家状态::能量 = 100;
  按(eng::Key::Space);
  EXPECT_EQ(b->text按键显示->text, "Space");
  app.run_seconds(1.5);
  EXPECT_NEAR(b->image冷却图片->fill_amount, 2.5f / 4, 0.02f);
  EXPECT_EQ(b->text冷却时间显示->text, "2");
  app.run_seconds(3);
  EXPECT_EQ(b->text冷却时间显示->text, "");
  EXPECT_EQ(b->image冷却图片->fill_amount, 0);
}

TEST_F(技能测试, ZeroTimesShowEmptyFills) {
  建栏();
  app.run_frames(1);
  计数技能& k = 技能(技能按键类型::机型技能一, 技能模式类型::充能模式, 0, 0, 2, 0);
  技能按钮* b = k.技能脚本.get();
  按(eng::Key::Space);
  app.run_frames(3);
  EXPECT_EQ(b->image冷却图片->fill_amount, 0);
  EXPECT_EQ(b->image充能进度->fill_amount, 0);
  EXPECT_EQ(b->当前充能, 2);
}

TEST_F(技能测试, TheVehicleTakesButtonZeroAndOtherSkillsTheLowestFreeOne) {
  建栏(4);
  app.run_frames(1);
  ASSERT_EQ(技能列表::技能按键.size(), 4u);
  for (const auto& r : 技能列表::技能按键) EXPECT_FALSE(r->active_self());
  计数技能& 机 = 技能(技能按键类型::机型技能一, 技能模式类型::冷却模式, 1, 0);
  计数技能& a = 技能(技能按键类型::其他, 技能模式类型::冷却模式, 1, 0);
  计数技能& b = 技能(技能按键类型::其他, 技能模式类型::冷却模式, 1, 0);
  EXPECT_EQ(&机.技能脚本->object(), 技能列表::技能按键[0].get());
  EXPECT_EQ(&a.技能脚本->object(), 技能列表::技能按键[1].get());
  EXPECT_EQ(&b.技能脚本->object(), 技能列表::技能按键[2].get());
  EXPECT_EQ(b.技能脚本->按键, eng::Key::Alpha2);
  // A turret skill that goes gives its button back; the next takes it.
  e.destroy(&a.object());
  app.run_frames(1);
  EXPECT_FALSE(技能列表::技能按键[1]->active_self());
  计数技能& c = 技能(技能按键类型::其他, 技能模式类型::冷却模式, 1, 0);
  EXPECT_EQ(&c.技能脚本->object(), 技能列表::技能按键[1].get());
}

TEST_F(技能测试, WithoutAFreeButtonASkillStaysInert) {
  建栏(2);
  app.run_frames(1);
  计数技能& a = 技能(技能按键类型::其他, 技能模式类型::冷却模式, 0, 0);
  计数技能& b = 技能(技能按键类型::其他, 技能模式类型::冷却模式, 0, 0);
  EXPECT_TRUE(a.技能脚本);
  EXPECT_FALSE(b.技能脚本);
  按(eng::Key::Alpha1);
  按(eng::Key::Alpha2);
  EXPECT_EQ(a.次数, 1);
  EXPECT_EQ(b.次数, 0);
}

TEST_F(技能测试, ButtonsPastTheTenKeysHaveNoKey) {
  建栏(12);
  app.run_frames(1);
  ASSERT_EQ(技能列表::技能按键.size(), 12u);
  EXPECT_EQ(技能列表::技能按键[0]->get<技能按钮>()->按键, eng::Key::Space);
  EXPECT_EQ(技能列表::技能按键[9]->get<技能按钮>()->按键, eng::Key::Alpha9);
  EXPECT_EQ(技能列表::技能按键[10]->get<技能按钮>()->按键, eng::Key::None);
  EXPECT_EQ(技能列表::技能按键[11]->get<技能按钮>()->按键, eng::Key::None);
}

TEST_F(技能测试, AReleasedButtonStopsItsDrain) {
  建栏();
  app.run_frames(1);
  计数技能& k = 技能(技能按键类型::其他, 技能模式类型::持续模式, 5, 10, 0, 0, 10);
  玩家状态::能量 = 100;
  按(eng::Key::Alpha1);
  ASSERT_EQ(玩家状态::能量, 90);
  e.destroy(&k.object());
  app.run_seconds(3);
  EXPECT_EQ(玩家状态::能量, 90);
  EXPECT_FALSE(技能列表::技能按键[1]->get<技能按钮>()->持续模式开关);
}

TEST_F(技能测试, ASkillAskingBeforeTheBarIsEnabledGetsItBuilt) {
  技能列表& l = 建栏();
  l.object().set_active(false);
  app.run_frames(1);
  计数技能& k = 技能(技能按键类型::机型技能一, 技能模式类型::冷却模式, 1, 0);
  EXPECT_TRUE(k.技能脚本);
}

}  // namespace
