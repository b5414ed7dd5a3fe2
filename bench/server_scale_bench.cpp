// Several game servers on one database, as behind a load balancer: 1, 2 or 4
// steelswarm-server processes on one PostgreSQL database (or one SQLite file, for
// comparison), 100 or 1 000 game-like clients shared out among them in turn, each
// greeting and then submitting a record and reading a page per round. The database
// holds 100 000 records first. Reports submissions/s, page p50/p99 and every
// process's peak memory. Everything on 127.0.0.1; bounded in rounds and in time.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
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
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <pqxx/pqxx>

#include "bench/server_bench_data.h"
#include "bench/server_process.h"
#include "proto/codec/EncodeTool.h"
#include "proto/codec/PacketStream.h"
#include "proto/records/Dto.h"
#include "proto/records/战绩计算.h"
#include "server/sqlite_storage.h"
#include "tests/server/pg_cluster.h"

namespace {
namespace Dto = Protocol::Dto;
using bench_server::make_record;
using bench_server::percentile;
using 客户端::EncodeTool;
using 客户端::SocketMsg;
using Clock = std::chrono::steady_clock;

// Rows put into each backend's seed database, once for the whole program.
constexpr int kSeededRecords = 100'000;
// Rounds of a run, shared by its clients: 100 clients do 40 each, 1 000 clients do 4 each, so
// every combination aims for the same number of submissions.
constexpr int kRoundsPerRun = 4'000;
// Checked only between rounds, so a round already begun may end after it.
constexpr auto kRunBound = std::chrono::seconds(60);

/// One running steelswarm-server.
class Process : public bench_server::ServerProcess {
 public:
  // Port 0 lets the system pick a free port, so several servers can listen side by side; port()
  // tells the clients which one it was.
  Process(const std::string& db, const std::string& config)
      : ServerProcess(STEELSWARM_SERVER_BINARY, {"--listen", "127.0.0.1:0", "--db", db, "--config", config}, -1,
                      std::chrono::seconds(20)) {}
  /// Peak resident memory (VmHWM) in MiB.
  double peak_mib() const { return static_cast<double>(peak_kib()) / 1024.0; }
};

/// The folder, the cluster and the seeded databases shared by every run.
class Fixture {
 public:
  // The first call does all the seeding and later runs reuse it. The static is destroyed at
  // program exit, which stops the cluster and removes the folder.
  static Fixture& get() {
    static Fixture f;
    return f;
  }
  /// A fresh copy of the seeded leaderboard on the backend: a file or a URL.
  std::string database(bool postgres) {
    if (!postgres) {
      // copies_ counts for both backends, so a name never repeats and copy_file never meets an
      // existing target.
      const std::string copy = (dir_ / ("copy" + std::to_string(copies_++) + ".db")).string();
      std::filesystem::copy_file(dir_ / "seed.db", copy);
      return copy;
    }
    // An empty string means PostgreSQL is unavailable; the caller then skips the run with
    // why_no_postgres.
    if (!cluster_) return "";
    const std::string name = "bench" + std::to_string(copies_++);
    pqxx::connection admin(cluster_->admin_url());
    // CREATE DATABASE is refused inside a transaction block, hence the nontransaction.
    pqxx::nontransaction t(admin);
    t.exec("CREATE DATABASE " + name + " TEMPLATE seed");
    // Swaps the database name after the last slash of the admin URL for the new one.
    return cluster_->admin_url().substr(0, cluster_->admin_url().rfind('/') + 1) + name;
  }
  std::string config() const { return (dir_ / "server.conf").string(); }
  std::string why_no_postgres;

 private:
  // Seeds SQLite first, then PostgreSQL from that file. A failure in the PostgreSQL half is kept
  // as text, so the SQLite runs still work.
  Fixture() {
    dir_ = std::filesystem::temp_directory_path() / ("steelswarm_scale_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // All clients come from one address, so both connection limits must lie above the largest run
    // of 1 000. The temporary stream closes at the end of the statement, so the file is complete
    // before a server reads it.
    std::ofstream(config()) << "submission_interval = 0\nmax_connections = 5000\nmax_connections_per_address = 5000\n"
                               "cpu_budget = 100000\n";
    std::mt19937 rng(7);
    std::vector<Dto::排行榜玩家战绩> seed;
    for (int i = 0; i < kSeededRecords; ++i) seed.push_back(make_record(rng));
    {
      server::SqliteStorage storage((dir_ / "seed.db").string());
      // One transaction around all the inserts; SQLite would otherwise commit each one by itself.
      // The block also closes the storage before the file is copied or migrated.
      server::Transaction t(storage.db());
      for (int i = 0; i < kSeededRecords; ++i) storage.add_record(seed[static_cast<std::size_t>(i)], 1'700'000'000 + i);
      t.commit();
    }
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char folder[] = "/tmp/steelswarm_pg_XXXXXX";
    try {
      if (!::mkdtemp(folder)) throw std::runtime_error("no temp folder");
      cluster_ = server_test::PgCluster::start(folder);
      {
        pqxx::connection admin(cluster_->admin_url());
        pqxx::nontransaction t(admin);
        t.exec("CREATE DATABASE seed");
      }
      // The same records, through the server's own migration.
      const std::string url = cluster_->admin_url().substr(0, cluster_->admin_url().rfind('/') + 1) + "seed";
      const std::string cmd = std::string(STEELSWARM_SERVER_BINARY) + " migrate --from " + (dir_ / "seed.db").string() +
                              " --to " + url + " >/dev/null";
      if (std::system(cmd.c_str()) != 0) throw std::runtime_error("migrate failed");
      // This connection must be closed before database() runs, because PostgreSQL refuses to copy
      // a template that has other sessions. It ends with the try block.
      pqxx::connection c(url);
      pqxx::nontransaction t(c);
      // VACUUM cannot run in a transaction block either. The statistics gathered here are copied
      // into each database made from the template.
      t.exec("VACUUM ANALYZE");
    } catch (const std::exception& e) {
      why_no_postgres = e.what();
      cluster_.reset();
    }
  }
  ~Fixture() {
    cluster_.reset();
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dir_;
  std::unique_ptr<server_test::PgCluster> cluster_;
  int copies_ = 0;
};

// A blocking game client for one thread. A failed connect leaves fd_ at -1, and the caller learns
// of it when the first send returns false.
class Client {
 public:
  explicit Client(uint16_t port) : stream_(EncodeTool::MaxBodyLength) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // A stalled server fails the client after 20 seconds without progress instead of blocking the
    // final join forever.
    timeval tv{20, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    // Without this, small packets could be held back to be merged, and the wait would show up in
    // the latencies.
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
  bool send(const SocketMsg& msg) {
    if (fd_ < 0) return false;
    const auto bytes = EncodeTool::EncodePacket(EncodeTool::EncodeMsg(msg));
    // send may take only part of the bytes, so the loop goes on from where it stopped.
    // MSG_NOSIGNAL turns a closed connection into an error return rather than a signal that ends
    // the benchmark.
    for (std::size_t sent = 0; sent < bytes.size();) {
      const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }
  // Waits for a message with this SubCode and drops those before it. With 1003, 1005, 1004 queued,
  // await(1005) discards 1003, returns true at 1005 and leaves 1004 for the next call.
  bool await(int32_t sub) {
    for (;;) {
      while (!ready_.empty()) {
        const bool hit = ready_.front().SubCode == sub;
        ready_.erase(ready_.begin());
        if (hit) return true;
      }
      uint8_t buf[16384];
      const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      // Zero means the server closed the connection; a negative value is an error or the receive
      // timeout.
      if (n <= 0) return false;
      // TCP keeps no packet borders, so one read may complete no message or several; the outer
      // loop reads on until the wanted one arrives.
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

// Each thread writes only its own element, so no lock is needed; the results are read after the
// join. Samples taken before a failure still count.
struct ClientResult {
  std::vector<double> submit_us, page_us;
  bool failed = false;
};

void run_client(uint16_t port, int rounds, unsigned seed, Clock::time_point until, ClientResult& out) {
  Client c(port);
  if (!c.send(SocketMsg(2, 1001, Dto::游戏信息{std::string("0.4.0.4")})) || !c.await(1007)) {
    out.failed = true;
    return;
  }
  std::mt19937 rng(seed);
  for (int i = 0; i < rounds && Clock::now() < until; ++i) {
    const auto t0 = Clock::now();
    if (!c.send(SocketMsg(2, 1005, make_record(rng))) || !c.await(1005)) {
      out.failed = true;
      return;
    }
    // Ends the submission's time and starts the page's, so building the query counts towards the
    // page.
    const auto t1 = Clock::now();
    out.submit_us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    Dto::排行榜详细数据 q;
    const int32_t modes[] = {1, 2, 4};
    q.游戏模式 = modes[rng() % 3];
    // About half of the queries leave the vehicle at 0; the others pick 101 to 110.
    q.载具id = rng() % 2 ? 0 : 101 + static_cast<int32_t>(rng() % 10);
    q.游戏版本 = "0.4.0.4";
    if (!c.send(SocketMsg(2, 1004, q)) || !c.await(1004)) {
      out.failed = true;
      return;
    }
    out.page_us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t1).count());
  }
}

/// Arguments: backend (0 SQLite, 1 PostgreSQL), server processes, clients.
void BM_ServersOnOneDatabase(benchmark::State& state) {
  Fixture& f = Fixture::get();
  const bool postgres = state.range(0) == 1;
  const int processes = static_cast<int>(state.range(1));
  const int clients = static_cast<int>(state.range(2));
  const std::string db = f.database(postgres);
  if (db.empty()) {
    state.SkipWithError(("no PostgreSQL: " + f.why_no_postgres).c_str());
    return;
  }
  std::vector<std::unique_ptr<Process>> servers;
  for (int i = 0; i < processes; ++i) {
    servers.push_back(std::make_unique<Process>(db, f.config()));
    if (servers.back()->port() == 0) {
      state.SkipWithError("a server did not start");
      return;
    }
  }
  // The minimum of 1 matters only above 4 000 clients, where the division gives 0.
  const int rounds = std::max(1, kRoundsPerRun / clients);
  for (auto _ : state) {
    std::vector<ClientResult> results(static_cast<std::size_t>(clients));
    std::vector<std::thread> threads;
    // Taken before the threads start, so connecting and greeting count in the run's time, though
    // not in the latencies.
    const auto start = Clock::now();
    // Client i goes to server i % processes: with 4 servers, 1 000 clients make 250 each. results
    // has its full size already, so the references stay valid.
    for (int i = 0; i < clients; ++i)
      threads.emplace_back(run_client, servers[static_cast<std::size_t>(i % processes)]->port(), rounds,
                           1000u + static_cast<unsigned>(i), start + kRunBound,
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
    state.counters["submits_per_s"] = static_cast<double>(submits.size()) / seconds;
    state.counters["submit_p99_us"] = percentile(submits, 0.99);
    state.counters["page_p50_us"] = percentile(pages, 0.50);
    state.counters["page_p99_us"] = percentile(pages, 0.99);
    state.counters["failed_clients"] = failed;
    // Read while the servers still run; they stop when the vector goes out of scope.
    for (int i = 0; i < processes; ++i)
      state.counters["peak_MiB_" + std::to_string(i + 1)] = servers[static_cast<std::size_t>(i)]->peak_mib();
  }
}
// Twelve combinations, each timed by the wall clock value set in the loop.
BENCHMARK(BM_ServersOnOneDatabase)
    ->ArgNames({"postgres", "processes", "clients"})
    ->ArgsProduct({{0, 1}, {1, 2, 4}, {100, 1000}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
