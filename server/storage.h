// What the server keeps: the leaderboard, the operator's texts, sponsors, feedback
// and queued notices. The protocol code sees only this interface; SQLite is the
// built-in backend (sqlite_storage.h), another database can stand in its place.
// Failures are thrown as StorageError and handled by the callers.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "proto/records/Dto.h"
#include "server/settings.h"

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

/// A record as add_records stored it: its new id, and whether it reached its
/// vehicle's first page (kPageSize entries) when it was stored. A record on the
/// all-vehicles page is on its own vehicle's page too (that page ranks a subset), so
/// its vehicle's page decides.
struct StoredRecord {
  int32_t id = 0;
  bool ranked = false;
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
  /// The first page (kPageSize entries from the top), shared: a backend that keeps
  /// first pages hands out the same one for as long as it stays as it is, so the
  /// same pointer means the same entries.
  virtual std::shared_ptr<const std::vector<Protocol::Dto::排行榜基础数据>> first_page(int32_t mode, int32_t vehicle) {
    return std::make_shared<const std::vector<Protocol::Dto::排行榜基础数据>>(page(mode, vehicle, kPageSize, 0));
  }
  /// The full record of an entry, none when there is no such entry.
  virtual std::optional<Protocol::Dto::排行榜玩家战绩> record(int32_t id) = 0;
  /// Removes an entry; false when there was none.
  virtual bool remove_record(int32_t id) = 0;

  /// Stores checked records in their order, each ranked against the entries before
  /// it (the earlier ones of the call included), the way add_record followed by a
  /// look at its vehicle's page would. A backend that can makes it one commit: on a
  /// StorageError none of them is stored. This one stores them one by one, so the
  /// first ones may stay when a later one fails; either way none is reported stored.
  virtual std::vector<StoredRecord> add_records(const std::vector<const Protocol::Dto::排行榜玩家战绩*>& records,
                                                int64_t submitted_at) {
    std::vector<StoredRecord> out;
    out.reserve(records.size());
    for (const auto* r : records) {
      StoredRecord& s = out.emplace_back();
      s.id = add_record(*r, submitted_at);
      s.ranked = false;
      for (const auto& e : page(r->数据->游戏模式, r->数据->载具id, kPageSize, 0))
        if (e.id == s.id) s.ranked = true;
    }
    return out;
  }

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
