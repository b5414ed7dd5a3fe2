// The message panel other parts of the game open: a title, a text and OK /
// cancel buttons, each with a one-shot action. It shows by moving to its
// place (local position zero) and hides by moving far off screen.
#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

class 确认面板 : public eng::Comp<确认面板> {
 public:
  enum class 面板类型 : int { 确认 = 0, 取消 = 1, 确认和取消 = 2 };
  using 动作 = std::function<void()>;

  static inline eng::Ref<确认面板> 脚本;
  /// Where a closed panel waits.
  static constexpr eng::Vec3 k关闭位置{3000, 3000, 0};

  eng::Ref<eng::Object> 确认按钮;
  eng::Ref<eng::Object> 取消按钮;
  eng::Ref<eng::Object> 标题;
  eng::Ref<eng::Object> 内容;
  动作 确认事件;
  动作 取消事件;
  /// Run whenever the panel opens.
  动作 打开面板时;

  /// Opens the live panel (either action may be empty); a second call overwrites the first.
  static void 打开(const std::string& 标题, const std::string& 内容, 面板类型 类型, 动作 确认 = {},
                   动作 取消 = {});
  /// Closes the panel, then runs the OK action once.
  virtual void 确认();
  /// Runs the cancel action once, then closes the panel.
  virtual void 取消();
  /// Moves the panel off screen.
  void 关闭UI();
  /// The panel is in its place.
  bool 已打开() const;

  void on_create() override;
  void on_destroy() override;

 protected:
  /// Shows the panel with these texts and buttons (the common part of every opener).
  void 显示(const std::string& 标题, const std::string& 内容, 面板类型 类型);
  static void 设置文字(const eng::Ref<eng::Object>& o, const std::string& text);

 private:
  int 打开次数_ = 0;
};
