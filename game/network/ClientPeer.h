// One TCP connection to the game server: a blocking connect with a time
// limit, blocking sends from the calling thread, and a receive thread that
// cuts packets out of the stream and queues the decoded messages for the main
// loop. A peer connects once; after a failed connect or a break the network
// manager replaces it with a new one.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "game/network/SocketMsgQueue.h"
#include "proto/codec/PacketStream.h"
#include "proto/codec/SocketMsg.h"

namespace 客户端 {

class ClientPeer {
 public:
  /// Bytes asked for by one receive call.
  static constexpr std::size_t kReceiveBufferSize = 1024;
  /// Longest wait for the server to accept, reconnects included.
  static constexpr double kConnectTimeout = 3.0;
  /// Longest a send may block on a server that stops reading.
  static constexpr double kSendTimeout = 3.0;

  /// Called on the receive thread once the connection broke (not after Close).
  using BrokenHandler = std::function<void()>;

  /// Creates the socket; a failure is logged and leaves the peer unusable.
  ClientPeer(std::string ip, int port, std::shared_ptr<SocketMsgQueue> queue, BrokenHandler on_broken = {});
  /// Closes the connection and waits for the receive thread.
  ~ClientPeer();
  ClientPeer(const ClientPeer&) = delete;
  ClientPeer& operator=(const ClientPeer&) = delete;

  /// Connects (blocking, at most `timeout` s), sets the connection flags, tells the
  /// player when it fails, and starts receiving. True when connected.
  bool Connect(double timeout = kConnectTimeout);
  /// Encodes and sends one message, blocking. A failure is logged and returns false.
  bool Send(int32_t opCode, int32_t subCode, std::optional<Protocol::Payload> value);
  bool Send(const SocketMsg& msg);
  /// Shuts the connection down and waits for the receive thread (from any other
  /// thread). The receive thread then ends without reporting a break.
  void Close();

  /// Connected and still receiving.
  bool Connected() const { return connected_; }
  /// The receive thread has ended, or never started.
  bool Finished() const { return finished_; }
  const std::string& ip() const { return ip_; }
  int port() const { return port_; }

 private:
  void startReceive();
  void receiveLoop();
  /// Feeds n received bytes; false when the stream is broken.
  bool receiveCallBack(std::size_t n);
  void processReceive(PacketStream::Received received);
  void broken(const std::string& why);
  void connectFailed(const std::string& why);

  const std::string ip_;
  const int port_;
  const std::shared_ptr<SocketMsgQueue> queue_;  // shared with the manager, outlives the peer
  const BrokenHandler on_broken_;
  int fd_ = -1;

  uint8_t receiveBuffer[kReceiveBufferSize] = {};
  PacketStream dataCache;
  std::atomic<bool> isProcessReceive{false};

  std::mutex mutex_;  // guards thread_ and the closing/start hand-over
  std::mutex send_mutex_;
  std::thread thread_;
  bool attempted_ = false;
  std::atomic<bool> closing_{false};
  std::atomic<bool> connected_{false};
  // "Not connected" was logged since the last connection: the periodic
  // messages of an off-line game say it once, not every time.
  std::atomic<bool> said_not_connected_{false};
  std::atomic<bool> finished_{true};
};

}  // namespace 客户端
