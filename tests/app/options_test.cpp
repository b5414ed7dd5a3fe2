/*
 * Checks how a list of command-line arguments becomes options or an error text. Each test hands
 * parse() its arguments directly, without starting the game, and reads the error and the options
 * from the one result. An empty error means success; otherwise the text has to name the option at
 * fault or point to --help. Accepted values are checked field by field, refused ones by the error.
 */
#include "app/options.h"

#include <gtest/gtest.h>

using app::parse;

TEST(Options, AcceptsEveryOption) {
  auto r = parse({"--headless", "--frames", "10", "--seconds", "2.5", "--seed", "42", "--data-dir", "/tmp/x",
                  "--window", "800x480", "--fullscreen", "--server", "127.0.0.1:6666", "--offline", "--screenshot",
                  "a.png", "--summary-json", "--platform", "android", "--scene", "演示", "--mode", "3", "--vehicle", "101", "--debug",
                  "--shop-bot", "--grant", "10002x3,10203"});
  // This has to stop the test on failure, since frames and seconds are dereferenced below and may
  // hold nothing.
  ASSERT_EQ(r.error, "");
  const auto& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(*o.frames, 10);
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.data_dir, "/tmp/x");
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 480);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.server_host, "127.0.0.1");
  EXPECT_EQ(o.server_port, 6666);
  EXPECT_TRUE(o.offline);
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_TRUE(o.summary_json);
  EXPECT_EQ(o.platform, "android");
  EXPECT_EQ(o.scene, "演示");
  EXPECT_EQ(o.mode, 3);
  EXPECT_EQ(o.vehicle, 101);
  EXPECT_TRUE(o.debug);
  EXPECT_TRUE(o.shop_bot);
  // The order of the list is kept, and an entry without a count, such as 10203, means one.
  EXPECT_EQ(o.grant, (std::vector<std::pair<int, int>>{{10002, 3}, {10203, 1}}));
}

TEST(Options, RejectsBadInputNamingHelp) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},         {"--frames"},           {"--frames", "-1"},      {"--frames", "x"},
      {"--seconds", "nan"}, {"--window", "800"},   {"--window", "10x10"},   {"--server", "host"},
      {"--server", ":1"},  {"--server", "h:70000"}, {"--platform", "ios"}, {"--data-dir"},
      {"--mode", "6"},     {"--mode", "-1"},        {"--vehicle", "x"},
      {"--grant"},         {"--grant", "x"},        {"--grant", "10002x0"},  {"--grant", "10002,"},
      {"--grant", "-5"},   {"--grant", "10002x1000"},
  };
  for (const auto& args : bad) {
    auto r = parse(args);
    EXPECT_NE(r.error.find("--help"), std::string::npos) << args[0];
  }
}

TEST(Options, ServerNeedsAHostAndAPortFromOneTo65535) {
  // The port must be plain digits: a sign, a space, a hex prefix or trailing letters are refused,
  // and so is a number too long for any integer type.
  const std::vector<std::string> bad = {"", "h", "h:", ":6666", "h:0", "h:-1", "h:65536", "h:80x", "h:+80", "h: 80",
                                        "h:0x50", "h:99999999999999999999"};
  for (const auto& v : bad) {
    auto r = parse({"--server", v});
    EXPECT_NE(r.error.find("--server"), std::string::npos) << "'" << v << "'";
    // Even "h:0", whose host part is fine, must leave no host behind.
    EXPECT_TRUE(r.options.server_host.empty()) << v;
  }
  EXPECT_NE(parse({"--server"}).error.find("--server"), std::string::npos) << "a missing value";

  struct Good {
    const char* arg;
    const char* host;
    int port;
  };
  // 1 and 65535 are the two ends of the allowed range; the list above holds their neighbours 0 and
  // 65536.
  for (const Good& g : {Good{"127.0.0.1:6666", "127.0.0.1", 6666}, Good{"game.example.org:1", "game.example.org", 1},
                        Good{"h:65535", "h", 65535}}) {
    auto r = parse({"--server", g.arg});
    EXPECT_TRUE(r.error.empty()) << g.arg << ": " << r.error;
    EXPECT_EQ(r.options.server_host, g.host);
    EXPECT_EQ(r.options.server_port, g.port);
  }
  EXPECT_TRUE(parse({}).options.server_host.empty()) << "no --server: the manager's default";
}
