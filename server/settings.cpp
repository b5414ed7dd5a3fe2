/*
 * Turns text settings into fields of ServerSettings through one table that holds a help text and a
 * setter for each key. load_config_file() splits a file into keys and values and gives each pair
 * to apply_setting(), which finds the key and runs its setter. Failures travel back as false with
 * a reason, to which the file loader adds path and line number.
 */
#include "server/settings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <map>

namespace server {
namespace {

// The \r is stripped too, so that a file with CRLF line ends reads the same; getline has already
// taken the \n.
std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The whole text must be the number: from_chars takes no leading space or plus sign, and p != end
// refuses a tail, so "80x" fails. Empty text and a value beyond int64_t come back as an error in
// ec. On failure out is left untouched.
bool parse_int(const std::string& text, int64_t lo, int64_t hi, int64_t& out) {
  int64_t v = 0;
  const auto* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end || v < lo || v > hi) return false;
  out = v;
  return true;
}

/// Seconds with an optional fraction ("120", "0.25"), as milliseconds.
bool parse_seconds(const std::string& text, Millis& out) {
  char* end = nullptr;
  const double s = std::strtod(text.c_str(), &end);
  // Written as !(s >= 0) so that NaN, which fails every such comparison, is refused. The limit of
  // 365 days also refuses infinity and keeps the cast below in range.
  if (text.empty() || end != text.c_str() + text.size() || !(s >= 0) || s > 86'400.0 * 365) return false;
  // The cast cuts off fractions of a millisecond: "0.25" gives 250, but "0.0004" gives 0. Setters
  // that need a positive time therefore look at count() after parsing and not at the text.
  out = Millis(static_cast<int64_t>(s * 1000.0));
  return true;
}

// A setter returns false for a value it refuses; it gives no reason, as apply_setting() builds the
// message from key and value.
struct Key {
  const char* help;
  std::function<bool(ServerSettings&, const std::string&)> set;
};

// Built at the first call and kept from then on. The map sorts by name, so settings_help() lists
// the keys alphabetically whatever their order here.
const std::map<std::string, Key>& keys() {
  static const std::map<std::string, Key> table = {
      {"host", {"address to listen on (default 0.0.0.0)",
                [](ServerSettings& s, const std::string& v) { return !v.empty() && (s.host = v, true); }}},
      {"port", {"TCP port, 0 picks a free one (default 6666)",
                [](ServerSettings& s, const std::string& v) {
                  int64_t p;
                  // The assignment stands behind &&, so it runs only once parse_int() has filled
                  // p; the comma then makes the whole expression true.
                  return parse_int(v, 0, 65535, p) && (s.port = static_cast<uint16_t>(p), true);
                }}},
      {"listen", {"HOST:PORT to listen on, the same as host and port together",
                  [](ServerSettings& s, const std::string& v) { return parse_host_port(v, s.host, s.port); }}},
      {"packet_timeout", {"seconds a packet may take from its first byte to its last (default 10)",
                          [](ServerSettings& s, const std::string& v) {
                            return parse_seconds(v, s.packet_timeout) && s.packet_timeout.count() > 0;
                          }}},
      {"db_pool", {"connections kept open to a PostgreSQL database (default 4)",
                   [](ServerSettings& s, const std::string& v) {
                     int64_t n;
                     return parse_int(v, 1, 64, n) && (s.db_pool = static_cast<std::size_t>(n), true);
                   }}},
      {"db", {"database file (default $XDG_DATA_HOME/steelswarm/server.db), or a postgresql:// URL",
              [](ServerSettings& s, const std::string& v) { return !v.empty() && (s.database = v, true); }}},
      {"durable", {"true: a record is on the disk before it is acknowledged, even across a power cut (default false)",
                   [](ServerSettings& s, const std::string& v) {
                     if (v != "true" && v != "false") return false;
                     s.durable = v == "true";
                     return true;
                   }}},
      {"db_cache_size", {"bytes of database pages kept in memory (default 67108864, 64 MiB)",
                         [](ServerSettings& s, const std::string& v) {
                           int64_t n;
                           // From 64 KiB to 1 TiB.
                           return parse_int(v, int64_t{1} << 16, int64_t{1} << 40, n) &&
                                  (s.db_cache_size = static_cast<std::size_t>(n), true);
                         }}},
      {"idle_timeout", {"seconds without a complete message before a connection is closed (default 120)",
                        [](ServerSettings& s, const std::string& v) {
                          return parse_seconds(v, s.idle_timeout) && s.idle_timeout.count() > 0;
                        }}},
      {"max_connections", {"connections served at once (default 1000)",
                           [](ServerSettings& s, const std::string& v) {
                             int64_t n;
                             return parse_int(v, 1, 1'000'000, n) && (s.max_connections = n, true);
                           }}},
      {"max_connections_per_address", {"connections from one address at once (default 32)",
                                       [](ServerSettings& s, const std::string& v) {
                                         int64_t n;
                                         return parse_int(v, 1, 1'000'000, n) &&
                                                (s.max_connections_per_address = n, true);
                                       }}},
      {"max_pending_output", {"bytes of replies held for a client that does not read them (default 1048576)",
                              [](ServerSettings& s, const std::string& v) {
                                int64_t n;
                                return parse_int(v, 1024, int64_t{1} << 30, n) && (s.max_pending_output = n, true);
                              }}},
      {"cpu_budget", {"seconds of server time the connections of one address may use within any 10 s (default 0.5)",
                      [](ServerSettings& s, const std::string& v) {
                        return parse_seconds(v, s.cpu_budget) && s.cpu_budget.count() > 0;
                      }}},
      {"submission_interval", {"seconds between two ranked submissions of one connection (default 10)",
                               [](ServerSettings& s, const std::string& v) {
                                 // Zero is accepted here, whereas the timeouts refuse it.
                                 return parse_seconds(v, s.submission_interval);
                               }}},
      {"feedback_per_minute", {"feedback messages kept per connection and minute (default 5)",
                               [](ServerSettings& s, const std::string& v) {
                                 int64_t n;
                                 return parse_int(v, 0, 1'000'000, n) &&
                                        (s.feedback_per_minute = static_cast<int>(n), true);
                               }}},
      {"notice_poll", {"seconds between two looks for queued notices (default 1)",
                       [](ServerSettings& s, const std::string& v) {
                         return parse_seconds(v, s.notice_poll_interval) && s.notice_poll_interval.count() > 0;
                       }}},
  };
  return table;
}

}  // namespace

// Works on the copies h and p and writes host and port only at the end, so a refused text leaves
// both as they were.
bool parse_host_port(const std::string& text, std::string& host, uint16_t& port) {
  std::string h, p;
  if (!text.empty() && text.front() == '[') {
    const auto close = text.find(']');
    // The length is tested before the character after the bracket is read. In "[::1]:80" the
    // bracket closes at index 4, so the host is the 3 characters from index 1 and the port starts
    // at index 6.
    if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':') return false;
    h = text.substr(1, close - 1);
    p = text.substr(close + 2);
  } else {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    h = text.substr(0, colon);
    p = text.substr(colon + 1);
    // A bare IPv6 address has more colons; it must be bracketed to carry a port.
    if (h.find(':') != std::string::npos) return false;
  }
  int64_t n = 0;
  // An empty port, as in "host:", fails in parse_int().
  if (h.empty() || !parse_int(p, 0, 65535, n)) return false;
  host = h;
  port = static_cast<uint16_t>(n);
  return true;
}

std::string default_database_path() {
  std::string base;
  // A variable that is set but empty counts as not set, so the next choice is tried.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.local/share";
  if (base.empty()) return "server.db";
  return base + "/steelswarm/server.db";
}

bool apply_setting(ServerSettings& settings, const std::string& key, const std::string& value, std::string& error) {
  const auto it = keys().find(key);
  if (it == keys().end()) {
    error = "unknown setting '" + key + "'";
    return false;
  }
  if (!it->second.set(settings, value)) {
    error = "bad value for '" + key + "': '" + value + "'";
    return false;
  }
  return true;
}

// Stops at the first bad line; the settings from the lines before it stay applied. A key given
// twice keeps the later value.
bool load_config_file(ServerSettings& settings, const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read config file " + path;
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // The comment is cut before the line is split, so a value cannot contain '#'.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    line = trim(line);
    if (line.empty()) continue;
    // The first '=' divides the line, so a value may hold more of them: "k = a=b" gives the key
    // "k" and the value "a=b".
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      error = path + ":" + std::to_string(number) + ": expected key = value";
      return false;
    }
    std::string why;
    if (!apply_setting(settings, trim(line.substr(0, eq)), trim(line.substr(eq + 1)), why)) {
      error = path + ":" + std::to_string(number) + ": " + why;
      return false;
    }
  }
  return true;
}

std::string settings_help() {
  std::string out;
  // The name length is capped at 29 so that the subtraction cannot wrap and at least one space
  // remains: "db" is followed by 28 spaces.
  for (const auto& [name, key] : keys()) out += "  " + name + std::string(30 - std::min<size_t>(29, name.size()), ' ') + key.help + "\n";
  return out;
}

}  // namespace server
