// The projectile deflector: enemy projectiles of each flight kind are turned
// into the player's (their shared record changed in place, handed over again
// and retagged) and sent back; other tags, unknown kinds and projectiles
// without a record are left alone. Stand-in flight kinds play the flights.
#include "game/combat/触发物体_子弹处理.h"

#include <memory>
#include <string>

#include "../core/游戏测试夹具.h"
#include "game/combat/子弹属性.h"
#include "game/core/消息.h"
#include "战斗测试替身.h"

using namespace 战斗测试;

namespace {

using 偏转方式 = 触发物体_子弹处理::偏转方式;

/// Flight kinds that count how often they receive their record.
struct 直线飞行替身 : eng::Comp<直线飞行替身, 子弹属性> {};
struct 推力飞行替身 : eng::Comp<推力飞行替身, 子弹属性> {};
struct 追踪飞行替身 : eng::Comp<追踪飞行替身, 子弹属性> {
  int 收到记录 = 0;
  void 设置子弹伤害(std::shared_ptr<伤害参数类> p) override {
    子弹属性::设置子弹伤害(std::move(p));
    ++收到记录;
  }
};
/// A subkind of the homing flight with its own initialisation.
struct 追踪导弹替身 : eng::Comp<追踪导弹替身, 追踪飞行替身> {
  int 初始化 = 0;
};
/// A flight that holds no record; the object's damaging component does.
struct 裸飞行替身 : eng::Comp<裸飞行替身> {};

struct 子弹处理测试 : 游戏测试 {
  子弹处理测试() {
    触发物体_子弹处理::登记飞行方式<直线飞行替身>(偏转方式::掉头);
    触发物体_子弹处理::登记飞行方式<推力飞行替身>(偏转方式::反向速度);
    触发物体_子弹处理::登记飞行方式<追踪飞行替身>(偏转方式::重新初始化);
    触发物体_子弹处理::登记飞行方式<追踪导弹替身>(偏转方式::重新初始化, [](eng::Component& c) {
      ++static_cast<追踪导弹替身&>(c).初始化;
    });
    触发物体_子弹处理::登记飞行方式<裸飞行替身>(偏转方式::掉头);
  }

  触发物体_子弹处理& 偏转场() {
    eng::Object& o = 创建("偏转场", "Untagged");
    auto* d = o.add<触发物体_子弹处理>();
    d->触发半径 = 3;
    d->触发标签 = {可交互物体标签::敌人子弹};
    return *d;
  }

  /// A projectile with flight F at pos, angle 30°; with a record of camp 敌人 unless told otherwise.
  template <class F>
  F& 子弹(eng::Vec3 pos, bool 有记录 = true) {
    eng::Object& o = 创建("子弹", "敌人子弹", pos);
    o.set_angle(30);
    auto* v = o.add<eng::Volume>();
    v->radius = 0.1f;
    v->trigger = true;
    F* f = o.add<F>();
    if (有记录)
      eng::send(&o, 消息::设置子弹伤害,
                std::make_shared<伤害参数类>(5, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::敌人));
    return *f;
  }
};

}  // namespace

TEST_F(子弹处理测试, TurnsEachFlightKindIntoAPlayerProjectileAndSendsItBack) {
  触发物体_子弹处理& d = 偏转场();

  直线飞行替身& straight = 子弹<直线飞行替身>({1, 0, 0});
  // A second damaging component holds the same record and sees the change.
  auto* same_record = straight.object().add<子弹属性>();
  same_record->伤害参数 = straight.伤害参数;

  推力飞行替身& thrust = 子弹<推力飞行替身>({0, 1, 0});
  auto* body = thrust.object().add<eng::Body>();
  body->velocity = {3, -4};

  追踪飞行替身& homing = 子弹<追踪飞行替身>({-1, 0, 0});
  追踪导弹替身& missile = 子弹<追踪导弹替身>({0, -1, 0});

  eng::Object& bare = 创建("子弹", "Untagged", {1, 1, 0});
  bare.set_angle(30);
  bare.add<eng::Volume>()->radius = 0.1f;
  bare.add<裸飞行替身>();
  auto* bare_damage = bare.add<子弹属性>();
  eng::send(&bare, 消息::设置子弹伤害,
            std::make_shared<伤害参数类>(5, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::敌人));
  ASSERT_EQ(bare.tag(), "敌人子弹");
  ASSERT_EQ(homing.收到记录, 1);

  app.run_frames(1);

  ASSERT_TRUE(d.object().get<eng::Body>());
  EXPECT_TRUE(d.object().get<eng::Body>()->kinematic);
  ASSERT_TRUE(d.object().get<eng::Volume>());
  EXPECT_FLOAT_EQ(d.object().get<eng::Volume>()->radius, 3);
  EXPECT_TRUE(d.object().get<eng::Volume>()->trigger);

  for (子弹属性* b : {static_cast<子弹属性*>(&straight), static_cast<子弹属性*>(&thrust),
                      static_cast<子弹属性*>(&homing), static_cast<子弹属性*>(&missile), bare_damage}) {
    SCOPED_TRACE(b->object().name + " " + b->type().name);
    ASSERT_TRUE(b->伤害参数);
    EXPECT_EQ(b->伤害参数->阵营, 阵营::Player);
    EXPECT_EQ(b->object().tag(), "友方子弹");
  }
  EXPECT_EQ(same_record->伤害参数->阵营, 阵营::Player) << "changed in place";
  EXPECT_FLOAT_EQ(straight.object().angle(), 210);
  EXPECT_FLOAT_EQ(bare.angle(), 210);
  EXPECT_EQ(body->velocity, (eng::Vec2{-3, 4}));
  EXPECT_FLOAT_EQ(thrust.object().angle(), 30) << "thrust flight is not turned";
  EXPECT_EQ(homing.收到记录, 3) << "handed over again, then initialised once more";
  EXPECT_FLOAT_EQ(homing.object().angle(), 30);
  EXPECT_EQ(missile.收到记录, 2);
  EXPECT_EQ(missile.初始化, 1) << "its own initialisation";

  // Now a player projectile: the deflector lets it pass.
  straight.object().set_position(eng::Vec3{20, 0, 0});
  app.run_frames(1);
  straight.object().set_position(eng::Vec3{1, 0, 0});
  app.run_frames(1);
  EXPECT_FLOAT_EQ(straight.object().angle(), 210);
}

TEST_F(子弹处理测试, LeavesOtherProjectilesAlone) {
  偏转场();
  直线飞行替身& no_record = 子弹<直线飞行替身>({1, 0, 0}, false);
  直线飞行替身& other_tag = 子弹<直线飞行替身>({-1, 0, 0});
  other_tag.object().set_tag("敌人");
  eng::Object& unknown = 创建("子弹", "Untagged", {0, 1, 0});
  unknown.add<eng::Volume>()->radius = 0.1f;
  auto* plain = unknown.add<子弹属性>();
  eng::send(&unknown, 消息::设置子弹伤害,
            std::make_shared<伤害参数类>(5, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::敌人));

  app.run_frames(1);
  EXPECT_FLOAT_EQ(no_record.object().angle(), 30);
  EXPECT_EQ(no_record.object().tag(), "敌人子弹");
  EXPECT_FLOAT_EQ(other_tag.object().angle(), 30);
  EXPECT_EQ(other_tag.伤害参数->阵营, 阵营::敌人);
  EXPECT_EQ(plain->伤害参数->阵营, 阵营::敌人) << "a kind the deflector does not know";
  EXPECT_EQ(unknown.tag(), "敌人子弹");
}
