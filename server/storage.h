// What the server keeps: the leaderboard, the operator's texts, sponsors, feedback
// and queued notices. The protocol code sees only this interface; SQLite is the
// built-in backend (sqlite_storage.h), another database can stand in its place.
// Failures are thrown as StorageError and handled by the callers.
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "proto/records/Dto.h"

namespace server {

struct StorageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The database cannot be reached (a database server restarting, say), or went away
/// before a write was known to be committed: the request gets no reply at all, so the
/// client neither takes an empty answer for the truth nor a write for acknowledged.
struct StorageUnavailable : StorageError {
  using StorageError::StorageError;
};

/// Keys of the operator's texts.
inline constexpr std::string_view kAnnouncementKey = "announcement";
inline constexpr std::string_view kLatestVersionKey = "latest_version";

struct FeedbackEntry {
  int64_t id = 0;
  int32_t kind = 0;
  std::string text;
  std::string name;
  std::string version;
  /// Seconds since 1970-01-01 UTC.
  int64_t received_at = 0;
};

enum class NoticeKind : int32_t { dialog = 10001, panel = 10002 };

/// A notice for every connected client: a dialog with a title, or a panel line shown
/// for `seconds`.
struct Notice {
  int64_t id = 0;
  NoticeKind kind = NoticeKind::panel;
  std::string title;
  std::string text;
  int32_t seconds = 0;
};

class Storage {
 public:
  virtual ~Storage() = default;

  /// An operator text, none when never set.
  virtual std::optional<std::string> setting(std::string_view key) = 0;
  virtual void set_setting(std::string_view key, std::string_view value) = 0;

  /// Stores a checked record and returns its new id (its own 数据.id is ignored).
  virtual int32_t add_record(const Protocol::Dto::排行榜玩家战绩& record, int64_t submitted_at) = 0;
  /// Entries of one mode, best first (score down, play time up, older first), for
  /// one vehicle or all of them (vehicle 0).
  virtual std::vector<Protocol::Dto::排行榜基础数据> page(int32_t mode, int32_t vehicle, int limit, int offset) = 0;
  /// The full record of an entry, none when there is no such entry.
  virtual std::optional<Protocol::Dto::排行榜玩家战绩> record(int32_t id) = 0;
  /// Removes an entry; false when there was none.
  virtual bool remove_record(int32_t id) = 0;

  virtual int32_t add_sponsor(std::string_view name, int32_t amount, std::string_view message) = 0;
  /// Every sponsor entry, oldest first.
  virtual std::vector<Protocol::Dto::赞助详细数据> sponsors() = 0;

  virtual void add_feedback(const FeedbackEntry& entry) = 0;
  /// The newest entries, newest first.
  virtual std::vector<FeedbackEntry> feedback(int limit) = 0;

  /// Queues a notice and returns its id; ids only grow.
  virtual int64_t add_notice(const Notice& notice) = 0;
  /// Notices queued after the one with that id, oldest first.
  virtual std::vector<Notice> notices_after(int64_t id) = 0;
  /// The id of the newest notice, 0 when there is none.
  virtual int64_t last_notice_id() = 0;
  /// False when no notice can have been queued since the last notices_after: the
  /// server's poll then skips reading the table. A storage that cannot tell says true.
  virtual bool notices_waiting() { return true; }
};

}  // namespace server
