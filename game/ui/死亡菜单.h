// The death panel: shown through its animator's bool "是否打开". It opens
// when the run ends (it first closes whatever panel is open) and closes
// itself, together with any open panel, when the next run starts.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

class 死亡菜单 : public eng::Comp<死亡菜单> {
 public:
  static inline eng::Ref<死亡菜单> 脚本;

  void on_create() override;
  void on_destroy() override;

  /// Opens this panel as the death panel.
  void 打开();
  /// Closes this panel and any open panel.
  void 关闭();

  /// Closes any open panel, then opens 面板 (the object carrying the panel's
  /// animator). Without a panel only the open one is closed.
  static void 打开死亡界面(eng::Object* 面板);
};
