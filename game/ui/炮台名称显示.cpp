#include "game/ui/炮台名称显示.h"

#include <charconv>
#include <string_view>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "game/combat/武器槽.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/ui/UI管理.h"

namespace {

/// The catalogue entry an object's name stands for, or null.
const 配件类* 名称对应道具(std::string_view name) {
  int id = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
  if (ec != std::errc{} || end != name.data() + name.size()) return nullptr;
  return 字典::道具.find(id);
}

}  // namespace

eng::Object* 炮台名称显示::标签物体() {
  if (eng::Object* o = 名称显示.get()) return o;
  return &object();
}

eng::UiText* 炮台名称显示::标签() {
  if (!text)
    if (eng::Object* o = 标签物体()) text = o->get_in_children<eng::UiText>(true);
  return text.get();
}

void 炮台名称显示::on_create() {
  物体名称显示UI = this;
  不显示();
}

void 炮台名称显示::on_destroy() {
  if (物体名称显示UI.get() == this) 物体名称显示UI.reset();
}

void 炮台名称显示::显示(int ID, eng::Vec3 当前坐标) {
  炮台名称显示* self = 物体名称显示UI.get();
  const 配件类* row = 字典::道具.find(ID);
  if (!self || !row) return;
  self->当前ID_ = ID;
  self->坐标_ = 当前坐标;
  self->显示中_ = true;
  if (eng::UiText* t = self->标签()) t->text = row->Name;
  self->放置();
}

void 炮台名称显示::不显示() {
  炮台名称显示* self = 物体名称显示UI.get();
  if (!self) return;
  self->显示中_ = false;
  self->当前ID_ = 0;
  if (eng::Object* o = self->标签物体()) o->set_local_position(kHidden);
}

void 炮台名称显示::放置() {
  eng::Object* o = 标签物体();
  if (!o || !显示中_) return;
  const eng::Vec2 p = eng::camera().world_to_screen(坐标_.xy());
  // Below a canvas, world coordinates are screen pixels.
  o->set_position(eng::Vec3{p.x, p.y, 0});
}

void 炮台名称显示::指针进入(eng::Object& 物体) {
  const 配件类* row = 名称对应道具(物体.name);
  if (!row) return;
  悬停_ = &物体;
  悬停中_ = true;
  显示(row->ID, 物体.position());
}

void 炮台名称显示::指针离开() {
  悬停_.reset();
  悬停中_ = false;
  不显示();
}

bool 炮台名称显示::指针位置(eng::Vec2& out) {
  const eng::Input& in = eng::input();
  if (in.touch_count() > 0) {
    out = in.touches().front().position;
    return true;
  }
  // A touch build has no mouse: its resting position would "point" at the corner.
  if (游戏设置::平台 != 发布平台::PC) return false;
  out = in.mouse_position();
  return true;
}

eng::Object* 炮台名称显示::指针下的炮台(eng::Vec2 屏幕点) const {
  const eng::Vec2 世界点 = eng::camera().screen_to_world(屏幕点);
  eng::Object* 最近 = nullptr;
  float 最近距离 = 悬停半径;
  auto 查看 = [&](const std::vector<eng::Ref<武器槽>>& 列表) {
    for (武器槽* s : 武器槽::存活武器槽(列表)) {
      eng::Object* t = s->当前武器.get();
      if (!t || t->destroyed_pending() || !t->active_in_hierarchy() || !名称对应道具(t->name)) continue;
      const float d = eng::distance(t->position2(), 世界点);
      if (d <= 最近距离) {
        最近 = t;
        最近距离 = d;
      }
    }
  };
  查看(武器槽::主武器槽);
  查看(武器槽::僚机武器槽);
  return 最近;
}

void 炮台名称显示::on_late_frame() {
  // Names are read while managing the vehicle only.
  if (!UI管理::是否打开UI) {
    if (显示中_ || 悬停中_) 指针离开();
    return;
  }
  eng::Vec2 p;
  eng::Object* 当前 = 指针位置(p) ? 指针下的炮台(p) : nullptr;
  eng::Object* 之前 = 悬停_.get();
  // A hovered turret that went away counts as the pointer leaving it.
  if (当前 != 之前 || (悬停中_ && !之前)) {
    if (悬停中_) 指针离开();
    if (当前) 指针进入(*当前);
  }
  // The camera closes in on the vehicle while managing: the label stays on its turret.
  if (eng::Object* t = 悬停_.get()) 坐标_ = t->position();
  放置();
}
