/*
 * Builds the chests and the lottery machine out of plain sprites and registers them by template
 * name, behind a guard that makes repeated calls harmless. One chest builder serves both the plain
 * template and the graded ones: the grade picks the frame's colour and is stored in the 宝箱
 * component. The machine's builder creates its picture and particle children first, because the
 * 抽奖机 component added at the end is given references to them.
 */
#include "content/templates/宝箱与抽奖机.h"

#include <string>

#include "content/templates/地图区块.h"
#include "engine/core/engine.h"
#include "engine/core/particles.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/core/宝箱参数类.h"
#include "game/items/宝箱.h"
#include "game/items/抽奖机.h"

namespace content {
namespace {

// A chest reads by its grade from afar: the frame's colour, the lid picture on it.
eng::Color 等级颜色(宝箱等级类型 g) {
  switch (g) {
    case 宝箱等级类型::低级: return eng::Color::rgb8(150, 120, 84);
    case 宝箱等级类型::普通: return eng::Color::rgb8(92, 160, 220);
    case 宝箱等级类型::史诗: return eng::Color::rgb8(178, 102, 235);
    case 宝箱等级类型::传说: return eng::Color::rgb8(250, 170, 46);
  }
  return {1, 1, 1, 1};
}

void 宝箱模板(eng::Builder& b, 宝箱等级类型 g) {
  eng::Object& r = b.root();
  r.set_tag("宝箱");
  // The trigger the player drives into; the chest switches it on after its first second.
  r.add<eng::Volume>(eng::Volume::circle(1.6f, true))->set_enabled(false);
  // Sorting order puts this frame (-2) behind the root's picture (-1). The picture is 1.4 square
  // and the frame 1.6 by 1.2, so the grade colour shows as a 0.1 strip at the left and right.
  eng::Object& 底 = b.child(r, "底座");
  auto* frame = 底.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{1.6f, 1.2f}, 等级颜色(g));
  frame->outline_color = eng::Color{0, 0, 0, 0.6f};
  frame->outline_width = 0.08f;
  frame->sorting_order = -2;
  auto* sr = r.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{1.4f, 1.4f}, eng::Color{1, 1, 1, 1});
  sr->sorting_order = -1;
  sr->visible = true;
  r.add<宝箱>()->类型 = g;
}

void 抽奖机模板(eng::Builder& b) {
  eng::Object& r = b.root();
  r.set_tag("抽奖机");
  r.add<eng::Volume>(eng::Volume::circle(1.8f, true))->set_enabled(false);
  auto* body = r.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{2.4f, 2.4f},
                                          eng::Color::rgb8(60, 70, 92));
  body->outline_color = eng::Color::rgb8(250, 200, 80);
  body->outline_width = 0.12f;
  // Back to front the layers are body -3, prize -1, stake 1 and particles 2, so the stake covers
  // the prize where they overlap.
  body->sorting_order = -3;
  // The prize above the machine, the stake spinning in during a use.
  eng::Object& 奖 = b.child(r, "获得");
  奖.set_local_position({0, 0, 0});
  auto* 奖图 = 奖.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{1.3f, 1.3f}, eng::Color{1, 1, 1, 1});
  奖图->sorting_order = -1;
  eng::Object& 需 = b.child(r, "需求");
  需.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{0.9f, 0.9f}, eng::Color{1, 1, 1, 1})->sorting_order = 1;
  eng::Object& 效 = b.child(r, "特效");
  auto* fx = 效.add<eng::ParticleEmitter>();
  fx->burst = 40;
  fx->duration = 0.4f;
  fx->speed = {2, 6};
  fx->lifetime = {0.4f, 0.9f};
  fx->size_start = 0.3f;
  fx->color_start = eng::Color::rgb8(255, 214, 90);
  fx->color_end = eng::Color{1, 0.6f, 0.2f, 0};
  fx->look = eng::ParticleEmitter::Look::Round;
  fx->sorting_order = 2;
  auto* m = r.add<抽奖机>();
  m->池 = 物品池类型::中级;
  m->默认需求道具图片 = "Texture/UI/道具图片/随机";
  m->需求图片渲染器 = 需.ref();
  m->获得图片渲染器 = eng::Ref<eng::SpriteRenderer>(奖图);
  m->特效 = eng::Ref<eng::ParticleEmitter>(fx);
}

}  // namespace

void 定义_宝箱与抽奖机() {
  static bool done = false;
  if (done) return;
  done = true;
  // The plain name yields a lowest-grade chest, built exactly like the 低级 entry below.
  eng::define_template(std::string(k宝箱模板), [](eng::Builder& b) { 宝箱模板(b, 宝箱等级类型::低级); });
  // The callback captures the grade by value, since the loop variable is gone once registration
  // ends.
  for (宝箱等级类型 g : {宝箱等级类型::低级, 宝箱等级类型::普通, 宝箱等级类型::史诗, 宝箱等级类型::传说})
    eng::define_template(k宝箱等级模板前缀 + 宝箱等级名称(g), [g](eng::Builder& b) { 宝箱模板(b, g); });
  eng::define_template(std::string(k抽奖机模板), 抽奖机模板);
}

}  // namespace content
