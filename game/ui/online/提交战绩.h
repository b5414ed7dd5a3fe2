// The record window of the death panel: shows the run's score, takes the
// player's name and submits the run to the leaderboard with (2, 1005).
//
// The submit button goes "提交" (connected) or "重连" (off-line) → "连接中"
// while a reconnect was asked → back to "提交"/"重连" at the next refresh →
// "提交中" once sent → "新成绩" (the server ranked it) or "未上榜"; those two
// are final and leave it disabled. A send that fails returns it to "重连".
// A ranked run tells the achievement system ("战绩上榜" to the systems object).
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/ui_widgets.h"
#include "proto/codec/Payload.h"
#include "proto/records/排行榜玩家战绩.h"

class 提交战绩 : public eng::Comp<提交战绩> {
 public:
  static inline eng::Ref<提交战绩> 脚本;
  /// Frames between two refreshes of the button while a reconnect is awaited.
  static constexpr int 刷新间隔帧 = 101;

  /// The record window (hidden in the custom mode).
  eng::Ref<eng::Object> 刷新记录窗口;
  eng::Ref<eng::UiInputField> 输入名称;
  /// The submit button; its label is the child "Text".
  eng::Ref<eng::UiButton> 提交按钮;
  eng::Ref<eng::UiText> 分数text;
  /// Seconds of (scaled) play since the component started, until the record window opens.
  float gameTime = 0;
  int 帧刷新数 = 0;
  /// A reconnect was asked; the button is refreshed every 刷新间隔帧 frames.
  bool 激活重连验证 = false;
  /// Real seconds a submission may wait for its reply; then the button offers a retry.
  static constexpr double k请求时限 = 10.0;
  static constexpr const char* k超时文字 = "无回应,重试";
  /// The run's score, made by 计算成绩.
  int 分数 = 0;

  void on_create() override;
  void on_destroy() override;
  void on_frame() override;

  /// The end of the run: score, name, and the record window with its button.
  void 计算成绩();
  /// The submit button.
  void 提交成绩();
  /// The reply to a submission.
  void 响应服务器_上传战绩(const std::optional<Protocol::Payload>& value);
  /// The record of the run from the player state now, with the score 分数 and the current name.
  Protocol::Dto::排行榜玩家战绩 生成战绩() const;

  /// The button's label ("" without a button).
  std::string 按钮文字() const;
  bool 按钮可用() const;

  /// Routes the submission reply (1005) to the live component.
  static void 注册回复();

 private:
  void 设置按钮(const std::string& text, bool enabled);
  void 刷新按钮();
  bool 计时_ = true;
  /// The run's record as it stood when its score was made: the numbers may still move
  /// while the panel is open, and the server checks the score against them.
  std::optional<Protocol::Dto::排行榜玩家战绩> 本局战绩_;
  /// The last send failed: the connection flag may be stale, so the next press reconnects.
  bool 需要重连_ = false;
  /// A submission went out from this window.
  bool 已发送_ = false;
  // When the submission waiting for its reply went out (real time); negative: none waits.
  double 发送时刻_ = -1;
};
