// The loading step of the boot scene: stores the block building data, waits
// for the first server connection attempt (at most 5 s), then opens the main
// menu (build index 1).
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
  /// True while loading still runs (and again once the main menu was requested).
  bool 加载中 = true;
  /// The progress bar's fill, 0..1.
  float 进度条填充 = 0;

  /// Longest wait for the first connection attempt, in real seconds.
  static constexpr double 最长等待连接 = 5.0;

  void on_first_run() override;
  void on_frame() override;

 private:
  void 载入区块建筑();
  eng::Routine 等待连接();
};
