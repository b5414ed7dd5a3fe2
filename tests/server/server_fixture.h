// Shared pieces of the server tests: a temp folder, a server on 127.0.0.1 with a
// free port running on its own thread, and a blocking test client whose waits are
// all bounded.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "proto/codec/EncodeTool.h"
#include "proto/codec/PacketStream.h"
#include "proto/records/Dto.h"
#include "server/server_host.h"
#include "server/settings.h"

namespace server_test {

namespace Dto = Protocol::Dto;
using 客户端::SocketMsg;

/// A fresh folder under the system temp folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

/// Settings for a test server: loopback, a free port, no submission spacing, a quick notice poll.
server::ServerSettings test_settings(const std::string& database);

/// A server running on its own thread until the object goes.
class RunningServer {
 public:
  explicit RunningServer(server::ServerSettings settings);
  ~RunningServer();
  uint16_t port() const { return port_; }
  /// Runs f on the server's thread and waits for it.
  void on_server_thread(const std::function<void()>& f);
  std::size_t connection_count();

 private:
  std::unique_ptr<server::ServerHost> host_;
  uint16_t port_ = 0;
  std::thread thread_;
};

class TestClient {
 public:
  /// A small `receive_buffer` (bytes) makes the kernel hold back less for a client that does not read.
  explicit TestClient(uint16_t port, int receive_buffer = 0);
  ~TestClient();
  TestClient(const TestClient&) = delete;
  TestClient& operator=(const TestClient&) = delete;

  bool connected() const { return fd_ >= 0; }
  void send(const SocketMsg& msg);
  /// Writes raw bytes; false when the connection refused them.
  bool send_raw(const std::vector<uint8_t>& bytes);
  /// The next message, none when the connection ends or nothing comes within the wait.
  std::optional<SocketMsg> receive(std::chrono::milliseconds wait = std::chrono::seconds(5));
  /// Sends a request and returns the first reply (waits are bounded).
  std::optional<SocketMsg> ask(const SocketMsg& msg);
  /// True once the server has closed the connection (end of stream or reset) within the wait.
  bool closed_by_server(std::chrono::milliseconds wait = std::chrono::seconds(5));

 private:
  int fd_ = -1;
  客户端::PacketStream stream_;
  std::vector<SocketMsg> ready_;
};

/// A valid record of a run: its score made from its fields.
Dto::排行榜玩家战绩 make_record(int32_t mode, int32_t vehicle, int32_t level, int32_t progress, int32_t money,
                                int32_t play_time = 100, const std::string& name = "玩家");

/// The entries of a page reply, or none when the reply is not an entry array.
std::optional<std::vector<Dto::排行榜基础数据>> page_of(const std::optional<SocketMsg>& reply);

/// A page request for a mode and vehicle (0 = all).
SocketMsg page_request(int32_t mode, int32_t vehicle);

/// Polls a condition until it holds or the bound passes.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds bound = std::chrono::seconds(5));

/// A 32-bit little-endian length or field, for hand-made packets.
inline 客户端::Bytes le32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
          static_cast<uint8_t>(u >> 24)};
}

/// The parts one after another.
inline 客户端::Bytes cat(std::initializer_list<客户端::Bytes> parts) {
  客户端::Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

/// A hostile input for the server, and what it is.
struct BadInput {
  const char* what;
  客户端::Bytes bytes;
};

/// The packet of `msg` with the record class name `from` overwritten by `to` (same byte length):
/// a well-formed stream naming a class outside the protocol.
客户端::Bytes renamed_class_packet(const SocketMsg& msg, const std::string& from, const std::string& to);

/// Sends each input on a connection of its own: the server must close that connection and go on
/// serving `witness`; a newcomer is served at the end.
void expect_each_closed_alone(uint16_t port, std::initializer_list<BadInput> inputs, TestClient& witness,
                              const std::function<bool(TestClient&)>& served);

}  // namespace server_test
