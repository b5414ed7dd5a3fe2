// The handler of the game area (OpCode 2): the announcement and the version
// reply here, the leaderboard, submission and sponsor replies through the
// handlers their panels register.
#pragma once
#include <functional>
#include <map>
#include <optional>

#include "game/network/HandlerBase.h"

namespace 客户端 {

class 游戏模块 : public HandlerBase {
 public:
  using 回复处理 = std::function<void(const std::optional<Protocol::Payload>& value)>;

  /// Sub-codes of the game area.
  static constexpr int 公告 = 1003, 排行榜数据 = 1004, 上传战绩 = 1005, 排行榜玩家战绩 = 1006, 版本信息 = 1007,
                       赞助列表 = 1009;

  /// The handler of one reply (1004, 1005, 1006, 1009 and later ones); an empty
  /// one removes it. Called on the main loop only. The announcement and the
  /// version reply are handled here and cannot be replaced.
  static void 注册回复(int subCode, 回复处理 handler);
  static void 清除回复() { 回复表_.clear(); }

  void 接收信息(int SubCode, const std::optional<Protocol::Payload>& value);
  void OnReceive(int subCode, const std::optional<Protocol::Payload>& value) override { 接收信息(subCode, value); }

 private:
  static inline std::map<int, 回复处理> 回复表_;
};

}  // namespace 客户端
