// The off-line reminder window of the main menu: the announcement and the
// update offer while connected, an error code and a retry button while not.
// A game started off-line on purpose gets a calm "off-line" note instead, with
// no error code (the retry still connects). The online buttons (leaderboard, sponsors,
// feedback) can be pressed only while connected.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace 客户端 {

class 离线提醒窗口 : public eng::Comp<离线提醒窗口> {
 public:
  /// Where the window goes when it hides.
  static constexpr eng::Vec3 kHidden{5000, 0, 0};

  eng::Ref<eng::Object> 排行榜;    // the leaderboard button
  eng::Ref<eng::Object> 公告;      // announcement text
  eng::Ref<eng::Object> 重连窗口;  // reconnect panel
  eng::Ref<eng::Object> 连接状态;  // connection status text
  eng::Ref<eng::Object> 状态;      // status button (closes the reconnect panel when clickable)
  eng::Ref<eng::Object> 更新窗口;  // update panel
  eng::Ref<eng::Object> 当前版本;  // texts of the update panel
  eng::Ref<eng::Object> 最新版本;
  eng::Ref<eng::Object> 错误代码;  // error text
  eng::Ref<eng::Object> 说明;      // the note under the title (optional)
  eng::Ref<eng::Object> 赞助;      // the sponsors and feedback buttons (optional)
  eng::Ref<eng::Object> 反馈;
  static constexpr const char* k离线模式说明 = "离线模式: 排行榜、赞助与反馈不可用";

  void on_first_run() override;
  /// Follows a retry to its end: connected, the window refreshes; refused, the
  /// reconnect panel says so and can be closed.
  void on_frame() override;
  /// Shows the state of the connection; hides the window when all is well.
  void 显示();
  void 按钮_重新连接() { 连接服务器(); }
  void 连接服务器();

 private:
  bool 重连中_ = false;
};

}  // namespace 客户端
