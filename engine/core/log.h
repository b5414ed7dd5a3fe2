// The engine log: information, warning and error lines. Tests capture them.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

void log(LogLevel level, std::string_view text);
inline void log_info(std::string_view t) { log(LogLevel::Info, t); }
inline void log_warning(std::string_view t) { log(LogLevel::Warning, t); }
inline void log_error(std::string_view t) { log(LogLevel::Error, t); }

/// Where lines go besides the capture: stderr by default (info only when verbose).
void set_log_verbose(bool on);
void set_log_quiet(bool on);

/// Collects every line while alive (nested captures each see all lines).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  size_t count(LogLevel level) const;
  void clear() { lines_.clear(); }

 private:
  friend void log(LogLevel, std::string_view);
  std::vector<LogLine> lines_;
};

}  // namespace eng
