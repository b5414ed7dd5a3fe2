// Difficulty growth: the difficulty level rises after a set time at each
// level, and at once when the field is cleared of enemies (checked every
// 5 s). The city threat shows how far the current level has come, in
// percent of its time.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class 困难提升 : public eng::Comp<困难提升> {
 public:
  /// Seconds to spend at each level, indexed by the level: a run starts at level 1, which
  /// reads entry 1. Levels past the end reuse the last entry, levels below 0 the first.
  std::vector<float> 困难提升时间 = 默认困难提升时间();
  /// Parent of the live enemies; none: the scene object "敌人组".
  eng::Ref<eng::Object> 敌人组;
  /// Seconds spent at the current level.
  float 当前时间 = 0;

  void on_first_run() override;
  void on_frame() override;
  /// The 5 s check: an empty field skips to the next level.
  void 进入下一关();

  /// The time needed at a level: its entry, clamped into the table; 0 when there is none.
  float 所需时间(int 等级);
  /// Levels 1–60 growing evenly from 45 s to 120 s (whole seconds); entry 0 (level 0) 45 s.
  static std::vector<float> 默认困难提升时间();

 private:
  bool 已提示越界_ = false;
  bool 已提示无表_ = false;
  bool 已提示无敌人组_ = false;
};
