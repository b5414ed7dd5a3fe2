// The in-run window that lives for the whole program: it, its canvas group
// and the objects listed in 主菜单关闭物体 survive scene loads. Whenever a
// scene has loaded, the main menu (build index 1) hides the window (alpha 0,
// no input) and deactivates those objects; every other scene shows it,
// interactive, and activates them again.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/ui_canvas.h"

class 游戏窗口控制 : public eng::Comp<游戏窗口控制> {
 public:
  static constexpr int k主菜单场景 = 1;

  eng::Ref<eng::CanvasGroup> 游戏窗口;
  std::vector<eng::Ref<eng::Object>> 主菜单关闭物体;

  void on_create() override;
  void on_destroy() override;

  /// Shows or hides the window for the scene of this build index.
  void 场景加载完成(int 场景);
};
