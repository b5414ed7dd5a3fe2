#include "game/ui/游戏说明书.h"

#include <charconv>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"

namespace {
constexpr const char* k图鉴名 = "图鉴";

/// The group index a button's name holds, or -1.
int 组号(const std::string& 名称) {
  // The whole name must be a number: "12" gives 12, while "12a" and an empty name give -1.
  int i = -1;
  auto r = std::from_chars(名称.data(), 名称.data() + 名称.size(), i);
  return r.ec == std::errc() && r.ptr == 名称.data() + 名称.size() ? i : -1;
}

/// A frame's page, if it has one.
eng::Object* 页面(eng::Object& 框) {
  // A page already passed to eng::destroy can still be listed here, so the pending check keeps a
  // redraw from taking it for the current one.
  for (const auto& ch : 框.children())
    if (eng::Object* o = ch.get(); o && !o->destroyed_pending() && o->name == k图鉴名) return o;
  return nullptr;
}
}  // namespace

void 游戏说明书::on_create() {
  if (已建按钮_) return;
  已建按钮_ = true;
  eng::Object* 列表 = 组列表.get();
  eng::Object* 模板 = 列表 ? 列表->child(0) : nullptr;
  if (!模板) {
    eng::log_warning("游戏说明书: 组列表 has no button template");
  } else {
    模板->set_active(false);
    for (size_t i = 0; i < 说明书组.size(); ++i) {
      // Empty groups get no button, so button order and group index can differ: with group 1 of
      // three empty, the buttons are named "0" and "2".
      if (说明书组[i].图鉴组.empty()) continue;
      eng::Object* b = eng::engine().instantiate(*模板, 列表);
      if (!b) continue;
      b->name = std::to_string(i);
      if (eng::Object* t = b->find_child("Text"))
        if (auto* text = t->get<eng::UiText>()) text->text = 说明书组[i].组名称;
      if (auto* button = b->get<eng::UiButton>())
        button->on_click.add(this, this, [this, button] { 选择组(button); });
      b->set_active(true);
    }
  }
  // The first group with pages is shown when the manual opens.
  if (当前说明书组编号 < 0 || static_cast<size_t>(当前说明书组编号) >= 说明书组.size()) 当前说明书组编号 = 0;
  显示当前组();
}

void 游戏说明书::on_frame() {
  if (eng::input().pressed(eng::Key::Escape)) 关闭();
}

void 游戏说明书::打开() {
  object().set_active(true);
  显示当前组();
}

void 游戏说明书::关闭() { object().set_active(false); }

void 游戏说明书::选择组(eng::UiButton* 按钮) {
  if (!按钮) return;
  const int i = 组号(按钮->object().name);
  if (i >= 0 && static_cast<size_t>(i) < 说明书组.size()) 当前说明书组编号 = i;
  显示当前组();
}

void 游戏说明书::显示当前组() {
  // The current group's button is the pressed one.
  if (eng::Object* 列表 = 组列表.get())
    for (size_t k = 1; k < 列表->child_count(); ++k)
      if (eng::Object* b = 列表->child(k))
        if (auto* button = b->get<eng::UiButton>()) button->interactable = 组号(b->name) != 当前说明书组编号;

  eng::Object* 容器 = 图鉴列表.get();
  if (!容器) return;
  static const std::vector<eng::Ref<eng::Object>> 无;
  const bool 有效 = 当前说明书组编号 >= 0 && static_cast<size_t>(当前说明书组编号) < 说明书组.size();
  const auto& 图鉴 = 有效 ? 说明书组[static_cast<size_t>(当前说明书组编号)].图鉴组 : 无;
  size_t 已用 = 0;
  for (const eng::Ref<eng::Object>& 图 : 图鉴) {
    eng::Object* 页 = 图.get();
    if (!页) continue;
    eng::Object* 框 = 已用 < 容器->child_count() ? 容器->child(已用) : nullptr;
    if (!框) {
      eng::Object* 样式 = 图鉴样式.get();
      if (!样式) {
        eng::log_warning("游戏说明书: no 图鉴样式 to show a page in");
        break;
      }
      框 = eng::engine().instantiate(*样式, 容器);
      if (!框) break;
    }
    ++已用;
    框->set_active(true);
    // A frame keeps its page while it shows the same one.
    eng::Object* 旧 = 页面(*框);
    if (旧 && 框->name == 页->name) continue;
    if (旧) eng::destroy(旧);
    框->name = 页->name;
    // Made at the frame's own place: a copy made where the manuscript lies would
    // keep that place, and every page would stack in the middle of the manual.
    if (eng::Object* 新 = eng::engine().instantiate(*页, 框->position(), 框->angle(), 框)) {
      新->name = k图鉴名;
      新->set_active(true);
    }
  }
  for (size_t k = 已用; k < 容器->child_count(); ++k)
    if (eng::Object* 框 = 容器->child(k)) 框->set_active(false);
}
