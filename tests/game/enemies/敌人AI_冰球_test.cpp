// The ice ball: how it chooses its attacks by size, the brood it leaves when
// killed, and the group attack that gathers its kin (never itself) and lets
// them go again.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/消息.h"
#include "game/enemies/敌人AI_冰球.h"
#include "game/enemies/敌人属性.h"
#include "../core/游戏测试夹具.h"

namespace {

using 状态 = 敌人AI_冰球::状态类型;

class 后代标记 : public eng::Comp<后代标记> {};

constexpr const char* k后代 = "测试/冰球后代";

struct 冰球测试 : 游戏测试 {
  eng::Object* 玩家 = nullptr;
  eng::Object* 组 = nullptr;
  int 原困难等级 = 玩家状态::困难等级;

  void TearDown() override { 玩家状态::困难等级 = 原困难等级; }
  void SetUp() override {
    if (!eng::template_defined(k后代))
      eng::define_template(k后代, [](eng::Builder& b) {
        b.root().add<后代标记>();
        b.root().add<eng::Body>();
      });
    e.create("游戏系统").add<生物列表>();
    组 = &e.create("敌人组");
    玩家 = &创建玩家({0, 20, 0});
    玩家状态::困难等级 = 0;  // after the player state's own reset
  }

  /// Its volume is a trigger, so that gathered kin are not pushed apart by solid contact.
  敌人AI_冰球& 冰球(eng::Vec3 位置, float 体型 = 0, float 最大体型 = 2, const char* 名 = "冰球") {
    eng::Object& o = 创建(名, "敌人", 位置);
    o.add<eng::Body>()->drag = 2;
    o.add<eng::Volume>(eng::Volume::circle(0.5f, true));
    o.add<敌人属性>()->生命 = 100;
    auto* ai = o.add<敌人AI_冰球>();
    ai->体型 = 体型;
    ai->最大体型 = 最大体型;
    ai->召唤物 = eng::load(k后代)->ref();
    return *ai;
  }

  /// Lets the ball run without its own attacks, so a test can start one by hand.
  static void 停下(敌人AI_冰球& ai) {
    ai.stop_all_routines();
    ai.攻击过程 = true;
  }

  std::vector<eng::Object*> 后代() const {
    std::vector<eng::Object*> out;
    for (const auto& r : 组->children())
      if (eng::Object* o = r.get(); o && o->get<后代标记>()) out.push_back(o);
    return out;
  }

  static void 击杀(eng::Object& o) {
    auto hit = std::make_shared<伤害参数类>(999999, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player);
    eng::send(&o, 消息::生命变化, hit);
  }
};

TEST_F(冰球测试, ABallOfSizeZeroOnlyEverCharges) {
  for (uint64_t seed : {1u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    e.random().reseed(seed);
    敌人AI_冰球& ai = 冰球({static_cast<float>(seed) * 100, 0, 0});
    玩家->set_position(ai.object().position() + eng::Vec3{0, 10, 0});
    int 冲撞帧 = 0;
    // Under 5 s: it has not grown yet.
    for (int i = 0; i < 240; ++i) {
      app.run_frames(1);
      EXPECT_NE(ai.状态(), 状态::自爆增生);
      EXPECT_NE(ai.状态(), 状态::集体攻击);
      if (ai.状态() == 状态::横冲直撞) ++冲撞帧;
    }
    EXPECT_GT(冲撞帧, 100);
    eng::destroy(&ai.object());
    app.run_frames(1);
  }
}

TEST_F(冰球测试, BurstThresholdFollowsTheSize) {
  struct Case {
    float r, 体型, 最大体型;
    bool 自爆;
  };
  // r is drawn from [0, 最大体型 × 1.3]; at 体型 = 最大体型 = 2 the burst takes r < 1.4 of 2.6.
  const Case cases[] = {
      {0, 0, 2, false}, {0, 0.6f, 2, false}, {0, 0.7f, 2, true},  {0, 2, 2, true},
      {1.39f, 2, 2, true}, {1.4f, 2, 2, false}, {2.6f, 2, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.体型 << "/" << c.最大体型);
    EXPECT_EQ(敌人AI_冰球::选择自爆增生(c.r, c.体型, c.最大体型), c.自爆);
  }
  EXPECT_FALSE(敌人AI_冰球::可集体攻击(0.4f, 2));
  EXPECT_TRUE(敌人AI_冰球::可集体攻击(0.5f, 2));
}

TEST_F(冰球测试, FullSizeBallsBurstAboutFourteenTimesInTwentySix) {
  // Many full-size balls choose on the same frame; far apart, so none has kin near it.
  std::vector<敌人AI_冰球*> 球;
  for (int i = 0; i < 400; ++i) 球.push_back(&冰球({static_cast<float>(i % 20) * 20, static_cast<float>(i / 20) * 20, 0}, 2, 2));
  app.run_frames(1);
  int 自爆 = 0, 冲撞 = 0;
  for (敌人AI_冰球* ai : 球) {
    if (ai->状态() == 状态::自爆增生) ++自爆;
    if (ai->状态() == 状态::横冲直撞) ++冲撞;
  }
  EXPECT_NEAR(自爆 / 400.0, 1.4 / 2.6, 0.08);
  // The rest charge, but for the 1-in-20 group attacks that found no kin and ended at once.
  EXPECT_NEAR(冲撞 / 400.0, (1.2 / 2.6) * 0.95, 0.08);
}

TEST_F(冰球测试, AKilledBallLeavesOffspringByItsSizeSpacedEvenly) {
  struct Case {
    float 体型;
    std::vector<float> 角度;
  };
  const Case cases[] = {
      {0.8f, {}},           // ratio 0.4
      {1.0f, {}},           // ratio 0.5
      {1.2f, {0}},          // ratio 0.6
      {1.6f, {0, 180}},     // ratio 0.8
      {2.0f, {0, 120, 240}},  // ratio 1.0
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.体型);
    x += 50;
    敌人AI_冰球& ai = 冰球({x, 0, 0}, c.体型, 2, "冰球甲");
    app.run_frames(1);
    停下(ai);
    const float 死处 = ai.object().position().x;
    击杀(ai.object());
    const std::vector<eng::Object*> 子 = 后代();
    ASSERT_EQ(子.size(), c.角度.size());
    for (size_t i = 0; i < 子.size(); ++i) {
      EXPECT_NEAR(子[i]->angle(), c.角度[i], 1e-3);
      EXPECT_EQ(子[i]->name, "冰球甲");
      EXPECT_NEAR(子[i]->position().x, 死处, 1e-4);
      const eng::Vec2 v = 子[i]->get<eng::Body>()->velocity;
      const eng::Vec2 期望 = eng::up_of(c.角度[i]) * 3;
      EXPECT_NEAR(v.x, 期望.x, 1e-4);
      EXPECT_NEAR(v.y, 期望.y, 1e-4);
    }
    app.run_frames(1);
    for (eng::Object* o : 后代()) eng::destroy(o);
    app.run_frames(1);
  }
}

TEST_F(冰球测试, ABurstReplacesTheBallWithItsBroodOnce) {
  敌人AI_冰球& ai = 冰球({0, 0, 0}, 1, 2);
  eng::Object& o = ai.object();
  eng::Ref<eng::Object> 球 = o.ref();  // the ball is gone after its burst
  app.run_frames(1);
  停下(ai);
  ai.start(ai.自爆增生());
  EXPECT_FALSE(ai.自动修改大小);
  app.run_seconds(4.9);
  EXPECT_TRUE(后代().empty());
  EXPECT_GT(o.local_scale().x, 2.5f);  // swelling toward (1 + 1) × 1.5
  // Killed in its last moment, the ball still splits only once.
  app.run_seconds(0.15);
  const size_t 数量 = 后代().size();
  EXPECT_EQ(数量, 6u);  // trunc(1 × 4) + 2
  if (球) 击杀(*球.get());
  app.run_frames(2);
  EXPECT_FALSE(球);
  EXPECT_EQ(后代().size(), 数量);
}

TEST_F(冰球测试, AGroupAttackWithoutKinEndsAtOnceAndChoosesAgainNextFrame) {
  // Two volumes of its own still make one object: no kin.
  敌人AI_冰球& ai = 冰球({0, 0, 0}, 1, 2);
  ai.object().add<eng::Volume>(eng::Volume::circle(0.8f, true));
  冰球({30, 0, 0}, 1, 2);  // kin, but out of reach
  app.run_frames(1);
  停下(ai);
  ai.start(ai.集体攻击());
  EXPECT_FALSE(ai.攻击过程);
  EXPECT_TRUE(ai.自动修改大小);
  EXPECT_EQ(ai.状态(), 状态::空闲);
  app.run_frames(1);
  EXPECT_TRUE(ai.攻击过程);
  EXPECT_NE(ai.状态(), 状态::空闲);
}

TEST_F(冰球测试, AGroupAttackCarriesItsKinButNeverItself) {
  敌人AI_冰球& ai = 冰球({0, 0, 0}, 1, 2);
  ai.object().set_parent(组);
  敌人AI_冰球& 甲 = 冰球({2, 0, 0}, 1, 2);
  // One kin with two volumes is one member.
  敌人AI_冰球& 乙 = 冰球({0, 3, 0}, 1, 2);
  乙.object().add<eng::Volume>(eng::Volume::circle(0.8f, true));
  敌人AI_冰球& 远 = 冰球({20, 0, 0}, 1, 2);
  敌人AI_冰球& 异 = 冰球({-2, 0, 0}, 1, 2, "别的球");
  app.run_frames(1);
  for (敌人AI_冰球* b : {&ai, &甲, &乙, &远, &异}) 停下(*b);
  甲.攻击过程 = 乙.攻击过程 = false;
  eng::Object& self = ai.object();

  ai.start(ai.集体攻击());
  EXPECT_EQ(ai.状态(), 状态::集体攻击);
  EXPECT_TRUE(ai.enabled());
  EXPECT_EQ(self.parent(), 组);
  EXPECT_EQ(甲.object().parent(), &self);
  EXPECT_EQ(乙.object().parent(), &self);
  EXPECT_FALSE(甲.enabled());
  EXPECT_FALSE(乙.enabled());
  EXPECT_EQ(远.object().parent(), nullptr);
  EXPECT_EQ(异.object().parent(), nullptr);
  EXPECT_EQ(self.child_count(), 2u);

  // Pulled in, then carried toward the player.
  const float 起始距离 = eng::distance(甲.object().position2(), self.position2());
  app.run_seconds(1.9);
  EXPECT_LT(eng::distance(甲.object().position2(), self.position2()), 起始距离 * 0.1f);
  EXPECT_GT(self.local_scale().x, 2.5f);
  app.run_seconds(3.5);
  EXPECT_GT(self.position().y, 1.0f);

  // Flung at the player; the ball itself gets no push.
  app.run_seconds(0.25);
  const eng::Vec2 v = 甲.object().get<eng::Body>()->velocity;
  EXPECT_GT(v.length(), 1.0f);
  EXPECT_GT(v.y, 0.0f);
  EXPECT_LT(self.get<eng::Body>()->velocity.length(), 0.5f);

  // Let go and back to their own behaviour under the enemy group.
  app.run_seconds(0.6);
  EXPECT_EQ(甲.object().parent(), 组);
  EXPECT_EQ(乙.object().parent(), 组);
  EXPECT_TRUE(甲.enabled());
  EXPECT_TRUE(乙.enabled());
  EXPECT_EQ(self.parent(), 组);
  EXPECT_TRUE(ai.攻击过程);
  app.run_seconds(3.2);
  EXPECT_FALSE(ai.攻击过程 && ai.状态() == 状态::集体攻击);
}

TEST_F(冰球测试, KinAlreadyInAGatheringAreLeftToIt) {
  敌人AI_冰球& 甲 = 冰球({0, 0, 0}, 1, 2);
  敌人AI_冰球& 乙 = 冰球({2, 0, 0}, 1, 2);
  敌人AI_冰球& 丙 = 冰球({1, 2, 0}, 1, 2);
  app.run_frames(1);
  for (敌人AI_冰球* b : {&甲, &乙, &丙}) 停下(*b);
  丙.攻击过程 = false;
  丙.set_enabled(false);  // stands aside for now
  甲.start(甲.集体攻击());
  ASSERT_EQ(乙.object().parent(), &甲.object());
  // The third finds one ball gathering and one held: nothing for itself.
  丙.set_enabled(true);
  丙.攻击过程 = true;
  丙.start(丙.集体攻击());
  EXPECT_FALSE(丙.攻击过程);
  EXPECT_EQ(甲.object().parent(), nullptr);
  EXPECT_EQ(乙.object().parent(), &甲.object());
}

TEST_F(冰球测试, KinRidingAlongAreLetGoWhenTheBallIsKilled) {
  敌人AI_冰球& ai = 冰球({0, 0, 0}, 0.4f, 2);
  敌人AI_冰球& 甲 = 冰球({2, 0, 0}, 0.4f, 2);
  app.run_frames(1);
  停下(ai);
  停下(甲);
  ai.start(ai.集体攻击());
  ASSERT_EQ(甲.object().parent(), &ai.object());
  app.run_seconds(1);
  eng::Ref<敌人AI_冰球> 成员(&甲);
  击杀(ai.object());
  app.run_frames(2);
  ASSERT_TRUE(成员);
  EXPECT_EQ(甲.object().parent(), 组);
  EXPECT_TRUE(甲.enabled());
}

TEST_F(冰球测试, ItGrowsAndHealsEveryFiveSeconds) {
  敌人AI_冰球& ai = 冰球({0, 0, 0}, 0, 2);
  敌人属性* a = ai.object().get<敌人属性>();
  app.run_frames(1);
  停下(ai);
  app.run_seconds(4.9);
  EXPECT_FLOAT_EQ(ai.体型, 0);
  EXPECT_EQ(a->生命, 100);
  app.run_seconds(0.2);
  EXPECT_FLOAT_EQ(ai.体型, 0.1f);
  EXPECT_EQ(a->生命, 110);
  app.run_seconds(5);
  EXPECT_EQ(a->生命, 121);  // + trunc(110 × 0.1)
}

TEST_F(冰球测试, AChargeHeadsForAPointBeyondItselfTowardTheTarget) {
  敌人AI_冰球& ai = 冰球({0, 0, 0}, 0, 2);
  app.run_frames(1);
  // Size 0 scatters nothing: the point is 攻击长度 toward the player.
  EXPECT_NEAR(ai.pos.x, 0, 1e-4);
  EXPECT_NEAR(ai.pos.y, 3, 1e-4);
  app.run_seconds(0.4);
  EXPECT_GT(ai.object().position().y, 2.0f);
  EXPECT_NEAR(ai.object().angle(), 0, 1e-3);
}

}  // namespace
