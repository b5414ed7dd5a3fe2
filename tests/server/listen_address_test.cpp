// The listening address as operators write it: HOST:PORT, bracketed IPv6, and the
// same in the config file.
#include <gtest/gtest.h>

#include <fstream>

#include "server/settings.h"
#include "server_fixture.h"

namespace server_test {
namespace {

TEST(ListenAddress, HostPortTextsSplitOrAreRefused) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    uint16_t port;
  };
  // Port 0 and port 65535 are the accepted ends of the range, and 65536 is the first number beyond
  // it. An IPv6 address without brackets is refused because its own colons cannot be told from the
  // one before the port.
  const Case cases[] = {
      {"127.0.0.1:6666", true, "127.0.0.1", 6666},
      {"0.0.0.0:0", true, "0.0.0.0", 0},
      {"[::1]:7000", true, "::1", 7000},
      {"[::]:65535", true, "::", 65535},
      {"game.example:6666", true, "game.example", 6666},
      {"127.0.0.1", false, "", 0},
      {"127.0.0.1:", false, "", 0},
      {":6666", false, "", 0},
      {"::1:6666", false, "", 0},
      {"[::1]6666", false, "", 0},
      {"[::1]:", false, "", 0},
      {"[]:6666", false, "", 0},
      {"127.0.0.1:65536", false, "", 0},
      {"127.0.0.1:-1", false, "", 0},
      {"127.0.0.1:66x", false, "", 0},
  };
  for (const Case& c : cases) {
    // Start values that no case contains, so a refused text that still wrote to host or port shows
    // up below.
    std::string host = "unchanged";
    uint16_t port = 1;
    EXPECT_EQ(server::parse_host_port(c.text, host, port), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(host, c.host) << c.text;
      EXPECT_EQ(port, c.port) << c.text;
    } else {
      EXPECT_EQ(host, "unchanged") << c.text;
      EXPECT_EQ(port, 1) << c.text;
    }
  }
}

TEST(ListenAddress, ConfigFileSetsListenAndPacketTimeout) {
  TempDir dir;
  const std::string path = dir.file("server.conf");
  // The stream is a temporary that ends with this statement, so the file is written and closed
  // before it is loaded.
  std::ofstream(path) << "listen = [::1]:7100\npacket_timeout = 2.5\n";
  server::ServerSettings s;
  std::string error;
  ASSERT_TRUE(server::load_config_file(s, path, error)) << error;
  EXPECT_EQ(s.host, "::1");
  EXPECT_EQ(s.port, 7100);
  EXPECT_EQ(s.packet_timeout, std::chrono::milliseconds(2500));
  // Zero, a negative number and a word are each refused, and each is tried on fresh settings.
  for (const char* bad : {"0", "-1", "soon"}) {
    server::ServerSettings t;
    EXPECT_FALSE(server::apply_setting(t, "packet_timeout", bad, error)) << bad;
  }
}

TEST(ListenAddress, TheServerTimeBudgetIsSetInSecondsAndNeverNone) {
  server::ServerSettings s;
  std::string error;
  // The default is checked first, so that the 1500 below can only come from the setting: 1.5
  // seconds are 1500 ms.
  EXPECT_EQ(s.cpu_budget, std::chrono::milliseconds(500));
  ASSERT_TRUE(server::apply_setting(s, "cpu_budget", "1.5", error)) << error;
  EXPECT_EQ(s.cpu_budget, std::chrono::milliseconds(1500));
  // No budget at all would close every connection at its first request.
  for (const char* bad : {"0", "-1", "lots"}) EXPECT_FALSE(server::apply_setting(s, "cpu_budget", bad, error)) << bad;
}

}  // namespace
}  // namespace server_test
