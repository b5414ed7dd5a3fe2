#include "game/ui/武器槽显示.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/combat/武器槽.h"

void 武器槽UI显示::初始化(武器槽& 槽_) {
  槽 = eng::Ref<武器槽>(&槽_);
  if (auto* b = object().get<eng::UiButton>()) {
    b->on_click.remove<&武器槽UI显示::被点击>(this);
    b->on_click.add<&武器槽UI显示::被点击>(this);
  }
  刷新();
}

void 武器槽UI显示::被点击() {
  if (武器槽* s = 槽.get(); s && 点击) 点击(*s);
}

void 武器槽UI显示::on_late_frame() { 刷新(); }

void 武器槽UI显示::刷新() {
  武器槽* s = 槽.get();
  if (!s || s->destroyed_pending()) {
    eng::destroy(&object());
    return;
  }
  const eng::Vec2 p = eng::camera().world_to_screen(s->object().position2());
  object().set_position(eng::Vec3{p.x, p.y, 0});
  const bool 有炮台 = s->当前武器.get() != nullptr;
  if (auto* img = object().get<eng::UiImage>()) img->color = 有炮台 ? 已装载颜色 : 空槽颜色;
  if (auto* t = object().get_in_children<eng::UiText>(true))
    t->text = 有炮台 ? std::to_string(s->当前武器ID) : std::string();
}
