// The push volume: the push by mode and distance, the direction, the tag and
// body filters, and the 0.1 s it works for.
#include "game/combat/触发物体_推力.h"

#include <cmath>

#include "../core/游戏测试夹具.h"
#include "战斗测试替身.h"

using namespace 战斗测试;

namespace {

using 方式 = 触发物体_推力::推力方式;

struct 推力测试 : 游戏测试 {
  /// A push volume at pos; without a circle volume it adds one of radius 触发范围.
  触发物体_推力& 冲击波(方式 m, eng::Vec2 push, float range, eng::Vec3 pos = {}) {
    eng::Object& o = 创建("冲击波", "Untagged", pos);
    auto* p = o.add<触发物体_推力>();
    p->方式 = m;
    p->推力 = push;
    p->触发范围 = range;
    p->触发标签 = {可交互物体标签::敌人};
    return *p;
  }
  eng::Body& 敌人(eng::Vec3 pos, const char* tag = "敌人") {
    eng::Object& o = 创建("敌人", tag, pos);
    return 实体(o, 0.1f);
  }
};

}  // namespace

TEST_F(推力测试, PushesByDistanceFixedOrAtRandom) {
  // Range 4; the object stands 2 units to the right of the centre (half the range).
  struct Case {
    const char* name;
    方式 mode;
    eng::Vec2 push;
    float low, high;
  };
  const Case cases[] = {
      {"by distance, swapped to (2, 8)", 方式::距离减弱, {8, 2}, 5, 5},
      {"by distance", 方式::距离减弱, {2, 8}, 5, 5},
      {"fixed", 方式::固定推力, {3, 9}, 3, 3},
      {"fixed after the swap", 方式::固定推力, {9, 3}, 3, 3},
      {"random", 方式::随机推力, {3, 9}, 3, 9},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    触发物体_推力& p = 冲击波(c.mode, c.push, 4, {x, 0, 0});
    eng::Body& body = 敌人({x + 2, 0, 0});
    app.run_frames(1);
    EXPECT_LE(p.推力.x, p.推力.y);
    EXPECT_NEAR(body.velocity.x, (c.low + c.high) / 2, (c.high - c.low) / 2 + 1e-4f);
    EXPECT_FLOAT_EQ(body.velocity.y, 0);
    x += 100;
  }
}

TEST_F(推力测试, PushesAwayFromTheCentre) {
  触发物体_推力& p = 冲击波(方式::固定推力, {4, 4}, 3);
  eng::Body& a = 敌人({0, 1, 0});
  eng::Body& b = 敌人({-0.6f, -0.8f, 0});
  eng::Body& centre = 敌人({0, 0, 0});
  app.run_frames(1);
  EXPECT_NEAR(a.velocity.x, 0, 1e-5f);
  EXPECT_NEAR(a.velocity.y, 4, 1e-5f);
  EXPECT_NEAR(b.velocity.x, -2.4f, 1e-5f);
  EXPECT_NEAR(b.velocity.y, -3.2f, 1e-5f);
  EXPECT_EQ(centre.velocity, (eng::Vec2{0, 0})) << "no direction at the centre, and no NaN";
  EXPECT_TRUE(p.object().get<eng::Body>()->kinematic);
  eng::Volume* v = p.object().get<eng::Volume>();
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->trigger);
  EXPECT_FLOAT_EQ(v->radius, 3);
}

TEST_F(推力测试, SkipsOtherTagsAndObjectsWithoutABody) {
  冲击波(方式::固定推力, {4, 4}, 3);
  eng::Body& ally = 敌人({1, 0, 0}, "友方");
  eng::Object& bodiless = 创建("碎片", "敌人", {0, 1, 0});
  auto* v = bodiless.add<eng::Volume>();
  v->radius = 0.1f;
  v->trigger = true;
  app.run_frames(1);
  EXPECT_EQ(ally.velocity, (eng::Vec2{0, 0}));
  EXPECT_EQ(bodiless.position(), (eng::Vec3{0, 1, 0}));
}

TEST_F(推力测试, TakesTheRangeFromItsOwnCircleAndWorksForATenthOfASecond) {
  eng::Object& o = 创建("冲击波", "Untagged");
  o.set_local_scale({2, 2, 1});
  auto* v = o.add<eng::Volume>();
  v->radius = 1.5f;
  auto* p = o.add<触发物体_推力>();
  p->推力 = {0, 6};
  p->触发标签 = {可交互物体标签::敌人};
  eng::Body& half = 敌人({1.5f, 0, 0});
  app.run_frames(1);
  EXPECT_FLOAT_EQ(p->触发范围, 3) << "its radius in world units";
  EXPECT_TRUE(v->trigger);
  EXPECT_NEAR(half.velocity.x, 3, 1e-5f);

  // It first ran at 0.02 s: what enters up to 0.12 s is pushed, later the volume is off.
  eng::Body& early = 敌人({0, 20, 0});
  eng::Body& late = 敌人({0, -20, 0});
  运行到(app, 0.1);
  early.object().set_position(eng::Vec3{0, 1.5f, 0});
  运行到(app, 0.12);
  late.object().set_position(eng::Vec3{0, -1.5f, 0});
  运行到(app, 0.2);
  EXPECT_GT(early.velocity.y, 0);
  EXPECT_EQ(late.velocity, (eng::Vec2{0, 0}));
  EXPECT_FALSE(v->enabled());
}
