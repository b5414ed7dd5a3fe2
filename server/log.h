// The server's diagnostics: one line per event on standard error, with a UTC time stamp.
// Info lines (one per stored record, say) are gathered and written in blocks: when
// kLogBufferBytes are waiting, every kLogFlushInterval (the server's timer), as the
// server stops and at exit. A warning or an error is written at once, after the info
// lines before it, so the order stays.
#pragma once
#include <chrono>
#include <cstddef>
#include <string_view>

namespace server {

enum class LogLevel { info, warning, error };

inline constexpr std::size_t kLogBufferBytes = 64 * 1024;
inline constexpr std::chrono::milliseconds kLogFlushInterval{200};

void log(LogLevel level, std::string_view text);
inline void log_info(std::string_view text) { log(LogLevel::info, text); }
inline void log_warning(std::string_view text) { log(LogLevel::warning, text); }
inline void log_error(std::string_view text) { log(LogLevel::error, text); }

/// Writes the info lines waiting in the buffer.
void flush_log();
/// The waiting lines are written at exit, on std::terminate and on a fatal signal
/// (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) before it ends the process; the
/// executable asks for it once. A kill (SIGKILL) loses at most the lines of the last
/// flush interval.
void flush_log_on_crash();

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
