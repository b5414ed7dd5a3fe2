#include "server/log.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

#include "server/log_limit.h"

namespace server {
namespace {
std::mutex log_mutex;
/// Lines not written yet; never destroyed, so that exit handlers can still write it.
std::string& pending = *new std::string;
std::atomic<bool> quiet{false};
std::mutex limit_mutex;
ClientLogLimit client_limit;
/// Writes the whole text to standard error; with log_mutex held (or from a crash).
void write_out(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(STDERR_FILENO, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nowhere to write: the lines are dropped, not retried forever
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

void write_pending() {
  write_out(pending.data(), pending.size());
  pending.clear();
}

/// From a fatal signal: the buffer is written unless this thread was inside the log.
void flush_on_signal(int signal) {
  if (log_mutex.try_lock()) {
    write_out(pending.data(), pending.size());
    pending.clear();
    log_mutex.unlock();
  }
  // SA_RESETHAND put the default action back: the signal now ends the process as it would have.
  std::raise(signal);
}

std::terminate_handler previous_terminate = nullptr;

}  // namespace

void flush_log() {
  std::lock_guard lock(log_mutex);
  write_pending();
}

void flush_log_on_crash() {
  static std::once_flag once;
  std::call_once(once, [] {
    std::atexit([] { flush_log(); });
    previous_terminate = std::set_terminate([] {
      if (log_mutex.try_lock()) {
        write_pending();
        log_mutex.unlock();
      }
      if (previous_terminate) previous_terminate();
      std::abort();
    });
    struct sigaction sa {};
    sa.sa_handler = flush_on_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    for (int s : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) sigaction(s, &sa, nullptr);
  });
}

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
  pending.append(stamp).append(" ").append(tag).append(" ").append(text).append("\n");
  if (level != LogLevel::info || pending.size() >= kLogBufferBytes) write_pending();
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
