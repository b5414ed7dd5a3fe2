#include "game/network/ClientPeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/core/log.h"
#include "game/core/游戏设置.h"
#include "game/core/表现端口.h"

namespace 客户端 {
namespace {

std::string errno_text(int err) { return std::strerror(err); }

void set_flags(bool connected) {
  游戏设置::连接状态 = connected;
  游戏设置::连接中 = false;
}

/// The first IPv4 address of a host name or dotted address.
bool resolve(const std::string& host, int port, sockaddr_in& out, std::string& why) {
  if (port < 1 || port > 65535) {
    why = "端口无效: " + std::to_string(port);
    return false;
  }
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (rc != 0 || !found) {
    why = "无法解析服务器地址 " + host + ": " + ::gai_strerror(rc);
    return false;
  }
  std::memcpy(&out, found->ai_addr, sizeof out);
  ::freeaddrinfo(found);
  out.sin_port = htons(static_cast<uint16_t>(port));
  return true;
}

}  // namespace

ClientPeer::ClientPeer(std::string ip, int port, std::shared_ptr<SocketMsgQueue> queue, BrokenHandler on_broken)
    : ip_(std::move(ip)),
      port_(port),
      queue_(queue ? std::move(queue) : std::make_shared<SocketMsgQueue>()),
      on_broken_(std::move(on_broken)) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) eng::log_error("创建套接字失败: " + errno_text(errno));
}

ClientPeer::~ClientPeer() {
  Close();
  std::lock_guard lock(mutex_);
  // Only a peer released on its own receive thread gets here with the thread
  // still known. The owner must prevent that (the link keeps replaced peers
  // until their thread has ended); a thread cannot wait for itself.
  if (thread_.joinable()) thread_.detach();
  if (fd_ >= 0) ::close(fd_);
}

bool ClientPeer::Connect(double timeout) {
  if (fd_ < 0) {
    connectFailed("没有可用的套接字");
    return false;
  }
  {
    std::lock_guard lock(mutex_);
    if (attempted_) {
      connectFailed("这个连接已经用过, 需要新的连接");
      return false;
    }
    attempted_ = true;
  }
  sockaddr_in addr{};
  std::string why;
  if (!resolve(ip_, port_, addr, why)) {
    connectFailed(why);
    return false;
  }
  // Non-blocking, so an unreachable host cannot hold the caller past the time limit.
  const int fl = ::fcntl(fd_, F_GETFL, 0);
  ::fcntl(fd_, F_SETFL, fl | O_NONBLOCK);
  int rc = ::connect(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
  if (rc != 0 && errno != EINPROGRESS) {
    connectFailed(errno_text(errno));
    return false;
  }
  if (rc != 0) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(timeout));
    for (;;) {
      if (closing_) return false;  // closed on purpose: nothing to tell the player
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
      if (left <= 0) {
        connectFailed("连接超时");
        return false;
      }
      // Short slices, so a Close from another thread ends the wait soon.
      pollfd p{fd_, POLLOUT, 0};
      const int n = ::poll(&p, 1, static_cast<int>(left < 50 ? left : 50));
      if (n < 0 && errno != EINTR) {
        connectFailed(errno_text(errno));
        return false;
      }
      if (n > 0) {
        int err = 0;
        socklen_t len = sizeof err;
        ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len);
        if (err != 0) {
          connectFailed(errno_text(err));
          return false;
        }
        break;
      }
    }
  }
  ::fcntl(fd_, F_SETFL, fl & ~O_NONBLOCK);
  timeval tv{};
  tv.tv_sec = static_cast<time_t>(kSendTimeout);
  tv.tv_usec = static_cast<suseconds_t>((kSendTimeout - static_cast<double>(tv.tv_sec)) * 1e6);
  ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);

  std::lock_guard lock(mutex_);
  if (closing_) return false;
  eng::log_info("连接服务器成功！");
  set_flags(true);
  connected_ = true;
  said_not_connected_ = false;
  startReceive();
  return true;
}

void ClientPeer::connectFailed(const std::string& why) {
  set_flags(false);
  eng::log_error("连接服务器失败: " + why);
  表现::端口().系统消息("连接服务器失败", 5);
}

void ClientPeer::startReceive() {
  finished_ = false;
  thread_ = std::thread([this] { receiveLoop(); });
}

void ClientPeer::receiveLoop() {
  for (;;) {
    const ssize_t n = ::recv(fd_, receiveBuffer, kReceiveBufferSize, 0);
    if (closing_) break;  // a deliberate Close is no break
    if (n < 0) {
      if (errno == EINTR) continue;
      broken(errno_text(errno));
      break;
    }
    if (n == 0) {
      broken("服务器关闭了连接");
      break;
    }
    if (!receiveCallBack(static_cast<std::size_t>(n))) break;
  }
  finished_ = true;
}

bool ClientPeer::receiveCallBack(std::size_t n) {
  PacketStream::Received got = dataCache.Feed(std::span<const uint8_t>(receiveBuffer, n));
  const bool ok = got.ok();
  const std::string error = got.error;
  // Messages completed before a bad packet are still the server's; keep them.
  // One receive thread per peer, so cutting never overlaps itself.
  processReceive(std::move(got));
  if (!ok) {
    broken("数据解析失败: " + error);
    return false;
  }
  return true;
}

void ClientPeer::processReceive(PacketStream::Received received) {
  isProcessReceive = true;
  for (SocketMsg& m : received.messages) queue_->Enqueue(std::move(m));
  isProcessReceive = false;
}

void ClientPeer::broken(const std::string& why) {
  connected_ = false;
  eng::log_error("与服务器断开连接: " + why);
  set_flags(false);
  表现::端口().系统消息("与服务器断开连接", 3);
  表现::端口().系统消息("正在重新连接服务器", 5);
  // Unusable from now on; the descriptor itself is released with the peer, so
  // no other thread can ever see it reused.
  ::shutdown(fd_, SHUT_RDWR);
  if (on_broken_) on_broken_();
}

bool ClientPeer::Send(int32_t opCode, int32_t subCode, std::optional<Protocol::Payload> value) {
  return Send(SocketMsg(opCode, subCode, std::move(value)));
}

bool ClientPeer::Send(const SocketMsg& msg) {
  if (fd_ < 0 || !connected_) {
    if (!said_not_connected_.exchange(true))
      eng::log_error("发送失败: 没有连接到服务器 (" + std::to_string(msg.OpCode) + ", " + std::to_string(msg.SubCode) +
                     "); further messages are dropped without a word until the game is connected again");
    return false;
  }
  const Bytes bytes = EncodeTool::EncodePacket(EncodeTool::EncodeMsg(msg));
  std::lock_guard lock(send_mutex_);
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      eng::log_error("发送失败: " + (err == EAGAIN || err == EWOULDBLOCK ? std::string("发送超时") : errno_text(err)));
      return false;
    }
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

void ClientPeer::Close() {
  std::thread t;
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) t = std::move(thread_);
  }
  connected_ = false;
  // Wakes a receive blocked in recv; the descriptor stays valid until the peer goes.
  if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
  if (t.joinable()) t.join();
}

}  // namespace 客户端
