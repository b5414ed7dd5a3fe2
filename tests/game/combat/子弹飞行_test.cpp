// The three flights: straight with acceleration, thrust with drag, homing.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/physics.h"
#include "game/combat/子弹飞行_推力.h"
#include "game/combat/子弹飞行_直线.h"
#include "game/combat/子弹飞行_追踪.h"
#include "game/core/消息.h"
#include "../core/游戏测试夹具.h"

namespace {

// Drives the three flight components frame by frame at 0.02 s and compares position, speed,
// heading and target with values worked out by hand. The fixture builds each bullet inactive, the
// test sets its fields, and activation then starts the flight. A homing bullet also needs a damage
// record sent by message, since the record's camp decides what it looks for. Angles are in
// degrees: 0 is up, 90 left, 180 down and -90 right.
std::shared_ptr<伤害参数类> 记录(阵营 c) {
  return std::make_shared<伤害参数类>(10, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, c);
}

struct 飞行测试 : 游戏测试 {
  生物列表* lists = nullptr;
  // The list must exist before 生物() is called, because that helper registers each creature in it.
  void SetUp() override { lists = e.create("生物列表").add<生物列表>(); }

  template <class F>
  F* 子弹(eng::Vec3 pos, float angle) {
    eng::Object& o = e.create("子弹");
    // Kept inactive so that the test can still change the fields; activation reads them, as the
    // launch speeds checked straight afterwards show.
    o.set_active(false);
    o.set_position(pos);
    o.set_angle(angle);
    auto* f = o.add<F>();
    f->生命周期 = {100, 100};
    // Bullets start on the same spot and may pass through creatures, so collisions are off to
    // leave the motion undisturbed.
    f->碰撞 = 子弹飞行基础::碰撞类型::非碰撞;
    return f;
  }
  eng::Object& 生物(const char* tag, eng::Vec3 pos) {
    eng::Object& t = 创建("生物", tag, pos);
    lists->添加生物(&t);
    return t;
  }
};

}  // namespace

TEST_F(飞行测试, StraightFlightAcceleratesUntilTheMaximum) {
  auto* f = 子弹<子弹飞行>({0, 0, 0}, 90);  // heading left
  f->速度 = 5;
  f->加速度 = 10;
  f->最大速度 = 8;
  f->object().set_active(true);
  EXPECT_EQ(f->当前速度, 5);
  float x = 0, v = 5;
  for (int k = 0; k < 30; ++k) {
    app.run_frames(1);
    // The position moves with the old speed before the speed grows: the first frame covers 5 ×
    // 0.02 = 0.1, and only then does the speed become 5.2.
    x -= v * 0.02f;
    if (v < 8) v += 10 * 0.02f;
    EXPECT_NEAR(f->object().position().x, x, 1e-3) << k;
    EXPECT_NEAR(f->当前速度, v, 1e-4) << k;
  }
  EXPECT_GE(f->当前速度, 8.0f);
  // The limit is tested before a step is added, not clamped afterwards, so rounding may carry the
  // speed past 8 by less than one step of 0.2.
  EXPECT_LT(f->当前速度, 8.2f);
}

TEST_F(飞行测试, ThrustFlightLaunchesOnceAndDragSlowsIt) {
  struct Case {
    float 阻力;
    float v1;  // speed after one step
  } cases[] = {{0, 4}, {5, 4 * (1 - 5 * 0.02f)}};
  for (const Case& c : cases) {
    auto* f = 子弹<子弹飞行_推力>({0, 0, 0}, 180);  // heading down
    // Equal ends leave the launch thrust a single possible value.
    f->推力范围 = {4, 4};
    f->阻力 = c.阻力;
    f->object().set_active(true);
    eng::Body* b = f->object().get<eng::Body>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->drag, c.阻力);
    EXPECT_NEAR(b->velocity.x, 0, 1e-5);
    EXPECT_NEAR(b->velocity.y, -4, 1e-5);
    app.run_frames(1);
    // Drag does not shorten the first step: both cases move 0.08, and with drag 5 the speed then
    // falls from 4 to 3.6.
    EXPECT_NEAR(f->object().position().y, -4 * 0.02f, 1e-5);
    EXPECT_NEAR(b->velocity.y, -c.v1, 1e-4);
  }
}

// Distances from the bullet are 1 for the building, 2 and 4 for the enemies, 2.5 for the ally and
// 3 for the player. An enemy record picks the ally although the building is nearer, so camp
// filters before distance decides.
TEST_F(飞行测试, HomingSearchesByTheRecordsCamp) {
  eng::Object& enemy = 生物("敌人", {2, 0, 0});
  eng::Object& player = 生物("Player", {0, 3, 0});
  eng::Object& ally = 生物("友方", {0, 2.5f, 0});
  eng::Object& building = 生物("建筑", {-1, 0, 0});
  生物("敌人", {4, 0, 0});
  struct Case {
    阵营 c;
    eng::Object* 目标;
  } cases[] = {{阵营::Player, &enemy}, {阵营::敌人, &ally}, {阵营::友方, &building}};
  for (const Case& c : cases) {
    auto* f = 子弹<子弹飞行_追踪>({0, 0, 0}, 0);
    f->object().set_active(true);
    eng::send(&f->object(), 消息::设置子弹伤害, 记录(c.c));
    // No frame has run since the record was sent, so the search happens inside the message itself.
    EXPECT_EQ(f->目标物体.get(), c.目标);
  }
  // Nothing inside the radius: the side's priority target, however far.
  lists->友方最优先 = player.ref();
  // The building stays at distance 1 and is still passed over. The player wins as the priority
  // target, not merely because 50 is less than 60.
  player.set_position({0, 50, 0});
  ally.set_position({0, 60, 0});
  auto* f = 子弹<子弹飞行_追踪>({0, 0, 0}, 0);
  f->object().set_active(true);
  eng::send(&f->object(), 消息::设置子弹伤害, 记录(阵营::敌人));
  EXPECT_EQ(f->目标物体.get(), &player);
}

TEST_F(飞行测试, HomingResearchesTurnsAndAcceleratesWithoutTargetItFliesStraight) {
  auto* f = 子弹<子弹飞行_追踪>({0, 0, 0}, 0);
  f->寻敌频率 = 1;
  f->初始速度 = 1;
  f->加速度 = 10;
  f->最大速度 = 2;
  f->object().set_active(true);
  eng::send(&f->object(), 消息::设置子弹伤害, 记录(阵营::Player));
  EXPECT_FALSE(f->目标物体);
  // The speed gains 0.2 per frame, so it goes from 1 to 2 in five frames and then holds.
  app.run_frames(11);  // first run, then 10 frames straight up
  EXPECT_NEAR(f->object().position().x, 0, 1e-5);
  EXPECT_NEAR(f->移动速度, 2, 1e-5);
  eng::Object& enemy = 生物("敌人", {3, 0, 0});
  // Frames 12 to 51 cross the one-second mark, since 51 × 0.02 = 1.02 s.
  app.run_frames(40);  // the search one second after the record finds it
  EXPECT_EQ(f->目标物体.get(), &enemy);
  const float before = f->object().angle();
  app.run_frames(1);
  EXPECT_NE(f->object().angle(), before);
}

TEST_F(飞行测试, HomingMissileReachesATargetBehindOrBesideIt) {
  struct Case {
    float 朝向;
    eng::Vec3 目标;
  } cases[] = {
      {0, {0, -6, 0}},   // straight behind
      {-90, {0, 6, 0}},  // due north while heading east
      {0, {-5, -2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.朝向);
    eng::Object& target = 生物("敌人", c.目标);
    auto* m = 子弹<子弹飞行_追踪_导弹>({0, 0, 0}, c.朝向);
    m->初始速度 = 2;
    m->最大速度 = 6;
    m->加速度 = 2;
    m->旋转初速度 = 60;
    m->旋转最大速度 = 360;
    m->旋转加速度 = 240;
    m->自动寻敌半径 = 20;
    m->object().set_active(true);
    eng::send(&m->object(), 消息::设置子弹伤害, 记录(阵营::Player));
    bool reached = false;
    // At most 500 frames, or 10 s, so a missile that circles its target forever fails instead of
    // hanging the test.
    for (int k = 0; k < 500 && !reached; ++k) {
      app.run_frames(1);
      reached = eng::distance(m->object().position2(), target.position2()) < 0.5f;
    }
    EXPECT_TRUE(reached);
    eng::destroy(&target);
    eng::destroy(&m->object());
    // Lets both removals take effect, so the next missile cannot pick the old target.
    app.run_frames(1);
  }
}

TEST_F(飞行测试, HomingMissileTurnRateFallsBackWhenWithinOneStep) {
  生物("敌人", {0, 10, 0});  // straight ahead
  auto* m = 子弹<子弹飞行_追踪_导弹>({0, 0, 0}, 0);
  m->旋转初速度 = 30;
  m->旋转加速度 = 500;
  m->自动寻敌半径 = 20;
  m->object().set_active(true);
  eng::send(&m->object(), 消息::设置子弹伤害, 记录(阵营::Player));
  // Set after the record as a marker: 30 can only come back if the flight itself resets the rate.
  m->旋转速度 = 200;
  app.run_frames(2);
  EXPECT_EQ(m->旋转速度, 30);
  EXPECT_NEAR(m->object().angle(), 0, 1e-4);
  // Off to the right: the rate grows by 旋转加速度 × Δt each turning frame.
  m->object().set_angle(60);
  app.run_frames(1);
  EXPECT_NEAR(m->旋转速度, 30 + 500 * 0.02f, 1e-3);
  // The rate grows before it is applied: 30 + 10 = 40 degrees per second, which turns the missile
  // 0.8 degrees to 59.2.
  EXPECT_NEAR(m->object().angle(), 60 - 40 * 0.02f, 1e-3);
}

TEST_F(飞行测试, ProximityBurstRaisesTheHitEventOnceAndEnds) {
  eng::Object& enemy = 生物("敌人", {0, 3, 0});
  auto* f = 子弹<子弹飞行_追踪>({0, 0, 0}, 0);
  f->接近目标爆炸的距离 = 1;
  f->object().set_active(true);
  eng::send(&f->object(), 消息::设置子弹伤害, 记录(阵营::Player));
  int hits = 0;
  f->攻击判定成功事件.add(&hits, [&hits] { ++hits; });
  f->接近目标爆炸();
  EXPECT_EQ(hits, 0);  // 3 away
  enemy.set_position({0, 0.5f, 0});
  f->接近目标爆炸();
  // The second call is still in range but must not raise the event again.
  f->接近目标爆炸();
  EXPECT_EQ(hits, 1);
  eng::Ref<eng::Object> ref = f->object().ref();
  // The bullet outlives its burst briefly: it still exists after 0.08 s and is gone by 0.12 s.
  app.run_frames(4);
  EXPECT_TRUE(ref);
  app.run_frames(2);
  EXPECT_FALSE(ref);
}
