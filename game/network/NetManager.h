// The network manager: the one online object that lives across all scenes.
// It owns the server connection, connects at start-up and announces the
// client's version, sends the activity message every 30 s, and once per frame,
// on the main loop, hands every received message to the handler of its area.
#pragma once
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/network/ClientLink.h"
#include "game/network/ManagerBase.h"
#include "game/network/游戏模块.h"
#include "game/network/系统模块.h"

namespace 客户端 {

class NetManager : public eng::Comp<NetManager, ManagerBase> {
 public:
  static constexpr const char* kDefaultIP = "127.0.0.1";
  static constexpr int kDefaultPort = 6666;
  /// Message areas (OpCode).
  static constexpr int 游戏区 = 2, 系统区 = 5;
  /// First activity message after this many seconds, then one every 活动间隔.
  static constexpr double 首次活动延迟 = 3.0, 活动间隔 = 30.0;
  /// Wait before the connect routine connects.
  static constexpr double 连接延迟 = 1.0;

  static inline eng::Ref<NetManager> Instance;

  /// Server host; empty falls back to the loopback address.
  std::string IP = kDefaultIP;
  int port = kDefaultPort;
  /// Never connect on its own (the command line's --offline); the retry button still may.
  bool 离线 = false;

  NetManager() = default;
  /// A copy starts with its own handlers and no connection.
  NetManager(const NetManager& o);

  /// The current connection; none before the manager started.
  std::shared_ptr<ClientPeer> client() const;
  ::客户端::游戏模块& 游戏模块() { return *_游戏模块; }
  ::客户端::系统模块& 系统模块() { return *系统模块_; }

  /// Sends one message; false (logged) when it could not be sent.
  bool send(int Opcode, int SubCode, std::optional<Protocol::Payload> Value = std::nullopt);
  /// Event code 0 with a SocketMsg sends it; anything else is ignored.
  void Execute(int eventCode, const std::any& message) override;
  /// Replaces the connection with a new one and connects it (blocking); no
  /// version message follows. Ignored while another connect runs.
  bool 重新连接();
  /// The retry of the off-line window: a new connection, after 1 s connect and announce the version.
  void 重试连接();
  /// Routes one received message to the handler of its area.
  void processSocketMsg(const SocketMsg& msg);

  void on_create() override;
  void on_first_run() override;
  void on_frame() override;
  void on_destroy() override;

  /// The link to the server (tests reach the queue and the timing through it).
  ClientLink* link() const { return link_.get(); }

 private:
  eng::Routine 活动();
  eng::Routine 连接(bool 新连接);

  std::unique_ptr<::客户端::游戏模块> _游戏模块 = std::make_unique<::客户端::游戏模块>();
  std::unique_ptr<::客户端::系统模块> 系统模块_ = std::make_unique<::客户端::系统模块>();
  std::shared_ptr<ClientLink> link_;
  bool last_send_ok_ = false;
};

}  // namespace 客户端
