// Where the end of a run hands over to the score: the death panel computes
// the run's result, then the personal record is appended to the device file.
// Both steps belong to the interface and the online code above the player,
// reached through the presentation port; without an interface a run's end
// only counts the requests. The player state makes at most one request per run.
#pragma once

class 个人战绩存档 {
 public:
  /// How many results were requested since the program started.
  static inline int 结算次数 = 0;

  /// Computes the result, then saves the record.
  static void 结算并保存();
  /// No requests counted, as at program start.
  static void 重置();
};
