// A small TCP server on 127.0.0.1 for the connection tests: a free port,
// accepts clients one at a time, sends raw bytes or messages, reads what the
// client sent. Every wait is bounded.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "proto/codec/EncodeTool.h"

namespace 网络测试 {

/// Polls `done` until it holds or `seconds` pass; true when it held.
inline bool 等到(const std::function<bool()>& done, double seconds = 5.0) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

class TestListener {
 public:
  /// listening false: the port is taken but refuses connects until Listen().
  explicit TestListener(bool listening = true) {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    if (listening) Listen();
    socklen_t len = sizeof a;
    ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~TestListener() {
    CloseClient();
    Stop();
  }
  TestListener(const TestListener&) = delete;
  TestListener& operator=(const TestListener&) = delete;

  int port() const { return port_; }
  void Listen() { ::listen(listen_fd_, 8); }

  /// Takes the next client (closing the previous one); false when none came in time.
  bool Accept(double seconds = 5.0) {
    CloseClient();
    pollfd p{listen_fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(seconds * 1000)) <= 0) return false;
    client_fd_ = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    return client_fd_ >= 0;
  }
  /// A client is waiting to be accepted.
  bool Pending() const {
    pollfd p{listen_fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
  }

  bool SendRaw(const std::vector<uint8_t>& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
      ssize_t n = ::send(client_fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += size_t(n);
    }
    return true;
  }
  static std::vector<uint8_t> Packet(const 客户端::SocketMsg& m) {
    return 客户端::EncodeTool::EncodePacket(客户端::EncodeTool::EncodeMsg(m));
  }
  bool SendMsg(const 客户端::SocketMsg& m) { return SendRaw(Packet(m)); }

  /// Exactly n bytes from the client, or fewer when it stops or time runs out.
  std::vector<uint8_t> Read(size_t n, double seconds = 5.0) {
    std::vector<uint8_t> out;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (out.size() < n) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd p{client_fd_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
      uint8_t buf[4096];
      ssize_t got = ::recv(client_fd_, buf, std::min(sizeof buf, n - out.size()), 0);
      if (got <= 0) break;
      out.insert(out.end(), buf, buf + got);
    }
    return out;
  }
  /// The next whole message the client sent, or none.
  std::optional<客户端::SocketMsg> ReadMsg(double seconds = 5.0) {
    auto head = Read(4, seconds);
    if (head.size() < 4) return std::nullopt;
    const uint32_t len = uint32_t{head[0]} | uint32_t{head[1]} << 8 | uint32_t{head[2]} << 16 | uint32_t{head[3]} << 24;
    auto body = Read(len, seconds);
    if (body.size() != len) return std::nullopt;
    auto msg = 客户端::EncodeTool::DecodeMsg(body);
    if (!msg) return std::nullopt;
    return *msg.value;
  }

  void CloseClient() {
    if (client_fd_ >= 0) ::close(client_fd_);
    client_fd_ = -1;
  }
  /// Stops listening: later connects are refused.
  void Stop() {
    if (listen_fd_ >= 0) ::close(listen_fd_);
    listen_fd_ = -1;
  }

 private:
  int listen_fd_ = -1;
  int client_fd_ = -1;
  int port_ = 0;
};

}  // namespace 网络测试
