// The loading step of the boot scene: stores the block building data, waits
// for the first server connection attempt, then opens the main menu (build
// index 1). The wait ends as soon as the attempt has an answer: refused (the
// menu opens off-line at once), reached (the server's version reply opens the
// menu), or nothing within 5 s. Its text says what it is waiting for.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

class 数据载入 : public eng::Comp<数据载入> {
 public:
  /// The object holding the block building templates; generators sit on its great-grandchildren.
  eng::Ref<eng::Object> 区块建筑;
  /// The progress bar image; its fill is kept in 进度条填充.
  eng::Ref<eng::Object> 进度条;
  /// The text under the title: what the loading screen is waiting for (optional).
  eng::Ref<eng::Object> 提示;
  /// True while loading still runs (and again once the main menu was requested).
  bool 加载中 = true;
  /// The progress bar's fill, 0..1.
  float 进度条填充 = 0;

  /// Longest wait for the first connection attempt, in real seconds.
  static constexpr double 最长等待连接 = 5.0;

  void on_first_run() override;
  void on_frame() override;

  static constexpr const char* k载入文字 = "正在载入数据…";
  static constexpr const char* k连接文字 = "正在连接服务器…";

 private:
  void 载入区块建筑();
  void 显示提示(const char* text);
  eng::Routine 等待连接();
};
