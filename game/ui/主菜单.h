// The main menu: version label, master volume slider, mode buttons, quit.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

class 主菜单 : public eng::Comp<主菜单> {
 public:
  eng::Ref<eng::Object> 版本文字;
  eng::Ref<eng::Object> 音量滑块;

  /// A run to start as soon as the menu is up (the command line's --mode); -1: none.
  static inline int 自动开始模式 = -1;

  void on_create() override;
  void on_first_run() override;
  /// Loads a scene by build index, asynchronously.
  static void 载入场景(int index);
};

/// The mode-selection menu: its buttons pick the mode of the next run.
class 游戏模式选择菜单 : public eng::Comp<游戏模式选择菜单> {
 public:
  /// Button i chooses the mode; then the run starts (the vehicle panel comes in between later).
  void 按钮_选择模式(int i);
};
