/*
 * Keeps a slot's marker in step with the slot and handles the choice of a turret for it. 初始化 binds
 * the slot and the button; after that on_late_frame refreshes label, colour and position, or
 * destroys the marker once the slot is gone. 按下 makes this marker the receiver of the weapon list,
 * and the pick comes back as a message to 武器列表选中武器, which swaps the turrets and refills the list.
 */
#include "game/ui/武器槽显示.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/combat/武器槽.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/player/玩家状态.h"
#include "game/ui/UI管理.h"
#include "game/ui/武器列表.h"
#include "game/ui/选择机型皮肤.h"

namespace {

void 设置文字(eng::Object& o, const char* child, const std::string& text) {
  if (eng::Object* c = o.find_child(child))
    if (auto* t = c->get<eng::UiText>(); t && t->text != text) t->text = text;
}

}  // namespace

void 武器槽UI显示::初始化(武器槽& 槽_) {
  槽 = eng::Ref<武器槽>(&槽_);
  if (auto* b = object().get<eng::UiButton>()) {
    // Removed first so that a repeated 初始化 does not leave the button calling 按下 twice.
    b->on_click.remove<&武器槽UI显示::按下>(this);
    b->on_click.add<&武器槽UI显示::按下>(this);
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
  // The position is set on every call, as camera and slot may move, but the icon is switched on
  // only once until 隐藏图标 resets the flag.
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
  // The ID counts only while the turret handle resolves, so a destroyed turret leaves an empty
  // label even if its ID is still stored.
  const 配件类* row = 有炮台 ? 字典::道具.find(s->当前武器ID) : nullptr;
  if (auto* img = object().get<eng::UiImage>()) img->color = 有炮台 ? 已装载颜色 : 空槽颜色;
  设置文字(object(), "炮台名称", row ? row->Name : std::string());
}

void 武器槽UI显示::messages(eng::MessageTable& t) {
  t.on<&武器槽UI显示::武器列表选中武器>(消息::武器列表选中武器);
}

eng::OrderedMap<int, int> 武器槽UI显示::可安装炮台() const {
  eng::OrderedMap<int, int> out;
  const 武器槽* s = 槽.get();
  if (!s) return out;
  for (const auto& [ID, n] : 玩家状态::玩家武器) {
    const 配件类* row = 字典::道具.find(ID);
    if (n <= 0 || !row || row->道具种类 != 道具种类::炮台) continue;
    // A 通用 turret fits every slot and a 通用 slot takes every turret; otherwise both positions must
    // be equal.
    if (s->部位 == 配件部位::通用 || row->部位 == 配件部位::通用 || row->部位 == s->部位) out[ID] = n;
  }
  return out;
}

void 武器槽UI显示::显示武器列表() {
  if (武器列表* l = 武器列表::脚本.get()) l->刷新显示(可安装炮台(), 玩家状态::最大道具数量);
}

void 武器槽UI显示::按下() {
  武器槽* s = 槽.get();
  if (!s) return;
  // Opened with an empty list just to set use and receiver; 显示武器列表 then fills in the eligible
  // turrets.
  if (武器列表* l = 武器列表::脚本.get()) l->打开(&object(), 武器列表用途::安装武器, {}, 0, false);
  显示武器列表();
  // Only the marker pressed last shows where its slot fires.
  if (武器槽UI显示* 上一个 = 上一次激活的UI.get(); 上一个 && 上一个 != this)
    if (eng::Object* d = 上一个->攻击方向.get(); d && d->active_self()) d->set_active(false);
  if (eng::Object* d = 攻击方向.get()) {
    d->set_local_angle(s->object().angle());
    if (!d->active_self()) d->set_active(true);
  }
  上一次激活的UI = eng::Ref<武器槽UI显示>(this);
}

void 武器槽UI显示::武器列表选中武器(int ID) {
  武器槽* s = 槽.get();
  if (!s) return;
  const 配件类* row = 字典::道具.find(ID);
  const int* 持有 = 玩家状态::玩家武器.find(ID);
  // Checked again at the pick, since the holdings may have changed after the list was filled.
  if (!row || row->道具种类 != 道具种类::炮台 || !持有 || *持有 <= 0) return;
  // A turret without its template would not mount: nothing changes hands then.
  if (!eng::load(row->地址)) return;
  // Taken first, returned second: the returned turret must not complete a six-merge that
  // swallows the one being mounted.
  const int 旧ID = s->当前武器.get() ? s->当前武器ID : 0;
  玩家状态::道具数量变化(ID, -1);
  // Picking the ID already mounted takes one unit and gives one back, leaving the count as it was.
  if (旧ID != 0 && 字典::道具.find(旧ID)) 玩家状态::道具数量变化(旧ID, 1);
  s->安装炮台(ID);
  显示武器列表();
}

void 武器槽UI显示::on_late_frame() {
  武器槽* s = 槽.get();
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
