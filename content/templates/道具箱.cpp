/*
 * Registers the pickups that lie in the world: a crate and two kinds of pack. The crate is a
 * tagged trigger on its own physics layer, with a background and an icon as separate child objects
 * so that each can be changed alone. The packs share one drawing helper and differ in component
 * and colours.
 */
#include "content/templates/道具箱.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/core/物理层.h"
#include "game/items/物品掉落.h"
#include "game/items/能量包.h"
#include "game/items/血包.h"
#include "game/items/道具箱.h"

namespace content {
namespace {

void 定义箱子() {
  eng::define_template(物品掉落::道具箱路径, [](eng::Builder& b) {
    eng::Object& o = b.root();
    o.set_tag("道具箱");
    o.set_layer(物理层::道具箱);
    // The scatter slows to a stop within a second or so.
    o.add<eng::Body>()->drag = 3;
    o.add<eng::Volume>(eng::Volume::circle(0.5f, true));
    o.add<道具箱>();
    // The scale also applies to the children: the 1 by 1 background shows at 0.9 and the 0.8 icon
    // at 0.72.
    o.set_local_scale({0.9f, 0.9f, 1});
    eng::Object& 背景 = b.child(o, "颜色背景");
    auto* 底 = 背景.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{1, 1}, eng::Color{0.8f, 0.8f, 0.8f, 1});
    底->sorting_order = 5;
    底->outline_width = 0.06f;
    底->outline_color = eng::Color{0.1f, 0.1f, 0.12f, 1};
    eng::Object& 图 = b.child(o, "sprite");
    auto* 图标 = 图.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{0.8f, 0.8f}, eng::Color{1, 1, 1, 1});
    图标->sorting_order = 6;
  });
}

/// A small glowing disc with a mark of its kind.
void 包外观(eng::Builder& b, eng::Color 颜色, eng::Color 标记) {
  eng::Object& o = b.root();
  auto* s = o.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.5f, 0.5f}, 颜色);
  s->sorting_order = 5;
  s->outline_width = 0.04f;
  s->outline_color = 标记;
  eng::Object& m = b.child(o, "标记");
  // This upright bar and the flat one below cross at the centre to form a plus; sharing one colour
  // and order, they show no seam.
  m.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{0.1f, 0.3f}, 标记)->sorting_order = 6;
  eng::Object& n = b.child(o, "标记横");
  n.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{0.3f, 0.1f}, 标记)->sorting_order = 6;
}

void 定义包() {
  eng::define_template(k能量包路径, [](eng::Builder& b) {
    // Less drag than the crate's 3, so a pack launched at the same speed drifts further.
    b.root().add<eng::Body>()->drag = 2;
    b.root().add<能量包>();
    包外观(b, eng::Color{0.3f, 0.75f, 1, 1}, eng::Color{0.9f, 0.97f, 1, 1});
  });
  eng::define_template(k血包路径, [](eng::Builder& b) {
    b.root().add<eng::Body>()->drag = 2;
    b.root().add<血包>();
    包外观(b, eng::Color{0.95f, 0.95f, 0.95f, 1}, eng::Color{0.85f, 0.15f, 0.15f, 1});
  });
}

}  // namespace

void 定义_道具箱() {
  static bool done = false;
  if (done) return;
  done = true;
  定义箱子();
  定义包();
}

}  // namespace content
