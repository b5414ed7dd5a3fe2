/*
 * Runs a throwaway PostgreSQL server for the tests. The first call of shared() in a process either
 * attaches to a cluster whose URL lies in a state folder or has start() build one in a temp
 * folder; a failure becomes a null pointer and a text in skip_reason(). Tests then share the one
 * server, and new_database() gives each caller an empty database on it. A cluster that start()
 * built is stopped and deleted with its object, while an attached one keeps running until
 * stop_cluster_in() ends it.
 */
#include "pg_cluster.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>

#include <pqxx/pqxx>

namespace server_test {
namespace fs = std::filesystem;

namespace {

/// The folder of initdb and pg_ctl: STEELSWARM_PG_BINDIR, Debian's newest
/// /usr/lib/postgresql/N/bin, or wherever initdb is on the PATH.
std::string find_bindir() {
  // A variable that is set but empty counts as not set.
  if (const char* dir = std::getenv("STEELSWARM_PG_BINDIR"); dir && *dir) return dir;
  std::error_code ec;
  int best = -1;
  std::string found;
  // With the error code, a missing folder gives an empty loop instead of an exception, and the
  // search goes on to the PATH.
  for (const auto& e : fs::directory_iterator("/usr/lib/postgresql", ec)) {
    const std::string name = e.path().filename().string();
    // Versions are compared as numbers: as text, 9 would rank above 15. A name that does not start
    // with a number counts as 0.
    const int version = std::atoi(name.c_str());
    if (version > best && fs::exists(e.path() / "bin" / "initdb", ec)) {
      best = version;
      found = (e.path() / "bin").string();
    }
  }
  if (!found.empty()) return found;
  if (const char* path = std::getenv("PATH")) {
    std::stringstream dirs(path);
    // The first match on the PATH is resolved through its links, so that the folder returned is
    // the one where the real initdb lies, with pg_ctl beside it.
    for (std::string d; std::getline(dirs, d, ':');)
      if (!d.empty() && fs::exists(fs::path(d) / "initdb", ec))
        return fs::canonical(fs::path(d) / "initdb", ec).parent_path().string();
  }
  return "";
}

/// postgres refuses to run as root: as root the cluster belongs to an unprivileged
/// user (STEELSWARM_TEST_PG_USER, else steelswarm-pg, else nobody).
std::string cluster_user() {
  // An empty name tells run() to start the command as the current user.
  if (::geteuid() != 0) return "";
  if (const char* u = std::getenv("STEELSWARM_TEST_PG_USER"); u && *u) return u;
  for (const char* u : {"steelswarm-pg", "nobody"})
    if (::getpwnam(u)) return u;
  throw std::runtime_error("the tests run as root and there is no unprivileged user to run PostgreSQL as");
}

// The line goes through the shell, and a result of 0 means success. Redirections in the command
// are opened by that outer shell, so as the caller and not as the user given.
int run(const std::string& user, const std::string& command) {
  const std::string line = user.empty() ? command : "runuser -u " + user + " -- " + command;
  return std::system(line.c_str());
}

// Binding to port 0 lets the system choose a port, which getsockname then reports. The socket is
// closed before the return, so another program may take the port first; start() therefore tries
// several times.
uint16_t free_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// A missing file reads as empty text, which the callers take as "not there". Line ends and spaces
// at the end are cut off, so the result can be used as a path or URL.
std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

std::string& reason_store() {
  static std::string reason;
  return reason;
}

}  // namespace

std::unique_ptr<PgCluster> PgCluster::start(const std::string& folder) {
  const std::string bindir = find_bindir();
  if (bindir.empty())
    throw std::runtime_error("PostgreSQL is not installed (no initdb in /usr/lib/postgresql/*/bin or on the PATH; "
                             "scripts/install installs Debian's postgresql)");
  const std::string user = cluster_user();
  std::error_code ec;
  fs::create_directories(folder, ec);
  // initdb and the server write into the folder as this user, so it must own the folder before
  // either runs.
  if (!user.empty() && run("", "chown " + user + " " + folder) != 0)
    throw std::runtime_error("cannot give " + folder + " to " + user);
  const std::string data = folder + "/data";
  // The C locale makes text sort by bytes, the same on each machine whatever its language
  // settings.
  if (run(user, bindir + "/initdb -D " + data + " -U steelswarm -A trust -E UTF8 --locale=C --no-sync >" + folder +
                    "/initdb.log 2>&1") != 0)
    throw std::runtime_error("initdb failed, see " + folder + "/initdb.log");
  {
    // PostgreSQL uses the first line that matches. The line for steelswarm_pw must stay above the
    // general one, or that role would get in over TCP without its password.
    std::ofstream hba(data + "/pg_hba.conf");
    hba << "local all all trust\n"
           "host all steelswarm_pw 127.0.0.1/32 scram-sha-256\n"
           "host all all 127.0.0.1/32 trust\n";
  }
  for (int attempt = 0; attempt < 5; ++attempt) {
    const uint16_t port = free_port();
    {
      // The file is read after postgresql.conf and wins over it. Each attempt writes it from
      // scratch with a new port, and the block closes it before the server starts.
      std::ofstream conf(data + "/postgresql.auto.conf", std::ios::trunc);
      // A test cluster: nothing of it outlives the run, so nothing needs syncing.
      conf << "port = " << port << "\nlisten_addresses = '127.0.0.1'\nunix_socket_directories = '" << folder
           << "'\nfsync = off\nfull_page_writes = off\nmax_connections = 300\nshared_buffers = 16MB\n";
    }
    if (run(user, bindir + "/pg_ctl -D " + data + " -l " + folder + "/postgres.log -w -t 30 start >/dev/null") != 0)
      continue;
    auto c = std::unique_ptr<PgCluster>(
        new PgCluster("postgresql://steelswarm@127.0.0.1:" + std::to_string(port) + "/postgres"));
    // With the folder set, the object owns the cluster. If creating the role below throws, the
    // destructor already stops the server and deletes the folder.
    c->folder_ = folder;
    c->bindir_ = bindir;
    c->user_ = user;
    pqxx::connection admin(c->admin_url_);
    pqxx::nontransaction t(admin);
    t.exec("CREATE ROLE steelswarm_pw LOGIN SUPERUSER PASSWORD 'test-secret'");
    return c;
  }
  throw std::runtime_error("postgres did not start, see " + folder + "/postgres.log");
}

PgCluster::PgCluster(std::string admin_url) : admin_url_(std::move(admin_url)) {}

PgCluster::~PgCluster() { stop(); }

void PgCluster::stop() {
  // Empty for an attached cluster and for one already stopped, so in both cases nothing is done.
  if (folder_.empty()) return;
  run(user_, bindir_ + "/pg_ctl -D " + folder_ + "/data -m fast -w stop >/dev/null 2>&1");
  std::error_code ec;
  fs::remove_all(folder_, ec);
  folder_.clear();
}

bool PgCluster::restart() {
  if (folder_.empty()) return false;
  // The port stands in the configuration file, so the URLs handed out earlier still lead to the
  // server after the restart.
  return run(user_, bindir_ + "/pg_ctl -D " + folder_ + "/data -l " + folder_ + "/postgres.log -m fast -w -t 30 restart >/dev/null") == 0;
}

std::string PgCluster::new_database() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  // The process id keeps test programs on one cluster apart, the counter the calls within one
  // program: for example t4711_0_58213.
  const std::string name = "t" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" + std::to_string(rd() % 100000);
  pqxx::connection admin(admin_url_);
  // CREATE DATABASE is not allowed inside a transaction block, hence the nontransaction.
  pqxx::nontransaction t(admin);
  t.exec("CREATE DATABASE " + name);
  // Everything up to the last slash is kept, so .../postgres becomes .../t4711_0_58213.
  return admin_url_.substr(0, admin_url_.rfind('/') + 1) + name;
}

const std::string& PgCluster::skip_reason() { return reason_store(); }

PgCluster* PgCluster::shared() {
  static std::once_flag once;
  static std::unique_ptr<PgCluster> cluster;
  // Errors are caught inside the call. An exception leaving it would not count as done, and each
  // later test would try to start the cluster again.
  std::call_once(once, [] {
    try {
      // A test run's cluster, started by ctest before the tests (pg_test_cluster).
      if (const char* state = std::getenv("STEELSWARM_TEST_PG"); state && *state) {
        const std::string url = read_file(std::string(state) + "/url");
        if (!url.empty()) {
          // Built from the URL alone, the object has no folder, so its destructor leaves the
          // common server running for the other test programs.
          cluster = std::make_unique<PgCluster>(url);
          return;
        }
        const std::string why = read_file(std::string(state) + "/skip");
        if (!why.empty()) throw std::runtime_error(why);
      }
      // mkdtemp writes the chosen name over the X's, so this has to be an array that can be
      // changed.
      char folder[] = "/tmp/steelswarm_pg_XXXXXX";
      if (!::mkdtemp(folder)) throw std::runtime_error("no temp folder for the database cluster");
      cluster = start(folder);
    } catch (const std::exception& e) {
      reason_store() = std::string("PostgreSQL cases skipped: ") + e.what();
      cluster.reset();
    }
  });
  return cluster.get();
}

// Works from the files in the state folder because the process that stops the cluster need not be
// the one that started it. Without a folder file there is nothing to stop.
void stop_cluster_in(const std::string& state) {
  const std::string folder = read_file(state + "/folder");
  if (folder.empty()) return;
  const std::string bindir = find_bindir();
  const std::string user = ::geteuid() == 0 ? read_file(state + "/user") : "";
  run(user, bindir + "/pg_ctl -D " + folder + "/data -m fast -w stop >/dev/null 2>&1");
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::remove(state + "/folder", ec);
  // Without its URL file the state folder no longer leads a later shared() to a server that is
  // gone.
  fs::remove(state + "/url", ec);
}

}  // namespace server_test
