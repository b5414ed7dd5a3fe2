#include "server_fixture.h"

#include <algorithm>

#include <poll.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <future>
#include <random>

#include "proto/records/战绩计算.h"
#include "server/log.h"

namespace server_test {

TempDir::TempDir() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    const auto candidate = base / ("steelswarm_server_test_" + std::to_string(rd()));
    // create_directory returns false when the folder already exists, so a name in use leads to
    // another draw instead of two tests sharing a folder.
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate.string();
      break;
    }
  }
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

server::ServerSettings test_settings(const std::string& database) {
  server::ServerSettings s;
  s.host = "127.0.0.1";
  s.port = 0;
  s.database = database;
  s.submission_interval = std::chrono::milliseconds(0);
  s.notice_poll_interval = std::chrono::milliseconds(20);
  return s;
}

RunningServer::RunningServer(server::ServerSettings settings) {
  server::set_quiet(true);
  host_ = std::make_unique<server::ServerHost>(std::move(settings));
  // With port 0 in the settings the system picks the port, so the real number has to come from the
  // host.
  port_ = host_->port();
  thread_ = std::thread([this] { host_->run(); });
}

RunningServer::~RunningServer() {
  // The order matters: stop lets run() return, join waits for that, and only then may the host go,
  // since the thread uses it until its last step.
  host_->stop();
  thread_.join();
  host_.reset();
}

// The posted lambda holds references to f and done, which stay valid because this call waits for
// it. Calling it from the server's own thread would wait forever.
void RunningServer::on_server_thread(const std::function<void()>& f) {
  std::promise<void> done;
  asio::post(host_->io(), [&] {
    f();
    done.set_value();
  });
  done.get_future().wait();
}

std::size_t RunningServer::connection_count() {
  std::size_t n = 0;
  on_server_thread([&] { n = host_->server().connection_count(); });
  return n;
}

TestClient::TestClient(uint16_t port, int receive_buffer) : stream_(客户端::EncodeTool::MaxBodyLength) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  // The buffer size is set before connect because TCP settles its window scaling during the
  // handshake.
  if (receive_buffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
  timeval tv{5, 0};
  // A server that stops reading would otherwise block send without end; after five seconds send
  // fails and send_raw returns false.
  if (fd_ >= 0) ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

TestClient::~TestClient() {
  if (fd_ >= 0) ::close(fd_);
}

bool TestClient::send_raw(const std::vector<uint8_t>& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // connection into an error instead of a SIGPIPE that would end the test process.
    const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

void TestClient::send(const SocketMsg& msg) {
  ASSERT_TRUE(send_raw(客户端::EncodeTool::EncodePacket(客户端::EncodeTool::EncodeMsg(msg))));
}

std::optional<SocketMsg> TestClient::receive(std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  // One read can hold part of a message or several. If it completes three, the first is returned
  // and two stay queued for later calls, which then need no socket read. The time left is worked
  // out anew on each turn, so slow pieces cannot stretch the wait.
  while (ready_.empty()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0 || fd_ < 0) return std::nullopt;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
    uint8_t buf[4096];
    const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n <= 0) return std::nullopt;
    auto got = stream_.Feed(std::span<const uint8_t>(buf, static_cast<std::size_t>(n)));
    EXPECT_TRUE(got.ok()) << got.error;
    for (auto& m : got.messages) ready_.push_back(std::move(m));
  }
  SocketMsg first = std::move(ready_.front());
  ready_.erase(ready_.begin());
  return first;
}

std::optional<SocketMsg> TestClient::ask(const SocketMsg& msg) {
  send(msg);
  return receive();
}

bool TestClient::closed_by_server(std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    uint8_t buf[4096];
    const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n == 0) return true;
    // A reset also counts as closed; it can arrive in place of a plain end of stream when the
    // server closes with input still unread.
    if (n < 0) return errno == ECONNRESET || errno == EPIPE;
    // Replies still in flight are read past.
  }
}

Dto::排行榜玩家战绩 make_record(int32_t mode, int32_t vehicle, int32_t level, int32_t progress, int32_t money,
                                int32_t play_time, const std::string& name) {
  auto d = std::make_shared<Dto::排行榜详细数据>();
  d->游戏模式 = mode;
  d->载具id = vehicle;
  d->困难等级 = level;
  d->困难进度 = progress;
  d->金钱 = money;
  d->游戏时间 = play_time;
  d->name = name;
  d->平台 = "PC";
  d->游戏版本 = "0.4.0.4";
  // The score is derived from the fields above, so it has to be set after them.
  d->分数 = Protocol::记录分数(*d);
  Dto::排行榜玩家战绩 r;
  r.数据 = d;
  r.武器列表 = std::vector<int32_t>{1, 12};
  r.僚机武器列表 = std::vector<int32_t>{};
  r.被动道具 = std::vector<std::shared_ptr<Dto::排行榜数据_被动道具>>{std::make_shared<Dto::排行榜数据_被动道具>(10001, 2)};
  return r;
}

std::optional<std::vector<Dto::排行榜基础数据>> page_of(const std::optional<SocketMsg>& reply) {
  if (!reply) return std::nullopt;
  const auto* entries = Protocol::payload_as<Protocol::RecordArray<Dto::排行榜基础数据>>(reply->Value);
  if (!entries) return std::nullopt;
  std::vector<Dto::排行榜基础数据> out;
  for (const auto& e : *entries) {
    // A single null entry voids the whole page. An empty array still gives an empty vector, which
    // callers can tell from no page at all.
    if (!e) return std::nullopt;
    out.push_back(*e);
  }
  return out;
}

SocketMsg page_request(int32_t mode, int32_t vehicle) {
  Dto::排行榜详细数据 q;
  q.游戏模式 = mode;
  q.载具id = vehicle;
  q.游戏版本 = "0.4.0.4";
  return SocketMsg(2, 1004, q);
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
  const auto until = std::chrono::steady_clock::now() + bound;
  // The condition is tested before the clock, so it runs at least once even with a bound of zero.
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

客户端::Bytes renamed_class_packet(const SocketMsg& msg, const std::string& from, const std::string& to) {
  EXPECT_EQ(from.size(), to.size());
  客户端::Bytes body = 客户端::EncodeTool::EncodeMsg(msg);
  auto at = std::search(body.begin(), body.end(), from.begin(), from.end(),
                        [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); });
  EXPECT_NE(at, body.end()) << from;
  // Equal sizes keep every other byte of the body in place. Only the first occurrence is
  // overwritten, and the packet is framed afterwards around the changed body.
  if (at != body.end() && from.size() == to.size()) std::copy(to.begin(), to.end(), at);
  return 客户端::EncodeTool::EncodePacket(body);
}

void expect_each_closed_alone(uint16_t port, std::initializer_list<BadInput> inputs, TestClient& witness,
                              const std::function<bool(TestClient&)>& served) {
  for (const BadInput& c : inputs) {
    TestClient attacker(port);
    ASSERT_TRUE(attacker.connected()) << c.what;
    // The result is ignored on purpose of the check below: the server may close before it has
    // taken all the bytes, and that is a valid outcome.
    attacker.send_raw(c.bytes);
    EXPECT_TRUE(attacker.closed_by_server()) << c.what;
    EXPECT_TRUE(served(witness)) << "after " << c.what;
  }
  TestClient newcomer(port);
  EXPECT_TRUE(served(newcomer));
}

}  // namespace server_test
