/*
 * Keeps a marker in step with its weapon slot. 初始化 binds the slot and fills the marker in; after
 * that on_late_frame rereads the slot each frame and shows or hides the marker by whether a panel
 * is open. 已显示_ carries the last state between frames, so the icon is switched on a change rather
 * than every frame.
 */
#include "game/ui/武器槽显示.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/combat/武器槽.h"
#include "game/core/字典.h"
#include "game/ui/UI管理.h"
#include "game/ui/选择机型皮肤.h"

namespace {

void 设置文字(eng::Object& o, const char* child, const std::string& text) {
  // Written only when it differs, as this runs every frame for the turret name. A missing child or
  // label is passed over.
  if (eng::Object* c = o.find_child(child))
    if (auto* t = c->get<eng::UiText>(); t && t->text != text) t->text = text;
}

}  // namespace

void 武器槽UI显示::初始化(武器槽& 槽_) {
  槽 = eng::Ref<武器槽>(&槽_);
  if (auto* b = object().get<eng::UiButton>()) {
    // Removed first, so that binding again does not leave two handlers and raise 点击 twice for one
    // click.
    b->on_click.remove<&武器槽UI显示::被点击>(this);
    b->on_click.add<&武器槽UI显示::被点击>(this);
  }
  设置图标();
  刷新显示();
  if (UI管理::是否打开UI)
    显示();
  else
    隐藏图标();
}

void 武器槽UI显示::设置图标() {
  武器槽* s = 槽.get();
  if (!s) return;
  设置文字(object(), "名称", 选择机型皮肤::部位名称(s->部位));
  // A position without a row in the table keeps the sprite and colour it had.
  if (eng::Object* icon = object().find_child("武器图标"))
    if (auto* img = icon->get<eng::UiImage>())
      if (const 武器图标数据* d = 字典::武器槽图标数据.find(s->部位)) {
        img->sprite = d->图标;
        img->color = d->颜色;
      }
}

void 武器槽UI显示::显示() {
  武器槽* s = 槽.get();
  if (!s) return;
  const eng::Vec2 p = eng::camera().world_to_screen(s->object().position2());
  object().set_position(eng::Vec3{p.x, p.y, 0});
  if (!已显示_) {
    if (eng::Object* icon = object().find_child("武器图标")) icon->set_active(true);
    已显示_ = true;
  }
}

void 武器槽UI显示::隐藏图标() {
  if (eng::Object* icon = object().find_child("武器图标"); icon && icon->active_self()) icon->set_active(false);
  if (eng::Object* d = 攻击方向.get(); d && d->active_self()) d->set_active(false);
  已显示_ = false;
}

void 武器槽UI显示::刷新显示() {
  武器槽* s = 槽.get();
  if (!s) return;
  const bool 有炮台 = s->当前武器.get() != nullptr;
  // A mounted turret whose id has no catalogue row still gets the occupied colour, with an empty
  // name.
  const 配件类* row = 有炮台 ? 字典::道具.find(s->当前武器ID) : nullptr;
  if (auto* img = object().get<eng::UiImage>()) img->color = 有炮台 ? 已装载颜色 : 空槽颜色;
  设置文字(object(), "炮台名称", row ? row->Name : std::string());
}

void 武器槽UI显示::被点击() {
  if (武器槽* s = 槽.get(); s && 点击) 点击(*s);
}

void 武器槽UI显示::on_late_frame() {
  武器槽* s = 槽.get();
  // A slot merely marked for destruction counts as gone, and the return keeps the code below from
  // using it.
  if (!s || s->destroyed_pending()) {
    eng::destroy(&object());
    return;
  }
  刷新显示();
  if (UI管理::是否打开UI)
    显示();
  else if (已显示_)
    隐藏图标();
}
