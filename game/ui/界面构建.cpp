/*
 * Each builder creates a named object, adds its components, fills them in and returns a reference,
 * so a caller can go on to set what the parameters leave out. The widget builders start from 矩形,
 * which does the placing for them, and a button also calls 文字 for its label. The canvas stands
 * apart: it carries the scaling that the pieces below it rely on.
 */
#include "game/ui/界面构建.h"

#include "engine/core/engine.h"

namespace 界面 {

eng::Object& 画布(const std::string& name, int sorting_order, eng::Object* parent) {
  eng::Object& o = eng::create(name, parent);
  auto* c = o.add<eng::UiCanvas>();
  c->sorting_order = sorting_order;
  // Any window shape: the 1920 × 1080 layout always fits, wider or taller windows get the room.
  c->scaling = eng::UiCanvas::Scaling::Expand;
  return o;
}

eng::Object& 矩形(eng::Object& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size) {
  eng::Object& o = eng::create(name, &parent);
  o.set_local_position({pos.x, pos.y, 0});
  auto* r = o.add<eng::UiRect>();
  // Equal anchors pin the rectangle to one point, so it keeps `size` however large the parent is.
  // With 左上 {0, 1} and pos {100, -50}, its centre lies 100 right of and 50 below the parent's top
  // left corner.
  r->set_anchors(anchor, anchor);
  r->size = size;
  return o;
}

eng::UiImage& 图片(eng::Object& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                   eng::Color color) {
  eng::Object& o = 矩形(parent, name, anchor, pos, size);
  auto* img = o.add<eng::UiImage>();
  img->color = color;
  return *img;
}

eng::UiText& 文字(eng::Object& parent, const std::string& name, const std::string& text, eng::Vec2 anchor,
                  eng::Vec2 pos, eng::Vec2 size, int font_size, eng::Color color, eng::TextAlign align) {
  eng::Object& o = 矩形(parent, name, anchor, pos, size);
  auto* t = o.add<eng::UiText>();
  t->text = text;
  t->font_size = font_size;
  t->color = color;
  t->align = align;
  return *t;
}

eng::UiButton& 按钮(eng::Object& parent, const std::string& name, const std::string& text, eng::Vec2 anchor,
                    eng::Vec2 pos, eng::Vec2 size, std::function<void()> on_click, eng::Color color,
                    int font_size) {
  eng::Object& o = 矩形(parent, name, anchor, pos, size);
  o.add<eng::UiImage>()->color = color;
  auto* b = o.add<eng::UiButton>();
  文字(o, "Text", text, 中心, {0, 0}, size, font_size);
  // An empty action adds no listener, because calling an empty std::function throws.
  if (on_click) b->on_click.add(b, b, [f = std::move(on_click)] { f(); });
  return *b;
}

eng::UiSlider& 滑块(eng::Object& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                    float value, std::function<void(float)> on_changed) {
  eng::Object& o = 矩形(parent, name, anchor, pos, size);
  auto* s = o.add<eng::UiSlider>();
  s->set_value(value, false);
  // Added after the starting value is set, so building the slider cannot run the callback.
  if (on_changed) s->on_changed.add(s, s, [f = std::move(on_changed)](float v) { f(v); });
  return *s;
}

}  // namespace 界面
