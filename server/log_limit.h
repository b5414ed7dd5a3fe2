// Keeps the log readable and bounded when one address floods the server: lines about
// the clients of one address are written up to a quota per window; the rest are only
// counted, by what happened, and each count is written as one summary line when the
// window is over ("12 more connections from 10.0.0.7 closed: idle for too long").
#pragma once
#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class ClientLogLimit {
 public:
  using Clock = std::chrono::steady_clock;

  /// Lines per address and window written as they come.
  static constexpr std::size_t kLinesPerWindow = 20;
  static constexpr std::chrono::seconds kWindow{60};
  /// Distinct kinds of summary kept per address; later kinds share the last one.
  static constexpr std::size_t kKindsPerAddress = 8;
  /// Addresses with a window open at once; beyond, the lines of new addresses share one.
  static constexpr std::size_t kAddresses = 4096;

  struct Admitted {
    /// Summaries of a window of the address that ended before this line, to write first.
    std::vector<std::string> summaries;
    /// The line is within the quota.
    bool write = false;
  };
  /// One line about a client of `address`. `what` and `outcome` name the kind of event
  /// for its summary ("connections", "closed: idle for too long").
  Admitted line(Clock::time_point now, std::string_view address, std::string_view what, std::string_view outcome);
  /// The summaries of every window over by `now`.
  std::vector<std::string> flush(Clock::time_point now);

 private:
  struct Kind {
    std::string what, outcome;
    std::size_t count = 0;
  };
  struct Window {
    Clock::time_point opened;
    std::size_t written = 0;
    std::vector<Kind> held;
  };
  static void summarise(const std::string& address, Window& w, std::vector<std::string>& out);

  std::map<std::string, Window, std::less<>> windows_;
};

}  // namespace server
