// Turning and moving in the play plane: the facing angle (with straight below
// and coinciding points), the turning step and its direction across 0°, the
// eased variants, the moves, and the range factor.
#include <cmath>

#include "game/core/物体相关处理.h"
#include "游戏测试夹具.h"

namespace {

// Checks single calls of the turning and moving helpers against numbers worked out by hand. Angles
// are rotations about z in degrees: 0 looks along +y and positive turns run counter-clockwise, so
// +x is -90. The frame time is fixed at 0.02 s and no frames run, so a call makes exactly one
// step. The accelerating variants also change a speed held by the caller and then step with the
// new value.
struct 物体处理测试 : 游戏测试 {
  void SetUp() override { e.time().dt = 0.02f; }
  /// The point 10 units from the origin in the direction an object facing `deg` looks.
  static eng::Vec3 朝向点(float deg) { return eng::Vec3{eng::up_of(deg) * 10.0f, 0}; }
};

}  // namespace

TEST_F(物体处理测试, FacingAngleOfTwoPoints) {
  struct Case {
    eng::Vec3 to;
    float z;
  };
  // Straight below gives 180, not -180, and a difference in z has no influence, as the targets
  // with z 7 and -2 show.
  const Case cases[] = {
      {{0, 1, 0}, 0},    {{1, 0, 0}, -90},  {{-1, 0, 0}, 90},   {{0, -1, 0}, 180},
      {{1, 1, 0}, -45},  {{-1, -1, 0}, 135}, {{0, -5, 7}, 180}, {{3, 0, -2}, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
    eng::Vec3 a = 物体相关处理::计算两点角度({0, 0, 0}, c.to);
    EXPECT_FLOAT_EQ(a.x, 0);
    EXPECT_FLOAT_EQ(a.y, 0);
    EXPECT_NEAR(a.z, c.z, 1e-4);
  }
}

TEST_F(物体处理测试, CoincidingPointsKeepTheCurrentAngle) {
  // The points differ only in z, so the plane holds no direction between them. The given angle 270
  // comes back as -90, the same facing in signed form.
  EXPECT_NEAR(物体相关处理::计算两点角度({2, 2, 0}, {2, 2, 5}, {0, 0, 270}).z, -90, 1e-4);
  eng::Object& o = e.create("o");
  o.set_position({1, 1, 0});
  o.set_angle(33);
  物体相关处理::立刻转向(o, {1, 1, 0});
  EXPECT_NEAR(o.angle(), 33, 1e-4);
  // With nothing to turn toward, the object counts as aligned and the result is true.
  EXPECT_TRUE(物体相关处理::转向目标_角度(o, {1, 1, 0}, 90));
  EXPECT_NEAR(o.angle(), 33, 1e-4);
  物体相关处理::转向目标_插值(o, {1, 1, 0}, 1);
  EXPECT_NEAR(o.angle(), 33, 1e-4);
}

TEST_F(物体处理测试, TurnFacesTheTargetAtOnce) {
  eng::Object& o = e.create("o");
  o.set_position({5, 5, 0});
  物体相关处理::立刻转向(o, {5, 0, 0});
  EXPECT_NEAR(o.angle(), 180, 1e-4);
  // Only the positions count here: the object itself now faces 180, yet a point to its right still
  // gives -90.
  EXPECT_NEAR(物体相关处理::计算两物角度(o, {6, 5, 0}).z, -90, 1e-4);
}

TEST_F(物体处理测试, TurningStepsTowardTheTargetThroughTheShorterSide) {
  // step = 0.02 s × 100 °/s = 2°.
  struct Case {
    float current, desired, after;
    bool aligned;
  };
  // From 10 to 350 the plain difference is 340, more than half a turn, so the step is -2 and the
  // result 8. From 350 to 10 it is -340, so the step is +2 and the result 352.
  const Case cases[] = {
      {9, 10, 10, true},     // within one step: snapped
      {11, 10, 10, true},
      {350, 10, 352, false},  // across 0 upward
      {10, 350, 8, false},    // across 0 downward
      {10, 100, 12, false},
      {10, 200, 8, false},    // more than half a turn ahead: the other way
      {200, 10, 202, false},
      {190, 100, 188, false},
      {359, 1, 1, false},     // 1 → 359 apart literally: not snapped, steps +2 across 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.desired);
    eng::Object& o = e.create("o");
    o.set_angle(c.current);
    EXPECT_EQ(物体相关处理::转向目标_角度(o, 朝向点(c.desired), 100), c.aligned);
    EXPECT_NEAR(o.angle(), c.after, 1e-3);
  }
}

TEST_F(物体处理测试, TurningWithGivenAngles) {
  eng::Object& o = e.create("o");
  o.set_angle(350);
  EXPECT_FALSE(物体相关处理::转向角度_2D(o, {0, 0, 10}, 100));
  EXPECT_NEAR(o.angle(), 352, 1e-3);
  o.set_angle(9);
  EXPECT_TRUE(物体相关处理::转向角度_2D(o, {0, 0, 10}, 100));
  EXPECT_NEAR(o.angle(), 10, 1e-3);

  // This overload returns a number and turns nothing. Still turning, it gives the signed step, 2
  // or -2; within one step it gives the desired angle itself, here 10, so a caller must not simply
  // add the result.
  EXPECT_NEAR(物体相关处理::转向角度_2D(eng::Vec3{0, 0, 350}, {0, 0, 10}, 100), 2, 1e-4);
  EXPECT_NEAR(物体相关处理::转向角度_2D(eng::Vec3{0, 0, 10}, {0, 0, 200}, 100), -2, 1e-4);
  EXPECT_NEAR(物体相关处理::转向角度_2D(eng::Vec3{0, 0, 9}, {0, 0, 10}, 100), 10, 1e-4);
}

TEST_F(物体处理测试, TurningDirectionWithFiveDegreeSnap) {
  struct Case {
    float current, desired;
    int dir;
  };
  // A gap of 4° in either direction is closed at once and reported as 0. From 350 to 10 the way is
  // +20 across zero, so 1; from 10 to 200 the shorter way is backward, so -1.
  const Case cases[] = {{10, 14, 0}, {10, 6, 0}, {10, 20, 1}, {350, 10, 1}, {10, 200, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.desired);
    eng::Object& o = e.create("o");
    o.set_angle(c.current);
    EXPECT_EQ(物体相关处理::转向目标_计算方向(o, 朝向点(c.desired), 100), c.dir);
    // Only the snap turns the object; with direction 1 or -1 the angle stays and the turn is left
    // to the caller.
    EXPECT_NEAR(o.angle(), c.dir == 0 ? c.desired : c.current, 1e-3);
  }
}

TEST_F(物体处理测试, EasedTurnsUpdateTheSpeedFirst) {
  eng::Object& o = e.create("o");
  float speed = 0;
  // lerp(0, 100, 0.02 × 0.5 × 60 = 0.6) = 60 → a step of 1.2°.
  EXPECT_FALSE(物体相关处理::转向目标_角度_插值加速(speed, 100, 0.5f, o, 朝向点(90)));
  EXPECT_NEAR(speed, 60, 1e-3);
  EXPECT_NEAR(o.angle(), 1.2f, 1e-3);

  speed = 0;
  o.set_angle(0);
  // min(100, 0 + 0.02 × 1000) = 20 → a step of 0.4°.
  EXPECT_FALSE(物体相关处理::转向目标_角度_匀加速(speed, 100, 1000, o, 朝向点(90)));
  EXPECT_NEAR(speed, 20, 1e-3);
  EXPECT_NEAR(o.angle(), 0.4f, 1e-3);
  // 95 + 0.02 × 1000 would be 115, so the step has to stop at the maximum of 100.
  speed = 95;
  物体相关处理::转向目标_角度_匀加速(speed, 100, 1000, o, 朝向点(90));
  EXPECT_NEAR(speed, 100, 1e-3);
}

TEST_F(物体处理测试, BlendedTurnTakesTheShortArc) {
  eng::Object& o = e.create("o");
  o.set_angle(350);
  // factor 0.02 × 0.5 × 60 = 0.6 of the 20° from 350 to 10.
  物体相关处理::转向目标_插值(o, 朝向点(10), 0.5f);
  // 350 + 0.6 × 20 = 362, which is 2 after the wrap.
  EXPECT_NEAR(o.angle(), 2, 1e-3);
}

TEST_F(物体处理测试, Moves) {
  eng::Object& o = e.create("o");
  // 50 units per second × 0.02 s = 1 unit.
  物体相关处理::移动_平移(o, {1, 0, 0}, 50);
  EXPECT_NEAR(o.position().x, 1, 1e-5);

  float speed = 0;
  // The factor 0.5 is used as it stands: the speed goes from 0 to 50, and the move is 50 × 0.02 =
  // 1.
  物体相关处理::移动_平移_插值加速(speed, 100, 0.5f, o, {0, 1, 0});  // no frame-time factor
  EXPECT_NEAR(speed, 50, 1e-4);
  EXPECT_NEAR(o.position().y, 1, 1e-5);

  speed = 0;
  物体相关处理::移动_插值加速(o, {0, 1, 0}, speed, 100, 0.5f);  // factor 0.6
  EXPECT_NEAR(speed, 60, 1e-4);
  // The new speed of 60 moves 60 × 0.02 = 1.2, on top of the 1 from the move before.
  EXPECT_NEAR(o.position().y, 2.2f, 1e-5);

  o.set_position({0, 0, 3});
  // The factor is 0.6 again: x goes from 0 to 6 of 10, and z falls from 3 to 1.2 because it heads
  // for 0, not for the given 7.
  物体相关处理::移动_插值(o, {10, 0, 7}, 0.5f);
  EXPECT_NEAR(o.position().x, 6, 1e-4);
  EXPECT_NEAR(o.position().z, 1.2f, 1e-4) << "the goal lies in the plane";
  // 0.02 × 100 × 60 = 120 would overshoot by far; held at 1, the move ends exactly on the goal.
  物体相关处理::移动_插值(o, {10, 0, 0}, 100);  // the fraction never passes 1
  EXPECT_NEAR(o.position().x, 10, 1e-4);

  o.set_position({1, 2, 4});
  物体相关处理::强制2D(o);
  EXPECT_EQ(o.position(), (eng::Vec3{1, 2, 0}));
}

TEST_F(物体处理测试, RangeFactor) {
  struct Case {
    float min, max, v;
    bool cap;
    float expected;
  };
  // In the range 0 to 10 the value 15 gives 1.5, or 1 when capped, and the capped -2 gives 0. An
  // empty or reversed range, 10 to 10 or 10 to 5, gives 1.
  const Case cases[] = {
      {0, 10, 15, false, 1.5f}, {0, 10, 15, true, 1}, {10, 10, 3, false, 1}, {10, 5, 3, false, 1},
      {0, 10, 10, false, 1},    {0, 10, 0, false, 0}, {0, 10, -2, true, 0},  {0, 10, 2.5f, true, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << " " << c.max << " " << c.v << " " << c.cap);
    EXPECT_FLOAT_EQ(物体相关处理::数值取值倍率(c.min, c.max, c.v, c.cap), c.expected);
  }
}
