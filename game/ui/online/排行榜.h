// The online leaderboard panel: a page per mode (endless, defence, endless
// nightmare) and vehicle (0 = all), asked from the server with (2, 1004), and
// the full record of a clicked row, asked with (2, 1006). The replies arrive
// through the game module and reach the live panel; with none they are dropped.
// A page that has not come within 10 s is given up: the panel says so and
// offers to ask again.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ui_widgets.h"
#include "game/core/游戏设置.h"
#include "proto/codec/Payload.h"
#include "game/ui/online/排行榜显示.h"

class 排行榜 : public eng::Comp<排行榜> {
 public:
  static inline eng::Ref<排行榜> 脚本;

  eng::Ref<eng::Animator> 排行榜窗口;
  /// The visible part, shown while the panel is open.
  eng::Ref<eng::Object> 面板;
  eng::Ref<eng::Object> 排行榜列表;
  排行榜显示::平台图标 操作图标;
  eng::Ref<eng::Object> 详细内容显示窗口;
  eng::Ref<eng::Object> 被动道具列表;
  eng::Ref<eng::Object> 主武器列表;
  eng::Ref<eng::Object> 僚机武器列表;
  /// Shown from a page request until its reply (a text: "加载中…", then the time-out note).
  eng::Ref<eng::Object> 载入中;
  /// Shown when a page request ran out of time: asks for the page again (optional).
  eng::Ref<eng::Object> 重试按钮;
  /// Real seconds a page request may take.
  static constexpr double k请求时限 = 10.0;
  static constexpr const char* k载入文字 = "加载中…";
  static constexpr const char* k超时文字 = "服务器没有回应";
  std::vector<eng::Ref<eng::UiButton>> 模式按钮组;
  eng::Ref<eng::UiDropdown> 载具选择;
  ::游戏模式 当前模式 = ::游戏模式::无尽梦魇;
  /// Drop-down option → vehicle id (option 0: all vehicles, id 0).
  eng::OrderedMap<int, int> 载具选择_值对ID;

  void on_create() override;
  /// Fills the vehicle drop-down: "全部载具", then every vehicle of the table.
  void on_first_run() override;
  void on_destroy() override;
  /// Gives up a page request that ran out of time.
  void on_frame() override;
  /// The retry button: the last page asked for, again.
  void 按钮_重试();

  void 按钮_无尽模式(eng::UiButton* 按下);
  void 按钮_防御模式(eng::UiButton* 按下);
  void 按钮_无尽梦魇(eng::UiButton* 按下);
  void 按钮_冒险模式() {}
  void 按钮_个人战绩() {}
  /// The drop-down changed: the page of the current mode for that vehicle.
  void 按钮_选择载具(int 选项);
  /// Opens the panel and asks for the current mode's page of all vehicles.
  void 显示排行榜();
  void 关闭();
  void 关闭详细菜单();

  /// Shows the loading indicator and sends the page request.
  void 获取排行榜数据(int 载具ID);
  /// Asks for the full record of the entry a row shows (rows are named after the entry's id).
  void 打开详细菜单(eng::Object& 行);

  void 响应服务器_获取排行榜数据(const std::optional<Protocol::Payload>& value);
  void 响应服务器_获取排行榜玩家战绩(const std::optional<Protocol::Payload>& value);

  /// Routes the page (1004) and full-record (1006) replies to the live panel.
  static void 注册回复();

 private:
  void 选择模式(::游戏模式 模式, eng::UiButton* 按下);
  void 显示载入(const char* text);
  /// When the page request waiting for its reply went out (real time); negative: none waits.
  double 请求时刻_ = -1;
  int 请求载具_ = 0;
};
