// Panels and management mode. Minimal core for now: which panel is open,
// opening and closing it, and the pause while a panel is open.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

class UI管理 : public eng::Comp<UI管理> {
 public:
  static inline eng::Ref<UI管理> 脚本;
  static inline bool 是否打开UI = false;
  /// The open panel (the object carrying its animator).
  static inline eng::Ref<eng::Object> 当前面板;

  /// Opens a panel, or closes it when it is the one open; another panel is ignored while one is open.
  static void 打开UI界面(eng::Object* panel);
  static void 关闭UI界面();

  void on_create() override;
  void on_destroy() override;
  /// Time scale 0 while a panel is open, except in multiplayer endless.
  void on_frame() override;

 private:
  static void 设置面板(eng::Object* panel, bool open);
};
