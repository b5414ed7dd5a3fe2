#include "content/templates/子弹.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/combat/子弹阵营颜色修正.h"
#include "game/combat/子弹飞行_推力.h"
#include "game/combat/子弹飞行_直线.h"

namespace content {

namespace {

/// The look shared by the plain bullets: a small shape recoloured by camp.
void 外观(eng::Object& r, eng::SpriteShape shape, eng::Vec2 size) {
  auto* sr = r.add<eng::SpriteRenderer>(shape, size);
  auto* cc = r.add<子弹阵营颜色修正>();
  cc->图片组 = {sr};
  cc->敌人颜色 = eng::Color::rgb8(255, 87, 73);
  cc->友方颜色 = eng::Color::rgb8(119, 255, 74);
  cc->玩家颜色 = eng::Color::rgb8(255, 255, 255);
}

}  // namespace

void 定义_子弹() {
  static bool done = false;
  if (done) return;
  done = true;

  eng::define_template("物体/子弹/直线子弹", [](eng::Builder& b) {
    eng::Object& r = b.root();
    r.add<eng::Body>()->kinematic = true;
    r.add<eng::Volume>(eng::Volume::circle(0.15f, true));
    auto* f = r.add<子弹飞行>();
    f->生命周期 = {2, 2};
    f->速度 = 12;
    f->加速度 = 0;
    f->最大速度 = 12;
    外观(r, eng::SpriteShape::Capsule, {0.2f, 0.5f});
  });

  eng::define_template("物体/子弹/推力子弹", [](eng::Builder& b) {
    eng::Object& r = b.root();
    r.add<eng::Volume>(eng::Volume::circle(0.2f, true));
    auto* f = r.add<子弹飞行_推力>();  // adds its own rigid body when created
    f->生命周期 = {1.5f, 2};
    f->推力范围 = {10, 14};
    f->阻力 = 1.5f;
    外观(r, eng::SpriteShape::Circle, {0.4f, 0.4f});
  });
  // The homing missile is one of the projectile kinds (子弹种类.cpp): one
  // resource path has one template, whichever file registers first.
}

}  // namespace content
