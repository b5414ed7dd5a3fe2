#include "server/log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include "server/log_limit.h"

namespace server {
namespace {
std::mutex log_mutex;
std::atomic<bool> quiet{false};
std::mutex limit_mutex;
ClientLogLimit client_limit;
}  // namespace

void set_quiet(bool q) { quiet = q; }

void log(LogLevel level, std::string_view text) {
  if (level == LogLevel::info && quiet) return;
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  const char* tag = level == LogLevel::info ? "info" : level == LogLevel::warning ? "warning" : "error";
  std::lock_guard lock(log_mutex);
  std::fprintf(stderr, "%s %s %.*s\n", stamp, tag, static_cast<int>(text.size()), text.data());
}

void log_client(LogLevel level, std::string_view address, std::string_view what, std::string_view outcome,
                std::string_view text) {
  if (level == LogLevel::info && quiet) return;
  ClientLogLimit::Admitted admitted;
  {
    std::lock_guard lock(limit_mutex);
    admitted = client_limit.line(ClientLogLimit::Clock::now(), address, what, outcome);
  }
  for (const auto& summary : admitted.summaries) log(LogLevel::warning, summary);
  if (admitted.write) log(level, text);
}

void flush_client_log(bool all) {
  std::vector<std::string> lines;
  {
    std::lock_guard lock(limit_mutex);
    lines = client_limit.flush(ClientLogLimit::Clock::now() + (all ? ClientLogLimit::kWindow : ClientLogLimit::Clock::duration{}));
  }
  for (const auto& line : lines) log(LogLevel::warning, line);
}

}  // namespace server
