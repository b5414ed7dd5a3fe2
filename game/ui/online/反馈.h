// The feedback form of the main menu: a kind, a text, and a submit button.
// Nothing comes back from the server; the form resets itself a second after
// sending and closes.
#pragma once
#include <cstddef>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

class 反馈 : public eng::Comp<反馈> {
 public:
  static constexpr int 子码 = 1008;
  /// Longest text the form sends, in code points.
  static constexpr size_t 最长字数 = 1000;
  /// Time the button stays on "提交中".
  static constexpr double 复位延迟 = 1.0;
  static constexpr eng::Vec3 k关闭位置{5000, 0, 0};

  eng::Ref<eng::Object> 内容;  // text input
  eng::Ref<eng::Object> 选项;  // drop-down of kinds; its index is sent
  eng::Ref<eng::Object> 按钮;  // submit button with the child text "Text"

  void 打开();
  void 关闭();
  /// Refuses an empty or over-long text and an off-line game with a message;
  /// otherwise sends the feedback once and resets the form after 复位延迟.
  void 提交();
  /// Between a send and the reset.
  bool 提交中() const { return 提交中_; }

 private:
  eng::Routine 复位();
  void 设置按钮(const std::string& text, bool enabled);
  bool 提交中_ = false;
};
