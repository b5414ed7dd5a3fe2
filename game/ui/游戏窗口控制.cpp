/*
 * Carries the window and its companion objects across scene loads and sets their visibility from
 * the build index that the scene event passes in. The listener is added on creation and removed on
 * destruction, since its callback captures this object.
 */
#include "game/ui/游戏窗口控制.h"

#include "engine/core/engine.h"
#include "game/core/游戏设置.h"

namespace {
/// Kept alive across scene loads (a child is kept with its root).
void 保留(eng::Object* o) {
  if (o) o->keep_alive();
}
}  // namespace

void 游戏窗口控制::on_create() {
  保留(&object());
  if (eng::CanvasGroup* g = 游戏窗口.get()) 保留(&g->object());
  for (const auto& r : 主菜单关闭物体) 保留(r.get());
  游戏设置::切换场景事件.add(this, this, [this](int i) { 场景加载完成(i); });
}

void 游戏窗口控制::on_destroy() { 游戏设置::切换场景事件.remove(this, this); }

void 游戏窗口控制::场景加载完成(int 场景) {
  const bool 显示 = 场景 != k主菜单场景;
  if (eng::CanvasGroup* g = 游戏窗口.get()) {
    g->alpha = 显示 ? 1.0f : 0.0f;
    g->interactable = 显示;
    g->blocks_raycasts = 显示;
  }
  for (const auto& r : 主菜单关闭物体)
    if (eng::Object* o = r.get()) o->set_active(显示);
}
