// The server's diagnostics: one line per event on standard error, with a UTC time stamp.
#pragma once
#include <string_view>

namespace server {

enum class LogLevel { info, warning, error };

void log(LogLevel level, std::string_view text);
inline void log_info(std::string_view text) { log(LogLevel::info, text); }
inline void log_warning(std::string_view text) { log(LogLevel::warning, text); }
inline void log_error(std::string_view text) { log(LogLevel::error, text); }

/// Silences info lines (the tests run many servers); warnings and errors stay.
void set_quiet(bool quiet);

}  // namespace server
