// Load on the game server: N clients at once, each connecting, greeting, then
// submitting records and reading leaderboard pages in turn, against a database
// seeded with 100 000 records. The server is the real executable on 127.0.0.1, so
// its peak memory is its own. Every run is bounded in requests and in time.
// Beside each run, the rate of bare SQLite commits of one row each on the same
// folder, in the server's journal mode and sync setting (raw_commits_per_s), and the
// server's submissions as a share of it (of_raw_pct).
// STEELSWARM_SERVER_BENCH_BINARY runs another build of the server (an older one, to
// compare in the same minute). STEELSWARM_SERVER_BENCH_CPU=N runs the server, and
// the bare commits, on core N, apart from the clients (which stand for players'
// machines): without it everything shares the cores the benchmark was started on.
// STEELSWARM_SERVER_BENCH_ROUNDS sets the rounds of a run (2 000 unless set).
// STEELSWARM_SERVER_BENCH_DB=postgresql://USER@HOST:PORT/DB runs the server on that
// (empty) database instead of a SQLite file; the raw rate stays SQLite's, as a yardstick.
// bench/server_scale_bench runs several processes on one database.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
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
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/server_bench_data.h"
#include "bench/server_process.h"
#include "proto/codec/EncodeTool.h"
#include "proto/records/Dto.h"
#include "proto/records/战绩计算.h"
#include "server/open_storage.h"
#include "server/sqlite_storage.h"

#include <sqlite3.h>

namespace {
namespace Dto = Protocol::Dto;
using bench_server::make_record;
using bench_server::percentile;
using 客户端::EncodeTool;
using 客户端::SocketMsg;
using Clock = std::chrono::steady_clock;

constexpr int kSeededRecords = 100'000;
/// Rounds (one submission and one page read) shared out among the clients of a run;
/// STEELSWARM_SERVER_BENCH_ROUNDS sets another number (a longer run, to profile the server).
int rounds_per_run() {
  const char* rounds = std::getenv("STEELSWARM_SERVER_BENCH_ROUNDS");
  const int n = rounds && *rounds ? std::atoi(rounds) : 0;
  return n > 0 ? n : 2'000;
}
constexpr auto kRunBound = std::chrono::seconds(30);
constexpr auto kRawCommitTime = std::chrono::milliseconds(700);

/// The core given for the server, -1 when none.
int server_cpu() {
  const char* cpu = std::getenv("STEELSWARM_SERVER_BENCH_CPU");
  return cpu && *cpu ? std::atoi(cpu) : -1;
}

/// Runs the calling thread on that core (none: unchanged); returns the cores it had.
cpu_set_t move_to_cpu(int cpu) {
  cpu_set_t before;
  CPU_ZERO(&before);
  ::sched_getaffinity(0, sizeof before, &before);
  if (cpu >= 0) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    ::sched_setaffinity(0, sizeof one, &one);
  }
  return before;
}

const char* server_binary() {
  const char* other = std::getenv("STEELSWARM_SERVER_BENCH_BINARY");
  return other && *other ? other : STEELSWARM_SERVER_BINARY;
}

/// Commits per second of one small row per transaction into a fresh file in `dir`,
/// with the server's default settings (WAL, synchronous = NORMAL).
double raw_commit_rate(const std::filesystem::path& dir) {
  const cpu_set_t cores = move_to_cpu(server_cpu());
  const std::string path = (dir / "raw.db").string();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return 0;
  sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                   "CREATE TABLE t (id INTEGER PRIMARY KEY, score INTEGER NOT NULL, name TEXT NOT NULL)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO t (score, name) VALUES (?1, ?2)", -1, &insert, nullptr);
  const std::string name(100, 'x');
  long commits = 0;
  const auto start = Clock::now();
  auto now = start;
  for (; now - start < kRawCommitTime; now = Clock::now()) {
    for (int i = 0; i < 64; ++i, ++commits) {
      sqlite3_bind_int64(insert, 1, commits);
      sqlite3_bind_text(insert, 2, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
      if (sqlite3_step(insert) != SQLITE_DONE) commits = -1'000'000'000;
      sqlite3_reset(insert);
    }
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  ::sched_setaffinity(0, sizeof cores, &cores);
  return commits > 0 ? static_cast<double>(commits) / std::chrono::duration<double>(now - start).count() : 0;
}

/// The folder, database and running server shared by every run.
class Fixture {
 public:
  static Fixture& get() {
    static Fixture f;
    return f;
  }
  uint16_t port() const { return server_ ? server_->port() : 0; }
  const std::filesystem::path& dir() const { return dir_; }
  /// The server's peak resident memory (VmHWM) in KiB.
  long peak_kib() const { return server_ ? server_->peak_kib() : 0; }
  /// The server's CPU time so far (user and system), in seconds.
  double cpu_seconds() const { return server_ ? server_->cpu_seconds() : 0; }
  ~Fixture() {
    server_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  Fixture() {
    dir_ = std::filesystem::temp_directory_path() / ("steelswarm_server_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    const char* url = std::getenv("STEELSWARM_SERVER_BENCH_DB");
    const std::string db = url && *url ? std::string(url) : (dir_ / "server.db").string();
    std::mt19937 rng(7);
    if (url && *url) {
      // Another backend (a postgresql:// URL of an empty database, its password from
      // PGPASSFILE or PGPASSWORD): seeded through the storage in batches of commits.
      server::ServerSettings settings;
      settings.database = db;
      const auto storage = server::open_storage(settings);
      for (int done = 0; done < kSeededRecords;) {
        std::vector<Dto::排行榜玩家战绩> batch;
        for (int i = 0; i < 1000 && done < kSeededRecords; ++i, ++done) batch.push_back(make_record(rng));
        std::vector<const Dto::排行榜玩家战绩*> records;
        for (const auto& r : batch) records.push_back(&r);
        storage->add_records(records, 1'700'000'000 + done);
      }
    } else {
      // Seeded straight through the storage, in one transaction.
      server::SqliteStorage storage(db);
      server::Transaction t(storage.db());
      for (int i = 0; i < kSeededRecords; ++i) storage.add_record(make_record(rng), 1'700'000'000 + i);
      t.commit();
    }
    const std::string config = (dir_ / "server.conf").string();
    // Every client comes from 127.0.0.1: one address, which must not run out of server time.
    std::ofstream(config) << "submission_interval = 0\nmax_connections_per_address = 1000\ncpu_budget = 100000\n";
    server_ = std::make_unique<bench_server::ServerProcess>(
        server_binary(), std::vector<std::string>{"--listen", "127.0.0.1:0", "--db", db, "--config", config}, server_cpu(),
        std::chrono::seconds(10));
  }

  std::filesystem::path dir_;
  std::unique_ptr<bench_server::ServerProcess> server_;
};

/// A blocking game-like client; every wait is bounded by the socket timeouts. Its
/// requests are encoded before the clock starts, and replies are only framed and
/// their codes read: encoding and decoding are the players' machines' work, and on
/// the shared cores of a run they would count against the server.
class Client {
 public:
  explicit Client(uint16_t port) {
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

  static 客户端::Bytes packet(const SocketMsg& msg) { return EncodeTool::EncodePacket(EncodeTool::EncodeMsg(msg)); }

  bool send(const 客户端::Bytes& bytes) {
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
      // A packet: its body's length, then the body: operation code, sub-code, payload.
      while (buffered_.size() - start_ >= 12) {
        const int32_t length = le32(start_);
        if (length < 8 || length > EncodeTool::MaxBodyLength) return false;
        const std::size_t end = start_ + 4 + static_cast<std::size_t>(length);
        if (buffered_.size() < end) break;
        const int32_t code = le32(start_ + 8);
        start_ = end;
        if (code == sub) return true;
      }
      buffered_.erase(buffered_.begin(), buffered_.begin() + static_cast<std::ptrdiff_t>(start_));
      start_ = 0;
      uint8_t buf[16384];
      const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) return false;
      buffered_.insert(buffered_.end(), buf, buf + n);
    }
  }

 private:
  int32_t le32(std::size_t at) const {
    return static_cast<int32_t>(static_cast<uint32_t>(buffered_[at]) | static_cast<uint32_t>(buffered_[at + 1]) << 8 |
                                static_cast<uint32_t>(buffered_[at + 2]) << 16 |
                                static_cast<uint32_t>(buffered_[at + 3]) << 24);
  }

  int fd_ = -1;
  std::vector<uint8_t> buffered_;
  std::size_t start_ = 0;
};

// Each thread writes to its own result, so no lock is needed; the totals are read after the join.
struct ClientResult {
  std::vector<double> submit_us, page_us;
  bool failed = false;
};

/// One client's requests of a run, encoded ahead.
struct ClientScript {
  std::vector<客户端::Bytes> submissions, pages;
};

ClientScript make_script(int rounds, unsigned seed) {
  ClientScript script;
  std::mt19937 rng(seed);
  for (int i = 0; i < rounds; ++i) {
    script.submissions.push_back(Client::packet(SocketMsg(2, 1005, make_record(rng))));
    Dto::排行榜详细数据 q;
    const int32_t modes[] = {1, 2, 4};
    q.游戏模式 = modes[rng() % 3];
    q.载具id = rng() % 2 ? 0 : 101 + static_cast<int32_t>(rng() % 10);
    q.游戏版本 = "0.4.0.4";
    script.pages.push_back(Client::packet(SocketMsg(2, 1004, q)));
  }
  return script;
}

void run_client(uint16_t port, const ClientScript& script, Clock::time_point until, ClientResult& out) {
  Client c(port);
  if (!c.ok() || !c.send(Client::packet(SocketMsg(2, 1001, Dto::游戏信息{std::string("0.4.0.4")}))) || !c.await(1007)) {
    out.failed = true;
    return;
  }
  out.submit_us.reserve(script.submissions.size());
  out.page_us.reserve(script.pages.size());
  for (std::size_t i = 0; i < script.submissions.size() && Clock::now() < until; ++i) {
    auto t0 = Clock::now();
    if (!c.send(script.submissions[i]) || !c.await(1005)) {
      out.failed = true;
      return;
    }
    auto t1 = Clock::now();
    out.submit_us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    if (!c.send(script.pages[i]) || !c.await(1004)) {
      out.failed = true;
      return;
    }
    out.page_us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t1).count());
  }
}

/// CPU time of this process (the clients), in seconds.
double own_cpu_seconds() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_ServerClients(benchmark::State& state) {
  Fixture& f = Fixture::get();
  if (f.port() == 0) {
    state.SkipWithError("the server did not start");
    return;
  }
  const int clients = static_cast<int>(state.range(0));
  const int rounds = std::max(1, rounds_per_run() / clients);
  // On the same file system and in the same minute as the run it stands beside.
  const double raw = raw_commit_rate(f.dir());
  for (auto _ : state) {
    std::vector<ClientResult> results(static_cast<std::size_t>(clients));
    std::vector<ClientScript> scripts;
    for (int i = 0; i < clients; ++i) scripts.push_back(make_script(rounds, 1000u + static_cast<unsigned>(i)));
    std::vector<std::thread> threads;
    const double cpu_before = f.cpu_seconds(), own_before = own_cpu_seconds();
    const auto start = Clock::now();
    const auto until = start + kRunBound;
    for (int i = 0; i < clients; ++i)
      threads.emplace_back(run_client, f.port(), std::cref(scripts[static_cast<std::size_t>(i)]), until,
                           std::ref(results[static_cast<std::size_t>(i)]));
    for (auto& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    const double server_cpu = f.cpu_seconds() - cpu_before, clients_cpu = own_cpu_seconds() - own_before;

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
    state.counters["raw_commits_per_s"] = raw;
    state.counters["of_raw_pct"] = raw > 0 ? 100.0 * static_cast<double>(submits.size()) / seconds / raw : 0;
    state.counters["p50_us"] = percentile(all, 0.50);
    state.counters["p99_us"] = percentile(all, 0.99);
    state.counters["submit_p50_us"] = percentile(submits, 0.50);
    state.counters["submit_p99_us"] = percentile(submits, 0.99);
    state.counters["page_p50_us"] = percentile(pages, 0.50);
    state.counters["page_p99_us"] = percentile(pages, 0.99);
    state.counters["failed_clients"] = failed;
    state.counters["server_cpu_pct"] = 100.0 * server_cpu / seconds;
    state.counters["clients_cpu_pct"] = 100.0 * clients_cpu / seconds;
    state.counters["server_peak_MiB"] = static_cast<double>(f.peak_kib()) / 1024.0;
  }
}
BENCHMARK(BM_ServerClients)->Arg(1)->Arg(10)->Arg(100)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
