// Where the end of a run hands over to the score: computing the run's result
// on the death panel, then appending the personal record to the device file.
// The leaderboard code installs both steps; until then a run's end only
// counts the requests. The player state makes at most one request per run.
#pragma once
#include <functional>

class 个人战绩存档 {
 public:
  /// Computes the run's result on the death panel (installed by the leaderboard code).
  static inline std::function<void()> 计算成绩;
  /// Appends a new personal record to the device file (installed by the leaderboard code).
  static inline std::function<void()> 保存_个人战绩;
  /// How many results were requested since the program started.
  static inline int 结算次数 = 0;

  /// Computes the result, then saves the record.
  static void 结算并保存();
  /// No steps installed and no requests counted, as at program start.
  static void 重置();
};
