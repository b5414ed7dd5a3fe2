// The log under a flood: the lines about one address are written up to a quota per
// window, the rest come back as one count per kind when the window is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/log_limit.h"

namespace {
using server::ClientLogLimit;
using Clock = ClientLogLimit::Clock;

struct Flood {
  ClientLogLimit limit;
  Clock::time_point t0 = Clock::now();
  std::vector<std::string> written;

  void line(Clock::duration at, const std::string& address, const std::string& outcome) {
    auto a = limit.line(t0 + at, address, "connections", outcome);
    for (auto& s : a.summaries) written.push_back(s);
    if (a.write) written.push_back(address + " " + outcome);
  }
};

TEST(ClientLogLimit, AFloodFromOneAddressLeavesTheQuotaAndOneCountPerReason) {
  Flood f;
  const std::size_t quota = ClientLogLimit::kLinesPerWindow;
  for (std::size_t i = 0; i < 10'000; ++i) f.line(std::chrono::milliseconds(i), "10.0.0.7", i % 3 ? "closed: idle" : "closed: bad packet");
  // Another address is not held back by the first one's flood.
  f.line(std::chrono::seconds(11), "10.0.0.8", "closed: idle");
  EXPECT_EQ(f.written.size(), quota + 1);
  EXPECT_EQ(f.written.back(), "10.0.0.8 closed: idle");

  // The window over, the next line brings the summaries of the held-back ones first.
  f.written.clear();
  f.line(ClientLogLimit::kWindow + std::chrono::seconds(1), "10.0.0.7", "closed: idle");
  const std::size_t bad = 10'000 / 3 + 1, held = 10'000 - quota;
  const std::size_t bad_held = bad - (quota + 2) / 3;
  EXPECT_EQ(f.written, (std::vector<std::string>{
                           std::to_string(held - bad_held) + " more connections from 10.0.0.7 closed: idle",
                           std::to_string(bad_held) + " more connections from 10.0.0.7 closed: bad packet",
                           "10.0.0.7 closed: idle"}));
}

TEST(ClientLogLimit, CountsOfAQuietAddressComeOutWhenItsWindowEndsAndReasonsAreBounded) {
  Flood f;
  const std::size_t quota = ClientLogLimit::kLinesPerWindow;
  // Every connection closed for a reason of its own (a class name the client chose).
  for (std::size_t i = 0; i < quota + 100; ++i) f.line({}, "10.0.0.9", "closed: unknown class " + std::to_string(i));
  EXPECT_EQ(f.written.size(), quota);
  EXPECT_TRUE(f.limit.flush(f.t0 + std::chrono::seconds(1)).empty()) << "the window is still open";
  const auto summaries = f.limit.flush(f.t0 + ClientLogLimit::kWindow);
  ASSERT_EQ(summaries.size(), ClientLogLimit::kKindsPerAddress);
  EXPECT_EQ(summaries.back(), std::to_string(100 - (ClientLogLimit::kKindsPerAddress - 1)) +
                                  " more connections from 10.0.0.9 for other reasons");
  EXPECT_TRUE(f.limit.flush(f.t0 + 2 * ClientLogLimit::kWindow).empty()) << "each count is written once";
}

}  // namespace
