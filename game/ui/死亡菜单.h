// The death panel: shown through its animator's bool "是否打开". It opens
// when the run ends (it first closes whatever panel is open) and closes
// itself, together with any open panel, when the next run starts. When it
// opens it shows the run's result: score, play time, difficulty and kills.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ui_widgets.h"

class 死亡菜单 : public eng::Comp<死亡菜单> {
 public:
  static inline eng::Ref<死亡菜单> 脚本;

  /// The result lines.
  eng::Ref<eng::UiText> 结果文字;
  /// The title, naming the kind of vehicle that was destroyed (optional).
  eng::Ref<eng::UiText> 标题文字;

  void on_create() override;
  void on_destroy() override;

  /// Opens this panel as the death panel.
  void 打开();
  /// Closes this panel and any open panel.
  void 关闭();

  /// Writes the run's result into 结果文字 and the title into 标题文字.
  void 显示结果();
  /// "坦克已被击毁", "战机已被击毁", …: the kind of the vehicle of the run.
  static std::string 标题文本();
  /// The result lines of the run being ended, from the player state.
  static std::string 结果文本();

  /// Closes any open panel, then opens 面板 (the object carrying the panel's
  /// animator). Without a panel only the open one is closed.
  static void 打开死亡界面(eng::Object* 面板);
};
