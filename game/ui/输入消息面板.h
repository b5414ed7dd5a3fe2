// The text-input panel: the message panel with an input field whose text
// the OK action receives (a new name, a feedback note).
#pragma once
#include <functional>
#include <string>

#include "game/ui/确认面板.h"

class 输入消息面板 : public eng::Comp<输入消息面板, 确认面板> {
 public:
  using 文本动作 = std::function<void(const std::string&)>;

  static inline eng::Ref<输入消息面板> 脚本;

  /// Takes the entered string, once.
  文本动作 确认事件;
  eng::Ref<eng::Object> inputField;

  /// Opens the live input panel with an empty field.
  static void 打开面板(const std::string& 标题, const std::string& 内容, 面板类型 类型, 文本动作 确认 = {},
                       动作 取消 = {});
  /// Closes the panel, then hands the entered text to the OK action once.
  void 确认() override;
  void 取消() override;
  /// The field has the keyboard.
  bool 正在输入() const;

  void on_create() override;
  void on_destroy() override;
};
