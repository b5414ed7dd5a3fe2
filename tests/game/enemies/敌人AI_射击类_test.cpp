// The shooting and summoning enemy behaviours: the base's removal far from
// the player; the plane that fires only in range and flies straight; the
// second plane's emitters; the tank's chase, strafe and back-off with the
// move speed squared; the caster's summons and spacing; the tracking ball's
// explosion on touch; and targets standing at the origin.
#include <memory>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/enemies/敌人AI_坦克.h"
#include "game/enemies/敌人AI_投射手.h"
#include "game/enemies/敌人AI_跟踪球.h"
#include "game/enemies/敌人AI_飞机.h"
#include "game/enemies/敌人AI_飞机_02.h"
#include "game/enemies/敌人属性.h"

namespace {

/// A projectile as it received its record.
struct 弹 {
  double 时刻 = 0;
  float 角度 = 0;
  std::string 标签;
  std::shared_ptr<伤害参数类> 记录;
};
// The shots and death messages go to globals because the objects that send them are created inside
// the code under test, or are gone by the time a test looks. The fixture empties both lists before
// and after a test, so counts start from zero.
std::vector<弹> g_弹;
std::vector<std::string> g_消息;

class 记录子弹 : public eng::Comp<记录子弹> {
 public:
  static void messages(eng::MessageTable& t) { t.on<&记录子弹::设置子弹伤害>(消息::设置子弹伤害); }
  void 设置子弹伤害(std::shared_ptr<伤害参数类> r) {
    // Angle and tag are read at the moment the record arrives, so the checks on them hold only if
    // the shooter has turned and tagged the projectile before sending it.
    g_弹.push_back({eng::time().now(), object().angle(), object().tag(), std::move(r)});
  }
};

/// Logs the death messages and counts "攻击".
class 消息记录 : public eng::Comp<消息记录> {
 public:
  int 攻击次数 = 0;
  static void messages(eng::MessageTable& t) {
    t.on<&消息记录::掉落>(消息::掉落);
    t.on<&消息记录::敌人死亡>(消息::敌人死亡);
    t.on<&消息记录::攻击>(消息::攻击);
  }
  void 掉落() { g_消息.push_back("掉落:" + object().name); }
  void 敌人死亡() { g_消息.push_back("敌人死亡:" + object().name); }
  void 攻击() { ++攻击次数; }
};

/// Logs the names of the objects that touch its object's trigger volume.
class 接触记录 : public eng::Comp<接触记录> {
 public:
  std::vector<std::string> 接触;
  void on_trigger_enter(eng::Volume&, eng::Volume& other) override { 接触.push_back(other.object().name); }
};

/// The base alone.
class 基础敌人 : public eng::Comp<基础敌人, 敌人AI_基础> {
 public:
  // The class adds nothing but this call, so what the far-enemy test sees is the base's own
  // behaviour.
  void on_first_run() override { 初始化(); }
};

constexpr const char* k弹 = "测试/射击类/弹";
constexpr const char* k召唤 = "测试/射击类/召唤物";

struct 射击类测试 : 游戏测试 {
  // Read while the fixture is being constructed, before a test can change the static mode;
  // TearDown puts it back so the mode does not leak into later tests.
  游戏模式 原模式 = 游戏设置::游戏模式;
  eng::Object* 玩家 = nullptr;

  void SetUp() override {
    g_弹.clear();
    g_消息.clear();
    eng::define_template(k弹, [](eng::Builder& b) { b.root().add<记录子弹>(); });
    eng::define_template(k召唤, [](eng::Builder& b) { b.root().set_tag("敌人"); });
    eng::Object& sys = e.create("游戏系统");
    sys.add<触发事件>();
    sys.add<生物列表>();
    玩家 = &创建玩家();
    玩家状态::困难等级 = 0;  // move speeds as given (the player's start sets level 1)
  }
  void TearDown() override {
    游戏设置::游戏模式 = 原模式;
    g_弹.clear();
    g_消息.clear();
  }

  /// An enemy object with attributes (move speed 移速) and the message log.
  eng::Object& 敌人(const char* name, eng::Vec3 pos, float 移速 = 1, float angle = 0) {
    eng::Object& o = 创建(name, "敌人", pos);
    o.set_angle(angle);
    o.add<消息记录>();
    auto* a = o.add<敌人属性>();
    a->基础移速 = 移速;
    return o;
  }
  // Steps whole frames until the clock reaches the absolute time t, and does nothing if t has
  // passed. The 1e-9 margin keeps rounding in the summed frame times from costing an extra frame.
  void 运行到(double t) {
    while (e.time().now() < t - 1e-9) app.run_frames(1);
  }
  static int 弹数() { return static_cast<int>(g_弹.size()); }
};

// ---- base ----

TEST_F(射击类测试, FarEnemiesAreRemovedWithoutADeathExceptInDefenceMode) {
  struct Case {
    游戏模式 mode;
    float x;
    bool kept;
  };
  // The player stands at the origin, so x is the distance. The pairs bracket the limit: between 49
  // and 51 in adventure mode, between 1000 and 1050 in defence mode.
  const Case cases[] = {{游戏模式::冒险模式, 49, true},
                        {游戏模式::冒险模式, 51, false},
                        {游戏模式::无尽模式, 51, false},
                        {游戏模式::防御模式, 1000, true},
                        {游戏模式::防御模式, 1050, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at " << c.x);
    游戏设置::游戏模式 = c.mode;
    g_消息.clear();
    eng::Object& o = 敌人("远敌", {c.x, 0, 0});
    o.add<基础敌人>();
    // The reference turns empty once the object is destroyed, so it can be tested after a removal
    // where a plain pointer could not.
    eng::Ref<eng::Object> r = o.ref();
    运行到(e.time().now() + 4.9);
    ASSERT_TRUE(r) << "the first check comes after 5 s";
    运行到(e.time().now() + 0.3);
    EXPECT_EQ(static_cast<bool>(r), c.kept);
    EXPECT_TRUE(g_消息.empty()) << "a removal is no death";
    // A survivor is cleared away, and the frame after it lets the destruction finish before the
    // next case starts.
    if (r) e.destroy(r.get());
    app.run_frames(1);
  }
}

// ---- plane ----

struct 飞机测试 : 射击类测试 {
  敌人AI_飞机* 飞机(eng::Vec3 pos, float 攻击距离, float 移动速度 = 0) {
    eng::Object& o = 敌人("飞机", pos);
    eng::Object& 炮口 = e.create("炮口", &o);
    auto* ai = o.add<敌人AI_飞机>();
    ai->发射器 = 炮口.ref();
    ai->子弹 = eng::load(k弹);
    ai->伤害 = 7;
    ai->射击间隔 = 0.1f;
    ai->弹幕数 = 3;
    ai->攻击间隔 = 1;
    ai->攻击距离 = 攻击距离;
    ai->移动速度 = 移动速度;
    ai->过远自动销毁 = 0;
    return ai;
  }
};

TEST_F(飞机测试, StopsFiringAfterItsBurstOutOfRangeAndResumesInRange) {
  // The plane stands 3 from the player, inside its range of 5. The loop stops at the first shot,
  // leaving two of the burst's three to come, and its 2 s cap makes a plane that does not fire
  // fail the check rather than hang the test.
  敌人AI_飞机* ai = 飞机({0, 3, 0}, 5);
  while (弹数() == 0 && e.time().now() < 2) app.run_frames(1);
  ASSERT_EQ(弹数(), 1) << "in range it fires";
  玩家->set_position({0, 20, 0});  // 17 away
  // Four seconds cover several attack intervals of 1 s, so a new burst would push the count past
  // 3.
  运行到(e.time().now() + 4);
  EXPECT_EQ(弹数(), 3) << "the burst under way ends, no new one starts";
  EXPECT_FALSE(ai->连射->持续);
  EXPECT_FLOAT_EQ(ai->距离, 17);
  玩家->set_position({2, 3, 0});
  运行到(e.time().now() + 1.5);
  EXPECT_GE(弹数(), 4) << "back in range it fires again";
  for (const 弹& b : g_弹) {
    EXPECT_EQ(b.标签, "敌人子弹");
    ASSERT_TRUE(b.记录);
    EXPECT_EQ(b.记录->伤害, 7);
    EXPECT_EQ(b.记录->阵营, 阵营::敌人);
    EXPECT_EQ(b.记录->发起.get(), &ai->object());
    EXPECT_EQ(b.记录->目标.get(), nullptr);
  }
  // Angle 0 points up and angles grow anticlockwise, so right is 270. The newest shot is used
  // because the first ones left while the player was below.
  EXPECT_FLOAT_EQ(g_弹.back().角度, 270) << "the emitter faces the target to the right";
}

TEST_F(飞机测试, KeepsTheHeadingItAppearedWithAndFliesStraight) {
  玩家->set_position({0, 10, 0});
  敌人AI_飞机* ai = 飞机({-10, 10, 0}, 2, 2);
  // The heading is taken on this first frame, so the player may move away only after it.
  app.run_frames(1);
  eng::Object& o = ai->object();
  EXPECT_FLOAT_EQ(o.angle(), 270) << "faces the player at start";
  const eng::Vec3 start = o.position();
  玩家->set_position({0, -30, 0});
  运行到(e.time().now() + 1);
  EXPECT_FLOAT_EQ(o.angle(), 270) << "the body never turns";
  // Speed 2 for 1 s gives 2 units; the tolerance of 0.05 leaves room for one frame of 0.02 s,
  // which is 0.04.
  EXPECT_NEAR(o.position().x - start.x, 2, 0.05f);
  EXPECT_NEAR(o.position().y, start.y, 1e-4f);
  EXPECT_NE(ai->发射器->angle(), 270) << "only the emitter follows the target";
}

// ---- second plane ----

struct 飞机02测试 : 射击类测试 {
  std::vector<消息记录*> 炮;
  // The plane is handed just the parent of the emitters and fills its own list from the children.
  // Every call refills 炮, so a test that needs an earlier plane's emitters must copy the list
  // first.
  敌人AI_飞机_02* 飞机(eng::Vec3 pos, float 移速) {
    eng::Object& o = 敌人("飞机_02", pos, 移速);
    eng::Object& 组 = e.create("发射器组", &o);
    炮.clear();
    for (const char* n : {"炮1", "炮2", "炮3"}) 炮.push_back(e.create(n, &组).add<消息记录>());
    auto* ai = o.add<敌人AI_飞机_02>();
    ai->发射器组_父物体 = 组.ref();
    ai->过远自动销毁 = 0;
    return ai;
  }
};

TEST_F(飞机02测试, FiresAllLiveEmittersEvery3sOnlyWithinRange) {
  敌人AI_飞机_02* 远 = 飞机({6, 0, 0}, 0);
  const std::vector<消息记录*> 远炮 = 炮;
  运行到(7);
  EXPECT_EQ(远->发射器组.size(), 3u);
  for (消息记录* g : 远炮) EXPECT_EQ(g->攻击次数, 0) << "6 away with range 5: no attack";
  e.destroy(&远->object());
  app.run_frames(1);

  const double t0 = e.time().now();
  敌人AI_飞机_02* 近 = 飞机({4, 0, 0}, 0);
  运行到(t0 + 0.1);
  for (消息记录* g : 炮) EXPECT_EQ(g->攻击次数, 1) << "the first attack comes at once";
  // After this the middle pointer in 炮 is dead, so the checks below read entries 0 and 2 alone.
  e.destroy(&炮[1]->object());
  运行到(t0 + 3.1);
  EXPECT_EQ(炮[0]->攻击次数, 2);
  EXPECT_EQ(炮[2]->攻击次数, 2);
  EXPECT_EQ(近->发射器组.size(), 2u) << "the destroyed emitter is dropped";
  运行到(t0 + 6.1);
  EXPECT_EQ(炮[0]->攻击次数, 3);
  EXPECT_EQ(炮[2]->攻击次数, 3);
}

// A target at the origin has the coordinates of an empty vector, so the flag, not the value, must
// tell whether there is a point to go to.
TEST_F(飞机02测试, ChasesATargetStandingAtTheOrigin) {
  敌人AI_飞机_02* ai = 飞机({10, 0, 0}, 1);
  运行到(2);
  EXPECT_TRUE(ai->有目标坐标);
  EXPECT_EQ(ai->目标坐标, eng::Vec3{});
  EXPECT_LT(ai->object().position().x, 9.5f) << "the origin is a point to close in on";
}

// ---- tank ----

struct 坦克测试 : 射击类测试 {
  敌人AI_坦克* 坦克(eng::Vec3 pos, float 移速, float angle = 0, float 攻击距离 = 2) {
    eng::Object& o = 敌人("坦克", pos, 移速, angle);
    auto* ai = o.add<敌人AI_坦克>();
    ai->子弹 = eng::load(k弹);
    ai->攻击距离 = 攻击距离;
    ai->移动速度 = 2;
    ai->攻击间隔 = 1;
    ai->过远自动销毁 = 0;
    return ai;
  }
};

TEST_F(坦克测试, BacksOffInsideFourTenthsOfItsRangeWithTheMoveSpeedSquared) {
  // Both face the player at the origin, 0.5 away (inside 0.4 × 2).
  敌人AI_坦克* 慢 = 坦克({0, 0.5f, 0}, 1, 180);
  敌人AI_坦克* 快 = 坦克({0, -0.5f, 0}, 1.2f, 0);
  // The first frame is left out of the measurement, which then covers five frames of steady
  // movement.
  app.run_frames(1);
  const float y慢 = 慢->object().position().y, y快 = 快->object().position().y;
  app.run_frames(5);
  const float d慢 = 慢->object().position().y - y慢;
  const float d快 = y快 - 快->object().position().y;
  EXPECT_GT(d慢, 0) << "away from the player";
  // Five frames of 0.02 s at speed 2 and a back-off factor of 0.15 give 0.03.
  EXPECT_NEAR(d慢, 5 * 0.02f * 2 * 0.15f, 1e-5f);
  // A move speed of 1.2 counted twice gives 1.2 × 1.2 = 1.44; counted once the ratio would be 1.2.
  EXPECT_NEAR(d快 / d慢, 1.44f, 1e-3f);
  EXPECT_FALSE(慢->有目标坐标);
}

TEST_F(坦克测试, StrafesInRangeWithTheMoveSpeedSquared) {
  // At 1.5 the tanks are inside the range of 2 but outside the back-off distance of 0.8, so they
  // move sideways.
  敌人AI_坦克* 慢 = 坦克({0, 1.5f, 0}, 1, 180);
  敌人AI_坦克* 快 = 坦克({0, -1.5f, 0}, 1.2f, 0);
  app.run_frames(1);
  const float x慢 = 慢->object().position().x, x快 = 快->object().position().x;
  app.run_frames(5);
  const float d慢 = x慢 - 慢->object().position().x;  // facing down, its right is −x
  const float d快 = 快->object().position().x - x快;
  EXPECT_NEAR(d慢, 5 * 0.02f * 2 * 0.1f, 1e-5f);
  EXPECT_NEAR(d快 / d慢, 1.44f, 1e-3f);
}

TEST_F(坦克测试, ChasesATargetAtTheOriginAndFiresOneBurstInRange) {
  敌人AI_坦克* ai = 坦克({10, 0, 0}, 1, 0, 4);
  app.run_frames(1);
  EXPECT_TRUE(ai->有目标坐标);
  EXPECT_EQ(ai->目标坐标, eng::Vec3{});
  EXPECT_NEAR(ai->object().angle(), 90, 1e-3f) << "faces the point at once";
  运行到(1);
  EXPECT_LT(ai->object().position().x, 9.5f);
  EXPECT_EQ(弹数(), 0) << "out of range it does not fire";
  ai->object().set_position({3, 0, 0});
  // Called by hand so that the point is dropped at once: 3 is within the range of 4.
  ai->获取坐标();
  EXPECT_FALSE(ai->有目标坐标);
  const int before = 弹数();
  运行到(e.time().now() + 1.0);
  ASSERT_EQ(弹数() - before, 1) << "one burst of one shot per attack";
  EXPECT_EQ(g_弹.back().记录->发起.get(), &ai->object());
  // The tank's record names the tank itself as target, while the plane's leaves the target empty.
  EXPECT_EQ(g_弹.back().记录->目标.get(), &ai->object());
  EXPECT_EQ(g_弹.back().标签, "敌人子弹");
}

// ---- caster ----

TEST_F(射击类测试, CasterSummonsOnItsFirstFrameAndAfterEachCoolDown) {
  eng::Object& 组 = e.create("敌人组");
  eng::Object& o = 敌人("投射手", {20, 0, 0});
  auto* ai = o.add<敌人AI_投射手>();
  ai->召唤 = eng::load(k召唤);
  ai->冷却时间 = 2;
  ai->过远自动销毁 = 0;
  app.run_frames(1);
  ASSERT_EQ(组.child_count(), 1u) << "the first summon on the first frame";
  // The copy appears where the caster stands and keeps angle 0, although the caster has already
  // begun to turn.
  EXPECT_EQ(组.child(0)->position(), (eng::Vec3{20, 0, 0}));
  EXPECT_FLOAT_EQ(组.child(0)->angle(), 0);
  EXPECT_FALSE(ai->攻击中);
  // One frame of 0.02 s at 180 degrees a second is 3.6 degrees of the 90 it needs to face the
  // player.
  EXPECT_NEAR(o.angle(), 180 * 0.02f, 1e-3f) << "180 degrees a second";
  运行到(1.9);
  EXPECT_EQ(组.child_count(), 1u);
  EXPECT_NEAR(o.position().x, 8, 0.05f) << "keeps 8 from the player during the cool-down";
  运行到(2.1);
  EXPECT_EQ(组.child_count(), 2u) << "again after the cool-down";
}

// ---- tracking ball ----

TEST_F(射击类测试, TrackingBallSetsOffItsEffectOnTouchAndGoesWithoutADeath) {
  玩家->add<eng::Body>();
  玩家->add<eng::Volume>(eng::Volume::circle(0.5f));
  // The bystander sits 1 below the ball, beyond the summed radii of 0.8, so they start apart. The
  // ball's straight path to the player passes about 0.45 from its centre, so they must touch on
  // the way.
  eng::Object& 旁人 = 创建("旁人", "敌人", {1.5f, 2, 0});
  旁人.add<eng::Body>()->kinematic = true;
  旁人.add<eng::Volume>(eng::Volume::circle(0.5f));

  eng::Object& o = 敌人("跟踪球", {1.5f, 3, 0}, 3);
  o.add<eng::Body>()->kinematic = true;
  o.add<eng::Volume>(eng::Volume::circle(0.3f, true));
  eng::Object& fx = e.create("死亡特效", &o);
  fx.set_active(false);
  auto* ai = o.add<敌人AI_跟踪球>();
  ai->过远自动销毁 = 0;
  auto* 接触 = o.add<接触记录>();
  eng::Ref<eng::Object> ball = o.ref();
  app.run_frames(1);
  // The player lies 1.5 to the left and 3 below; atan(1.5 / 3) is 26.565 degrees, taken off the
  // 180 that points straight down.
  EXPECT_NEAR(o.angle(), 180 - 26.565f, 0.01f) << "faces the player";
  运行到(0.5);
  ASSERT_TRUE(ball);
  EXPECT_EQ(接触->接触, std::vector<std::string>{"旁人"});
  EXPECT_FALSE(ai->已引爆()) << "an object of another tag does not set it off";
  while (!ai->已引爆() && e.time().now() < 3) app.run_frames(1);
  ASSERT_TRUE(ai->已引爆());
  EXPECT_TRUE(fx.active_self());
  // Being detached, the effect is not destroyed along with the ball.
  EXPECT_EQ(fx.parent(), nullptr) << "the effect stays behind";
  // The two waits, 0.08 s and then 0.14 s in all, bracket the delay of 0.1 s.
  运行到(e.time().now() + 0.08);
  EXPECT_TRUE(ball) << "the ball goes 0.1 s later";
  运行到(e.time().now() + 0.06);
  EXPECT_FALSE(ball);
  EXPECT_TRUE(g_消息.empty()) << "no drop, no death";
  EXPECT_EQ(玩家状态::本局击杀, 0);
}

}  // namespace
