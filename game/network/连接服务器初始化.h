// Start-up state of the first server connection attempt.
#pragma once

struct 连接服务器初始化 {
  /// True while the first connection attempt of this launch is still running.
  static inline bool 连接中 = true;
};
