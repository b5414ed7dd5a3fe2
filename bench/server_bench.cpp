// Load on the game server: N clients at once, each connecting, greeting, then
// submitting records and reading leaderboard pages in turn, against a database
// seeded with 100 000 records. The server is the real executable on 127.0.0.1, so
// its peak memory is its own. Every run is bounded in requests and in time.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "proto/codec/EncodeTool.h"
#include "proto/codec/PacketStream.h"
#include "proto/records/Dto.h"
#include "proto/records/战绩计算.h"
#include "server/sqlite_storage.h"

namespace {
namespace Dto = Protocol::Dto;
using 客户端::EncodeTool;
using 客户端::SocketMsg;
using Clock = std::chrono::steady_clock;

constexpr int kSeededRecords = 100'000;
/// Rounds (one submission and one page read) shared out among the clients of a run.
constexpr int kRoundsPerRun = 2'000;
constexpr auto kRunBound = std::chrono::seconds(30);

Dto::排行榜玩家战绩 make_record(std::mt19937& rng) {
  auto d = std::make_shared<Dto::排行榜详细数据>();
  const int32_t modes[] = {1, 2, 4};
  d->游戏模式 = modes[rng() % 3];
  d->载具id = 101 + static_cast<int32_t>(rng() % 10);
  d->困难等级 = static_cast<int32_t>(rng() % 60);
  d->困难进度 = static_cast<int32_t>(rng() % 100);
  d->金钱 = static_cast<int32_t>(rng() % 200'000);
  d->游戏时间 = 60 + static_cast<int32_t>(rng() % 7200);
  d->name = "玩家" + std::to_string(rng() % 100'000);
  d->平台 = rng() % 2 ? "PC" : "安卓";
  d->游戏版本 = "0.4.0.4";
  d->分数 = Protocol::记录分数(*d);
  Dto::排行榜玩家战绩 r;
  r.数据 = d;
  r.武器列表 = std::vector<int32_t>{1, 12, 31};
  r.僚机武器列表 = std::vector<int32_t>{2};
  r.被动道具 = std::vector<std::shared_ptr<Dto::排行榜数据_被动道具>>{
      std::make_shared<Dto::排行榜数据_被动道具>(10001, 2), std::make_shared<Dto::排行榜数据_被动道具>(10005, 1)};
  return r;
}

/// The folder, database and running server shared by every run.
class Fixture {
 public:
  static Fixture& get() {
    static Fixture f;
    return f;
  }
  uint16_t port() const { return port_; }
  /// The server's peak resident memory (VmHWM) in KiB.
  long peak_kib() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    long value = 0;
    while (status >> key) {
      if (key == "VmHWM:" && status >> value) return value;
      status.ignore(1 << 10, '\n');
    }
    return 0;
  }
  ~Fixture() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    if (log_.joinable()) log_.join();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  Fixture() {
    dir_ = std::filesystem::temp_directory_path() / ("steelswarm_server_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    const std::string db = (dir_ / "server.db").string();
    {
      // Seeded straight through the storage, in one transaction.
      server::SqliteStorage storage(db);
      std::mt19937 rng(7);
      server::Transaction t(storage.db());
      for (int i = 0; i < kSeededRecords; ++i) storage.add_record(make_record(rng), 1'700'000'000 + i);
      t.commit();
    }
    const std::string config = (dir_ / "server.conf").string();
    // Every client comes from 127.0.0.1: one address, which must not run out of server time.
    std::ofstream(config) << "submission_interval = 0\nmax_connections_per_address = 1000\ncpu_budget = 100000\n";
    start({"--listen", "127.0.0.1:0", "--db", db, "--config", config});
  }

  void start(const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(STEELSWARM_SERVER_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int err[2];
    if (::pipe2(err, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(err[1], STDERR_FILENO);
      ::execv(STEELSWARM_SERVER_BINARY, argv.data());
      ::_exit(127);
    }
    ::close(err[1]);
    // The log is drained all along; the first line names the port.
    auto port_found = std::make_shared<std::atomic<int>>(0);
    log_ = std::thread([fd = err[0], port_found] {
      std::string text;
      char buf[4096];
      static const std::regex serving(R"(serving on 127\.0\.0\.1:(\d+))");
      for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) {
        if (*port_found) continue;
        text.append(buf, static_cast<std::size_t>(n));
        std::smatch m;
        if (std::regex_search(text, m, serving)) *port_found = std::stoi(m[1]);
      }
      ::close(fd);
    });
    const auto until = Clock::now() + std::chrono::seconds(10);
    while (!*port_found && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    port_ = static_cast<uint16_t>(port_found->load());
  }

  std::filesystem::path dir_;
  pid_t pid_ = -1;
  uint16_t port_ = 0;
  std::thread log_;
};

/// A blocking game-like client; every wait is bounded by the socket timeouts.
class Client {
 public:
  explicit Client(uint16_t port) : stream_(EncodeTool::MaxBodyLength) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval tv{10, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~Client() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool ok() const { return fd_ >= 0; }

  bool send(const SocketMsg& msg) {
    const auto bytes = EncodeTool::EncodePacket(EncodeTool::EncodeMsg(msg));
    for (std::size_t sent = 0; sent < bytes.size();) {
      const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }
  /// Reads until a message with this sub-code arrives; false on a break or timeout.
  bool await(int32_t sub) {
    for (;;) {
      while (!ready_.empty()) {
        const bool hit = ready_.front().SubCode == sub;
        ready_.erase(ready_.begin());
        if (hit) return true;
      }
      uint8_t buf[16384];
      const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) return false;
      auto got = stream_.Feed(std::span<const uint8_t>(buf, static_cast<std::size_t>(n)));
      if (!got.ok()) return false;
      for (auto& m : got.messages) ready_.push_back(std::move(m));
    }
  }

 private:
  int fd_ = -1;
  客户端::PacketStream stream_;
  std::vector<SocketMsg> ready_;
};

struct ClientResult {
  std::vector<double> submit_us, page_us;
  bool failed = false;
};

void run_client(uint16_t port, int rounds, unsigned seed, Clock::time_point until, ClientResult& out) {
  Client c(port);
  if (!c.ok() || !c.send(SocketMsg(2, 1001, Dto::游戏信息{std::string("0.4.0.4")})) || !c.await(1007)) {
    out.failed = true;
    return;
  }
  std::mt19937 rng(seed);
  for (int i = 0; i < rounds && Clock::now() < until; ++i) {
    auto t0 = Clock::now();
    if (!c.send(SocketMsg(2, 1005, make_record(rng))) || !c.await(1005)) {
      out.failed = true;
      return;
    }
    auto t1 = Clock::now();
    out.submit_us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    Dto::排行榜详细数据 q;
    const int32_t modes[] = {1, 2, 4};
    q.游戏模式 = modes[rng() % 3];
    q.载具id = rng() % 2 ? 0 : 101 + static_cast<int32_t>(rng() % 10);
    q.游戏版本 = "0.4.0.4";
    if (!c.send(SocketMsg(2, 1004, q)) || !c.await(1004)) {
      out.failed = true;
      return;
    }
    out.page_us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t1).count());
  }
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

void BM_ServerClients(benchmark::State& state) {
  Fixture& f = Fixture::get();
  if (f.port() == 0) {
    state.SkipWithError("the server did not start");
    return;
  }
  const int clients = static_cast<int>(state.range(0));
  const int rounds = kRoundsPerRun / clients;
  for (auto _ : state) {
    std::vector<ClientResult> results(static_cast<std::size_t>(clients));
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    const auto until = start + kRunBound;
    for (int i = 0; i < clients; ++i)
      threads.emplace_back(run_client, f.port(), rounds, 1000u + static_cast<unsigned>(i), until,
                           std::ref(results[static_cast<std::size_t>(i)]));
    for (auto& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);

    std::vector<double> submits, pages;
    int failed = 0;
    for (const auto& r : results) {
      submits.insert(submits.end(), r.submit_us.begin(), r.submit_us.end());
      pages.insert(pages.end(), r.page_us.begin(), r.page_us.end());
      failed += r.failed;
    }
    std::vector<double> all = submits;
    all.insert(all.end(), pages.begin(), pages.end());
    state.counters["submits_per_s"] = static_cast<double>(submits.size()) / seconds;
    state.counters["pages_per_s"] = static_cast<double>(pages.size()) / seconds;
    state.counters["p50_us"] = percentile(all, 0.50);
    state.counters["p99_us"] = percentile(all, 0.99);
    state.counters["submit_p50_us"] = percentile(submits, 0.50);
    state.counters["submit_p99_us"] = percentile(submits, 0.99);
    state.counters["page_p50_us"] = percentile(pages, 0.50);
    state.counters["page_p99_us"] = percentile(pages, 0.99);
    state.counters["failed_clients"] = failed;
    state.counters["server_peak_MiB"] = static_cast<double>(f.peak_kib()) / 1024.0;
  }
}
BENCHMARK(BM_ServerClients)->Arg(1)->Arg(10)->Arg(100)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
