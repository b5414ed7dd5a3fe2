/*
 * Copies each log line to every registered capture, and prints it to stderr only when no capture
 * exists and the quiet and verbose settings allow it. Captures register by address for their
 * lifetime, under the mutex that log() also holds.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::mutex g_mutex;
std::vector<LogCapture*> g_captures;
bool g_verbose = false;
bool g_quiet = false;
}  // namespace

void set_log_verbose(bool on) { g_verbose = on; }
void set_log_quiet(bool on) { g_quiet = on; }

void log(LogLevel level, std::string_view text) {
  std::lock_guard lock(g_mutex);
  // Runs before the filters below, so captures also get info lines that stderr would drop.
  for (LogCapture* c : g_captures) c->lines_.push_back({level, std::string(text)});
  if (g_quiet || !g_captures.empty()) return;
  if (level == LogLevel::Info && !g_verbose) return;
  const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
  // The precision bounds the read, since a string_view need not be null-terminated.
  std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

LogCapture::LogCapture() {
  std::lock_guard lock(g_mutex);
  g_captures.push_back(this);
}
LogCapture::~LogCapture() {
  std::lock_guard lock(g_mutex);
  // The list holds raw pointers, so log() would write to a dead capture without this.
  g_captures.erase(std::remove(g_captures.begin(), g_captures.end(), this), g_captures.end());
}
bool LogCapture::contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}
size_t LogCapture::count(LogLevel level) const {
  return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace eng
