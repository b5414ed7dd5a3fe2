// The executable's life: its flags, the health check, a clean stop on SIGTERM, and
// a database that keeps every acknowledged record through a SIGKILL.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "process_fixture.h"
#include "server_fixture.h"

namespace server_test {
namespace {

// Judges the server executable from outside, by its exit codes, its printed lines and its replies
// on a socket. The tests start it on a database in a temp folder and confirm that it reported a
// port, since a client can connect only after that. Some then start a second, short-lived run of
// the same executable against the running server or its database. Printed results are measured by
// counting newlines, so a last line without one would not count.
std::size_t lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(ProcessLifecycle, AcknowledgedRecordsSurviveAKill) {
  TempDir dir;
  const std::string db = dir.file("server.db");
  // Three records follow each other at once on one connection; under the default interval the
  // second would come back without a payload.
  const std::vector<std::string> fast = {"--config", write_config(dir.path(), {"submission_interval = 0"})};
  std::set<int32_t> ids;
  {
    ServerProcess first(db, fast);
    ASSERT_NE(first.port(), 0) << first.log();
    TestClient client(first.port());
    for (int level : {3, 9, 27}) {
      const auto reply = client.ask(SocketMsg(2, 1005, make_record(2, 105, level, 10, 500, 60, "幸存者")));
      ASSERT_TRUE(reply);
      const auto* stored = Protocol::payload_as<Dto::排行榜玩家战绩>(reply->Value);
      ASSERT_TRUE(stored && stored->数据);
      // Holds just the ids the server has acknowledged, which is the set that must be found again
      // after the kill. Being ordered, it gives the smallest id at begin() and the largest at
      // rbegin().
      ids.insert(stored->数据->id);
    }
    // SIGKILL cannot be caught, so the server gets no chance to flush or close its database. The
    // expected result is 128 + 9 = 137, and the process is gone before the second one opens the
    // same file.
    ASSERT_EQ(first.stop(SIGKILL), 128 + SIGKILL);
  }
  ServerProcess second(db, fast);
  ASSERT_NE(second.port(), 0) << second.log();
  TestClient client(second.port());
  const auto page = page_of(client.ask(page_request(2, 105)));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->size(), 3u);
  // The records went in with levels 3, 9 and 27, worst first, so a page in insertion order would
  // fail here.
  EXPECT_EQ((*page)[0].分数, 27 * 100 + 10) << "best first";
  std::set<int32_t> found;
  for (const auto& e : *page) found.insert(e.id);
  EXPECT_EQ(found, ids);
  Dto::排行榜详细数据 ask;
  ask.id = *ids.begin();
  const auto full = client.ask(SocketMsg(2, 1006, ask));
  ASSERT_TRUE(full);
  const auto* record = Protocol::payload_as<Dto::排行榜玩家战绩>(full->Value);
  ASSERT_TRUE(record && record->数据);
  EXPECT_EQ(record->数据->name, "幸存者");
  // New records go on after the old ones.
  const auto next = client.ask(SocketMsg(2, 1005, make_record(2, 105, 1, 0, 0, 60)));
  ASSERT_TRUE(next);
  const auto* added = Protocol::payload_as<Dto::排行榜玩家战绩>(next->Value);
  ASSERT_TRUE(added && added->数据);
  // Ids must not start over after the restart, or a new record could take the id of an old one.
  EXPECT_GT(added->数据->id, *ids.rbegin());
}

TEST(ProcessLifecycle, DefaultRateLimitsHoldPerConnection) {
  TempDir dir;
  const std::string db = dir.file("server.db");
  // Started without a config file, so the built-in limits apply.
  ServerProcess server(db);
  ASSERT_NE(server.port(), 0) << server.log();
  TestClient client(server.port());
  const auto first = client.ask(SocketMsg(2, 1005, make_record(1, 101, 5, 0, 0)));
  const auto second = client.ask(SocketMsg(2, 1005, make_record(1, 101, 6, 0, 0)));
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->Value.has_value());
  // The refused record still gets a reply; it just carries no payload.
  EXPECT_FALSE(second->Value.has_value()) << "a second record within 10 s is not ranked";
  // Another connection has its own allowance.
  TestClient other(server.port());
  const auto third = other.ask(SocketMsg(2, 1005, make_record(1, 101, 7, 0, 0)));
  ASSERT_TRUE(third);
  EXPECT_TRUE(third->Value.has_value());
  const auto page = page_of(client.ask(page_request(1, 0)));
  ASSERT_TRUE(page);
  // Levels 5 and 7 were ranked and level 6 was not, which leaves two entries.
  EXPECT_EQ(page->size(), 2u);

  Dto::反馈数据 fb;
  fb.内容 = "意见";
  for (int i = 0; i < 8; ++i) client.send(SocketMsg(2, 1008, fb));
  ASSERT_TRUE(client.ask(SocketMsg(2, 1009)));  // every feedback before it is handled
  const ProcessRun listing = run_server_command({"list-feedback", "--db", db});
  ASSERT_EQ(listing.code, 0) << listing.err;
  // Eight were sent on one connection and five are kept. The listing prints one line for each, so
  // the newline count is the number stored.
  EXPECT_EQ(lines(listing.out), 5u) << listing.out;
}

TEST(ProcessLifecycle, StopsCleanlyOnSigterm) {
  TempDir dir;
  ServerProcess server(dir.file("server.db"));
  ASSERT_NE(server.port(), 0) << server.log();
  TestClient client(server.port());
  // A full exchange before the signal, so the stop happens with a client that is connected and
  // being served.
  ASSERT_TRUE(client.ask(SocketMsg(2, 1009)));
  // Zero means the process ended by itself; had the signal killed it, stop() would return 128 + 15
  // = 143.
  EXPECT_EQ(server.stop(SIGTERM), 0);
  EXPECT_TRUE(client.closed_by_server());
}

TEST(ProcessLifecycle, HostAndPortFlagsStillWork) {
  TempDir dir;
  // Given after --listen, they override it.
  ServerProcess server(dir.file("server.db"), {"--host", "127.0.0.1", "--port", "0"});
  ASSERT_NE(server.port(), 0) << server.log();
  TestClient client(server.port());
  EXPECT_TRUE(client.ask(SocketMsg(2, 1009)));
}

TEST(ProcessLifecycle, FlagsAnswerOrRefuse) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* out_has;  // in stdout, or "" for nothing to look for
  };
  // Exit code 2 stands for arguments that were refused, as distinct from 1 for a check that
  // failed. 65536 is one above the highest port, ":6666" has no host, and "::1:6666" has colons in
  // the host without brackets. The last row must be refused for its timeout, whatever the target
  // would have answered.
  const Case cases[] = {
      {{"--help"}, 0, "--listen HOST:PORT"},
      {{"--help"}, 0, "check HOST:PORT"},
      {{"--version"}, 0, "steelswarm-server "},
      {{"--listen", "127.0.0.1"}, 2, ""},
      {{"--listen", "127.0.0.1:65536"}, 2, ""},
      {{"--listen", ":6666"}, 2, ""},
      {{"--listen", "::1:6666"}, 2, ""},
      {{"--listen"}, 2, ""},
      {{"--db"}, 2, ""},
      {{"--port", "http"}, 2, ""},
      {{"serve", "--bogus"}, 2, ""},
      {{"check"}, 2, ""},
      {{"check", "localhost"}, 2, ""},
      {{"check", "127.0.0.1:1", "--timeout", "soon"}, 2, ""},
  };
  for (const Case& c : cases) {
    const ProcessRun run = run_server_command(c.args);
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    EXPECT_EQ(run.code, c.code) << line << run.err;
    // An empty out_has skips the output check, so those rows are judged by their exit code alone.
    if (*c.out_has) { EXPECT_NE(run.out.find(c.out_has), std::string::npos) << line; }
  }
}

/// A listener that accepts and never answers.
class MuteListener {
 public:
  MuteListener() {
    // No accept() is called: the kernel completes connections from the listen backlog, so a client
    // connects and then waits for bytes that do not come.
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing the address leaves the port at 0, which lets the kernel pick a free one; getsockname
    // below reads back which one it was.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 4);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~MuteListener() { ::close(fd_); }
  uint16_t port() const { return port_; }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

TEST(ProcessLifecycle, HealthCheckTellsAServingServerFromOthers) {
  TempDir dir;
  ServerProcess server(dir.file("server.db"));
  ASSERT_NE(server.port(), 0) << server.log();
  // Written by a separate process while the server is running; the check below must report this
  // version.
  ASSERT_EQ(run_server_command({"set-version", "0.5.0.0", "--db", dir.file("server.db")}).code, 0);

  const ProcessRun ok = run_server_command({"check", "127.0.0.1:" + std::to_string(server.port())});
  EXPECT_EQ(ok.code, 0) << ok.out << ok.err;
  EXPECT_EQ(lines(ok.out), 1u) << ok.out;
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(ok.out.rfind("ok:", 0), 0u) << ok.out;
  EXPECT_NE(ok.out.find("0.5.0.0"), std::string::npos) << ok.out;

  MuteListener mute;
  // A port nobody listens on: the listener's, once it is gone.
  uint16_t closed_port = 0;
  {
    // Bound while the mute listener is still open, so the two get different ports. Closing it at
    // the end of the block leaves a port where a connection is refused.
    MuteListener gone;
    closed_port = gone.port();
  }
  struct Case {
    const char* what;
    std::string target;
  };
  const Case failing[] = {
      {"nothing listening", "127.0.0.1:" + std::to_string(closed_port)},
      {"a listener that never answers", "127.0.0.1:" + std::to_string(mute.port())},
  };
  for (const Case& c : failing) {
    // The short timeout bounds the wait on the mute listener, which accepts the connection and
    // would otherwise hold the check up.
    const ProcessRun run = run_server_command({"check", c.target, "--timeout", "1"});
    EXPECT_EQ(run.code, 1) << c.what << ": " << run.out;
    EXPECT_EQ(lines(run.out), 1u) << c.what << ": " << run.out;
    EXPECT_EQ(run.out.rfind("failed:", 0), 0u) << c.what << ": " << run.out;
  }
}

}  // namespace
}  // namespace server_test
