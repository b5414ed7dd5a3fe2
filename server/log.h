// The server's diagnostics: one line per event on standard error, with a UTC time stamp.
#pragma once
#include <string_view>

namespace server {

enum class LogLevel { info, warning, error };

void log(LogLevel level, std::string_view text);
inline void log_info(std::string_view text) { log(LogLevel::info, text); }
inline void log_warning(std::string_view text) { log(LogLevel::warning, text); }
inline void log_error(std::string_view text) { log(LogLevel::error, text); }

/// A line about a client of `address`, rate-limited per address (ClientLogLimit):
/// `what` and `outcome` name the event for the summary of the lines held back,
/// which is written as a warning ("N more connections from A closed: idle").
void log_client(LogLevel level, std::string_view address, std::string_view what, std::string_view outcome,
                std::string_view text);
/// Writes the summaries of the windows that are over (`all`: of every window, as the
/// server stops); the server calls it now and then.
void flush_client_log(bool all = false);

/// Silences info lines (the tests run many servers); warnings and errors stay.
void set_quiet(bool quiet);

}  // namespace server
