/*
 * Formats the time stamp and the level tag first, then writes the whole line under a mutex so that
 * lines from different threads do not mix.
 */
#include "server/log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace server {
namespace {
std::mutex log_mutex;
// Atomic because log() reads it without taking the mutex.
std::atomic<bool> quiet{false};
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
  // A string_view need not end in a zero byte, so its length is passed along.
  std::fprintf(stderr, "%s %s %.*s\n", stamp, tag, static_cast<int>(text.size()), text.data());
}

}  // namespace server
