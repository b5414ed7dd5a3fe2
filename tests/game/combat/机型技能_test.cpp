// The vehicle kinds' skills on a stand-in vehicle: the repair's heals, the
// sprint and its turn lock, the overdrive's attack speed, the worm's growth.
#include "game/combat/机型技能.h"

#include <memory>
#include <vector>

#include "../player/技能夹具.h"
#include "game/combat/机型_战机.h"
#include "game/combat/机型_战车.h"
#include "game/combat/机型_虫王.h"
#include "game/combat/机型_虫王身体移动.h"
#include "game/combat/机型_飞碟.h"
#include "game/player/操作.h"
#include "game/player/属性加成类.h"
#include "game/player/玩家状态.h"

namespace {

// Plays vehicle kinds by key press and simulated time, then reads back static player and control
// state, the kind's own fields and the vehicle. SetUp builds the skill bar before the vehicle and
// runs a frame, so both exist when a test attaches a kind to a child part through 装. Energy and
// life are static, so tests set what they need before pressing a key. The last test needs none of
// this and calls the distance formula on a bare component.
struct 机型技能测试 : 技能测试 {
  eng::Object* 车 = nullptr;
  void SetUp() override {
    建栏();
    车 = &创建("车", "Player");
    app.run_frames(1);
  }
  /// The kind on a part of the vehicle, enabled once its values are set.
  template <class T>
  T& 装(void (*设)(T&) = nullptr) {
    eng::Object& part = e.create("机型", 车);
    part.set_active(false);
    T* k = part.add<T>();
    if (设) 设(*k);
    part.set_active(true);
    return *k;
  }
};

TEST_F(机型技能测试, TheRepairHealsTwentyTimesOverTenSeconds) {
  struct 用例 {
    int 最大生命;
    int 每次;
  };
  // The expected amounts match a fortieth of the maximum, truncated: 2000 gives 50, 1999 gives 49
  // (from 49.975) and 30 gives 0, so the last case spends its energy without healing.
  for (const 用例& c : {用例{2000, 50}, 用例{1999, 49}, 用例{30, 0}}) {
    SCOPED_TRACE(c.最大生命);
    玩家状态::最大生命 = c.最大生命;
    玩家状态::生命 = 1;
    机型_战车& k = 装<机型_战车>();
    EXPECT_EQ(k.每次回复(), c.每次);
    玩家状态::能量 = 500;
    按(eng::Key::Space);
    EXPECT_EQ(玩家状态::能量, 0);
    // The two short runs bracket the first heal, which falls between 0.45 s and 0.55 s.
    app.run_seconds(0.45);
    EXPECT_EQ(玩家状态::生命, 1);
    app.run_seconds(0.1);
    EXPECT_EQ(玩家状态::生命, std::min(c.最大生命, 1 + c.每次));
    // Ends 10.55 s after the press, so with heals half a second apart a 21st one would show as
    // well. For 2000 the total is 1 + 20 × 50 = 1001.
    app.run_seconds(10);
    EXPECT_EQ(玩家状态::生命, std::min(c.最大生命, 1 + 20 * c.每次));
    e.destroy(&k.object());
    app.run_seconds(25);
  }
}

TEST_F(机型技能测试, TheSprintFliesForwardAndLocksTheFightersTurning) {
  机型_战机& k = 装<机型_战机>();
  玩家状态::能量 = 1000;
  // With the move speed at zero, the sprint speed of 10 expected below owes nothing to it.
  玩家状态::移动速度 = 0;
  玩家状态::生命 = 100;
  按(eng::Key::Space);
  EXPECT_TRUE(k.冲刺中);
  EXPECT_EQ(操作::是否旋转, 1);
  app.run_seconds(2);
  EXPECT_NEAR(k.当前冲刺速度, 10, 0.01f);
  EXPECT_GT(车->position().y, 10);
  按(eng::Key::Space);
  // The turn is free right after the second press, while the speed gets two more seconds to reach
  // zero.
  EXPECT_EQ(操作::是否旋转, 0);
  app.run_seconds(2);
  EXPECT_EQ(k.当前冲刺速度, 0);
}

TEST_F(机型技能测试, ASprintStoppedByDeathSwitchesItsButtonOffAndFreesTheTurn) {
  机型_战机& k = 装<机型_战机>();
  技能按钮* b = k.技能脚本.get();
  玩家状态::能量 = 1000;
  玩家状态::生命 = 100;
  按(eng::Key::Space);
  ASSERT_TRUE(b->持续模式开关);
  玩家状态::生命 = 0;
  app.run_frames(1);
  EXPECT_FALSE(k.冲刺中);
  EXPECT_FALSE(b->持续模式开关);
  EXPECT_GT(b->当前冷却时间, 0);
  EXPECT_EQ(操作::是否旋转, 0);
  const int 能量 = 玩家状态::能量;
  app.run_seconds(3);
  EXPECT_EQ(玩家状态::能量, 能量) << "no drain after the sprint ended";
  // Back to life after the cooldown: one press is one sprint, with its button on.
  玩家状态::生命 = 100;
  app.run_seconds(20);
  按(eng::Key::Space);
  EXPECT_TRUE(k.冲刺中);
  EXPECT_TRUE(b->持续模式开关);
}

TEST_F(机型技能测试, TheTurnLockDoesNotOutliveARestart) {
  // The lock is static and outlives the vehicle, so both orders must end at 0: a sprint removed
  // after the reset must not change the value again.
  for (bool 先重置 : {false, true}) {
    SCOPED_TRACE(先重置 ? "reset, then the vehicle goes" : "the vehicle goes, then reset");
    机型_战机& k = 装<机型_战机>();
    玩家状态::能量 = 1000;
    玩家状态::生命 = 100;
    按(eng::Key::Space);
    ASSERT_EQ(操作::是否旋转, 1);
    if (先重置) 操作::开局重置();
    // The run start rebuilds the vehicle: the sprint goes while on.
    车->set_active(false);
    e.destroy(&k.object());
    车->set_active(true);
    app.run_frames(1);
    if (!先重置) 操作::开局重置();
    EXPECT_EQ(操作::是否旋转, 0);
    // The next run's sprint locks and unlocks as usual.
    机型_战机& n = 装<机型_战机>();
    app.run_seconds(21);
    按(eng::Key::Space);
    EXPECT_EQ(操作::是否旋转, 1);
    按(eng::Key::Space);
    EXPECT_EQ(操作::是否旋转, 0);
    e.destroy(&n.object());
    app.run_frames(1);
  }
}

TEST_F(机型技能测试, TheOverdriveAddsHalfAttackSpeedForExactlyTenRefreshes) {
  创建玩家();  // runs the attribute refresh: a fresh bonus record each period
  app.run_frames(1);
  装<机型_飞碟>();
  std::vector<std::shared_ptr<属性加成类>> 记录;
  auto 收集 = [&] {
    // Compares pointers, not contents, to spot a new period. Holding the records keeps them alive,
    // so their values can be read after the run and no address is reused.
    if (玩家状态::玩家属性加成 && (记录.empty() || 记录.back() != 玩家状态::玩家属性加成))
      记录.push_back(玩家状态::玩家属性加成);
  };
  app.run_seconds(0.5);
  玩家状态::能量 = 500;
  按(eng::Key::Space);
  for (int i = 0; i < 20 * 50; ++i) {
    app.run_frames(1);
    收集();
  }
  int 加速 = 0, 总 = 0;
  for (const auto& r : 记录) {
    if (r->攻速_百分百 > 0) ++加速;
    总 += r->攻速_百分百;
  }
  EXPECT_EQ(加速, 10);
  // Ten boosted records totalling 500 average 50 each.
  EXPECT_EQ(总, 500);
}

TEST_F(机型技能测试, TheWormGrowsASegmentPerUseBetweenItsLastOneAndTheTail) {
  eng::Object& 节样式 = e.create("节");
  节样式.set_active(false);
  节样式.add<机型_虫王身体移动>();
  eng::Object& 尾样式 = e.create("尾");
  尾样式.set_active(false);
  尾样式.add<机型_虫王身体移动>();
  // Static because 装 takes a plain function pointer, so the lambda passed to it cannot capture
  // locals.
  static eng::Object *节, *尾;
  节 = &节样式;
  尾 = &尾样式;
  机型_虫王& k = 装<机型_虫王>([](机型_虫王& w) {
    w.身体样式 = eng::Ref<eng::Object>(节);
    w.尾巴样式 = eng::Ref<eng::Object>(尾);
  });
  ASSERT_TRUE(k.尾巴);
  EXPECT_EQ(k.尾巴->get<机型_虫王身体移动>()->上级.get(), 车);
  玩家状态::能量 = 1000;
  app.run_seconds(8.1);  // two charges
  按(eng::Key::Space);
  app.run_seconds(1.05);
  按(eng::Key::Space);
  ASSERT_EQ(k.身体组.size(), 2u);
  // The chain after two uses runs vehicle, first segment, second segment, tail, so each use has to
  // re-link the tail to the newest segment.
  EXPECT_EQ(k.身体组[0]->get<机型_虫王身体移动>()->上级.get(), 车);
  EXPECT_EQ(k.身体组[1]->get<机型_虫王身体移动>()->上级.get(), k.身体组[0].get());
  EXPECT_EQ(k.尾巴->get<机型_虫王身体移动>()->上级.get(), k.身体组[1].get());
  EXPECT_EQ(k.尾巴->parent()->name, "虫王身体列表");
}

TEST(虫王身体速度, TheSegmentCatchesUpFasterTheFurtherBehind) {
  机型_虫王身体移动 m;
  m.保持距离 = 1;
  EXPECT_FLOAT_EQ(m.速度系数(0.9f), 1);
  // The factor is not the plain ratio: 1.8 times the kept distance gives 2, and 0.9 still gives 1.
  EXPECT_FLOAT_EQ(m.速度系数(1.8f), 2);
  // A kept distance of zero yields the normal factor 1 instead of a division by zero.
  m.保持距离 = 0;
  EXPECT_FLOAT_EQ(m.速度系数(3), 1);
}

}  // namespace
