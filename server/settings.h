// Everything an operator can tune, with the defaults the server runs with. Values
// come from a config file (key = value lines) and then from command-line flags.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace server {

using Millis = std::chrono::milliseconds;

/// Entries per leaderboard page; a record is ranked when it reaches such a page.
inline constexpr int kPageSize = 50;

/// Database pages kept in memory by default: the whole leaderboard of a busy server
/// with its indexes, so that pages and rankings are answered without reading the disk.
inline constexpr std::size_t kDefaultDbCacheSize = std::size_t{64} << 20;

struct ServerSettings {
  std::string host = "0.0.0.0";
  uint16_t port = 6666;
  /// The database file; empty means the default location (default_database_path).
  /// A postgresql:// URL names a PostgreSQL database instead (several servers can share one).
  std::string database;
  /// Connections a server keeps open to a PostgreSQL database.
  std::size_t db_pool = 4;
  /// Every committed record survives a power cut (SQLite synchronous = FULL); without
  /// it a commit survives a crash of the server but a power cut may take the last ones.
  bool durable = false;
  /// Bytes of database pages kept in memory (SQLite's page cache).
  std::size_t db_cache_size = kDefaultDbCacheSize;

  /// A connection that completes no message for this long is closed (clients ping every 30 s).
  Millis idle_timeout{120'000};
  /// A packet must be complete this long after its first byte arrived; a client that
  /// sends half a packet and stalls is closed then, long before the idle timeout.
  Millis packet_timeout{10'000};
  std::size_t max_connections = 1000;
  std::size_t max_connections_per_address = 32;
  /// Replies waiting for a client that does not read; beyond this the connection is closed.
  std::size_t max_pending_output = 1 << 20;

  /// Server time (the thread's CPU time spent reading and answering) the connections of
  /// one address may use together within any cpu_budget_window; the connection that goes
  /// over is closed. Normal play costs well under a millisecond per request.
  Millis cpu_budget{500};
  Millis cpu_budget_window{10'000};

  /// One accepted submission per connection per interval; sooner ones are not ranked.
  Millis submission_interval{10'000};
  /// Feedback messages kept per connection per minute; further ones are dropped.
  int feedback_per_minute = 5;

  /// How often the server looks for notices queued by the operator commands.
  Millis notice_poll_interval{1'000};
};

/// $XDG_DATA_HOME/steelswarm/server.db, else ~/.local/share/steelswarm/server.db,
/// else server.db in the working folder.
std::string default_database_path();

/// Splits "HOST:PORT" ("[v6]:PORT" for IPv6 addresses); false when the host is empty
/// or the port is not a number in 0..65535.
bool parse_host_port(const std::string& text, std::string& host, uint16_t& port);

/// Applies one "key = value" setting; false with a reason for an unknown key or a bad value.
bool apply_setting(ServerSettings& settings, const std::string& key, const std::string& value, std::string& error);

/// Applies every setting of a config file: "key = value" lines, '#' starts a comment.
bool load_config_file(ServerSettings& settings, const std::string& path, std::string& error);

/// The keys a config file may set, one per line with their meaning, for --help.
std::string settings_help();

}  // namespace server
