// The network manager's hold on its connection: the current peer, swapped
// under a lock when a reconnect replaces it (the receive thread and the main
// thread both reach it), the peers it replaced until their threads have ended,
// and the one queue of received messages that every peer fills.
#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/network/ClientPeer.h"
#include "game/network/SocketMsgQueue.h"

namespace 客户端 {

class ClientLink : public std::enable_shared_from_this<ClientLink> {
 public:
  /// Shortest time between two automatic reconnects after a break.
  static constexpr double kReconnectThrottle = 10.0;

  /// A link with an unconnected first peer for (ip, port).
  static std::shared_ptr<ClientLink> Create(std::string ip, int port);
  ~ClientLink();

  /// The current peer; the copy keeps it alive while the caller uses it.
  std::shared_ptr<ClientPeer> Current() const;
  SocketMsgQueue& Queue() { return *queue_; }

  /// Connects the current peer (the start-up attempt). Blocking.
  bool ConnectCurrent();
  enum class Cause {
    Broken,   // the receive thread lost the connection: throttled
    Request,  // a caller asked (the record submission)
    Retry,    // the player's retry button
  };
  /// Replaces the peer with a new one and connects it (blocking). Ignored while
  /// another connect runs, after Shutdown, and for a break that follows the last
  /// automatic reconnect too closely. True when connected.
  bool Reconnect(Cause cause);
  /// Sends on the current peer; false (logged) when that fails.
  bool Send(const SocketMsg& msg);

  /// Releases replaced peers whose receive thread has ended (main loop).
  void ReapRetired();
  /// Closes every peer and waits for their threads; no reconnect happens afterwards.
  void Shutdown();

  /// Seconds between automatic reconnects (tests shorten it).
  double reconnect_throttle = kReconnectThrottle;
  double connect_timeout = ClientPeer::kConnectTimeout;

 private:
  ClientLink(std::string ip, int port);
  std::shared_ptr<ClientPeer> NewPeer();

  const std::string ip_;
  const int port_;
  const std::shared_ptr<SocketMsgQueue> queue_ = std::make_shared<SocketMsgQueue>();

  mutable std::mutex mutex_;
  std::shared_ptr<ClientPeer> current_;
  std::vector<std::shared_ptr<ClientPeer>> retired_;
  bool connecting_ = false;
  bool shut_down_ = false;
  bool auto_started_ = false;
  std::chrono::steady_clock::time_point last_auto_;
};

}  // namespace 客户端
