#include "game/ui/下道具.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "engine/core/ui_widgets.h"
#include "game/combat/武器槽.h"
#include "game/core/字典.h"
#include "game/items/物品掉落.h"
#include "game/player/玩家属性.h"
#include "game/ui/UI管理.h"

namespace {
bool 相同(const std::vector<炮台属性类>& a, const std::vector<炮台属性类>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].ID != b[i].ID || a[i].等级 != b[i].等级) return false;
  return true;
}

void 写文字(eng::Object& 格, const char* 子, const std::string& s) {
  if (eng::Object* o = 格.find_child(子))
    if (auto* t = o->get<eng::UiText>()) t->text = s;
}
}  // namespace

void 下道具::重置为初始值() {
  选中炮台 = {};
  部件.reset();
}

void 下道具::on_create() {
  // A new bar starts with empty hands, whatever an earlier scene left on the cursor.
  选中炮台 = {};
}

std::vector<eng::Object*> 下道具::格子() const {
  std::vector<eng::Object*> out;
  for (const auto& ch : object().children())
    if (eng::Object* o = ch.get(); o && !o->destroyed_pending()) out.push_back(o);
  return out;
}

void 下道具::on_first_run() {
  const std::vector<eng::Object*> 格 = 格子();
  玩家属性::道具组.resize(格.size());
  for (eng::Object* g : 格)
    if (auto* b = g->get<eng::UiButton>()) {
      eng::Ref<eng::Object> r = g->ref();
      b->on_click.add(this, g, [this, r] { 安装部件(r.get()); });
    }
  刷新道具(玩家属性::道具组);
}

void 下道具::on_destroy() {
  if (eng::Object* m = 部件.get()) eng::destroy(m);
  部件.reset();
}

void 下道具::on_frame() {
  if (!相同(玩家属性::道具组, 道具组)) 刷新道具(玩家属性::道具组);
  // The press that took the item out of its slot is spent.
  if (!本次按下已用_ && 选中炮台.ID != 0) 寻找武器槽();
  拖拽部件();
  本次按下已用_ = false;
}

void 下道具::刷新道具(const std::vector<炮台属性类>& 组) {
  道具组 = 组;
  for (size_t i = 0; i < 组.size(); ++i) 道具刷新(static_cast<int>(i), 组[i]);
}

void 下道具::道具刷新(int 格子ID, 炮台属性类 val) {
  const std::vector<eng::Object*> 格 = 格子();
  if (格子ID < 0 || 格子ID >= static_cast<int>(格.size())) return;
  eng::Object& g = *格[格子ID];
  const 配件类* row = val.ID != 0 ? 字典::道具.find(val.ID) : nullptr;
  eng::UiImage* img = nullptr;
  if (eng::Object* o = g.find_child("Image")) img = o->get<eng::UiImage>();
  if (row) {
    if (img) {
      img->sprite = row->图片;
      img->color.a = 1;
    }
    g.name = std::to_string(val.ID);
    写文字(g, "Text", "Lv." + std::to_string(val.ID % 10));
    写文字(g, "名称显示", row->Name);
  } else {
    if (img) {
      img->sprite = 空图片;
      // Without an empty-slot picture the slot shows its plain background.
      img->color.a = 空图片.empty() ? 0.0f : 1.0f;
    }
    g.name = "0";
    写文字(g, "Text", "");
    写文字(g, "名称显示", "");
  }
}

void 下道具::安装部件(eng::Object* 格子_) {
  const std::vector<eng::Object*> 格 = 格子();
  size_t i = 0;
  for (size_t k = 0; k < 格.size(); ++k)
    if (格[k] == 格子_) i = k;
  if (i >= 玩家属性::道具组.size()) return;
  const 炮台属性类 entry = 玩家属性::道具组[i];
  if (entry.ID == 0 || !字典::道具.find(entry.ID)) return;
  玩家属性::道具组[i] = 炮台属性类{};
  // A second item taken while one is held: the first goes back into the row (the slot
  // just emptied is free), so nothing is lost between the cursor and the row.
  if (选中炮台.ID != 0) 玩家属性::获得道具(选中炮台);
  选中炮台 = entry;
  刷新道具(玩家属性::道具组);
  本次按下已用_ = true;
  if (!部件.get() && eng::Engine::current()) {
    // The held item's marker: a bright disc under the pointer.
    eng::Object& m = eng::create("部件");
    auto* s = m.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.6f, 0.6f},
                                         eng::Color{1.0f, 0.84f, 0.35f, 0.75f});
    s->sorting_order = 40;
    m.set_position({eng::camera().screen_to_world(eng::input().mouse_position()), 0});
    部件 = m.ref();
  }
}

武器槽* 下道具::槽位于(eng::Vec2 w) const {
  if (eng::Engine* e = eng::Engine::current()) {
    if (eng::Volume* v = e->physics().pick_point(w, 射线层)) {
      eng::Object& o = v->object();
      if (o.has_tag("武器槽"))
        if (武器槽* s = o.get<武器槽>(); s && !s->destroyed_pending()) return s;
    }
  }
  // The vehicle's slots carry no volume: the one whose highlight is under the pointer.
  武器槽* best = nullptr;
  float best_d = 槽拾取半径;
  for (const auto* 列表 : {&武器槽::主武器槽, &武器槽::僚机武器槽})
    for (武器槽* s : 武器槽::存活武器槽(*列表)) {
      if (!s->object().has_tag("武器槽") || !s->object().active_in_hierarchy()) continue;
      const float d = (s->object().position2() - w).length();
      if (d <= best_d) {
        best_d = d;
        best = s;
      }
    }
  return best;
}

namespace {
/// A panel over the field other than the management one (pause menu, death panel, codex)
/// takes the presses: they are not meant for the held item.
bool 面板挡住() {
  if (!UI管理::是否打开UI) return false;
  eng::Object* p = UI管理::当前面板.get();
  return p && p != eng::find(UI管理::k游戏内容界面路径);
}
}  // namespace

void 下道具::寻找武器槽() {
  if (选中炮台.ID == 0 || !eng::input().mouse_pressed(0) || 面板挡住()) return;
  const eng::Vec2 w = eng::camera().screen_to_world(eng::input().mouse_position());
  const 配件类* row = 字典::道具.find(选中炮台.ID);
  if (!row) {
    结束持有();
    return;
  }
  if (武器槽* s = 槽位于(w)) {
    bool 装上 = false;
    if (row->道具种类 == 道具种类::芯片) 装上 = s->安装芯片(选中炮台.ID);
    else if (s->部位 == row->部位) 装上 = s->安装炮台(选中炮台.ID);
    if (装上) {
      结束持有();
      return;
    }
  }
  // Not a slot, a slot of another position, or one that could not take it: back to the ground.
  放下(w);
}

void 下道具::拖拽部件() {
  eng::Object* m = 部件.get();
  if (选中炮台.ID == 0 || !m) return;
  const eng::Vec2 w = eng::camera().screen_to_world(eng::input().mouse_position());
  m->set_position({w, 0});
  // Reached only by a press the install search did not take.
  if (eng::input().mouse_pressed(0) && !本次按下已用_ && !面板挡住()) 放下(w);
}

void 下道具::放下(eng::Vec2 w) {
  const int ID = 选中炮台.ID;
  结束持有();
  物品掉落::掉落物品(ID, {w, 0}, 物品掉落::掉落推力);
}

void 下道具::结束持有() {
  选中炮台 = {};
  if (eng::Object* m = 部件.get()) eng::destroy(m);
  部件.reset();
}

void 下道具::已安装() { 部件.reset(); }
