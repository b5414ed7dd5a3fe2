// The leaderboard on a PostgreSQL server, for several server processes sharing one
// database. Every query is a statement prepared on each pooled connection; the
// tables and the ranking order are those of SqliteStorage. Queued notices are
// announced with NOTIFY when they are committed: a process reads the notices
// table only after a notification, and after its listening connection came back
// (it may have missed some while it was away), so the table stays the record.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/postgres_pool.h"
#include "server/storage.h"

namespace server {

class PostgresStorage final : public Storage {
 public:
  /// Connects to a postgresql:// URL (a password the URL lacks comes from libpq's
  /// own sources: PGPASSWORD, PGPASSFILE or ~/.pgpass) and brings the tables up to
  /// date; throws StorageError on failure.
  explicit PostgresStorage(const std::string& url, std::size_t pool_size = 4);
  ~PostgresStorage() override;

  std::optional<std::string> setting(std::string_view key) override;
  void set_setting(std::string_view key, std::string_view value) override;

  int32_t add_record(const Protocol::Dto::排行榜玩家战绩& record, int64_t submitted_at) override;
  std::vector<StoredRecord> add_records(const std::vector<const Protocol::Dto::排行榜玩家战绩*>& records,
                                        int64_t submitted_at) override;
  std::vector<Protocol::Dto::排行榜基础数据> page(int32_t mode, int32_t vehicle, int limit, int offset) override;
  std::optional<Protocol::Dto::排行榜玩家战绩> record(int32_t id) override;
  bool remove_record(int32_t id) override;

  int32_t add_sponsor(std::string_view name, int32_t amount, std::string_view message) override;
  std::vector<Protocol::Dto::赞助详细数据> sponsors() override;

  void add_feedback(const FeedbackEntry& entry) override;
  std::vector<FeedbackEntry> feedback(int limit) override;

  int64_t add_notice(const Notice& notice) override;
  std::vector<Notice> notices_after(int64_t id) override;
  int64_t last_notice_id() override;
  /// After a NOTIFY on the listening connection, or when that connection is new.
  bool notices_waiting() override;

  /// Everything a leaderboard holds, with its ids, for moving it into this database.
  struct Snapshot {
    struct Record {
      int32_t id;
      Protocol::Dto::排行榜玩家战绩 record;
      int64_t submitted_at;
    };
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<Record> records;
    std::vector<Protocol::Dto::赞助详细数据> sponsors;
    std::vector<FeedbackEntry> feedback;
    std::vector<Notice> notices;
  };
  /// Stores the snapshot in one transaction, under the ids it had, and moves the id
  /// counters past them. Refused (StorageError) when the database already holds
  /// entries, sponsors, feedback or notices: a leaderboard is moved once, never merged.
  void import_snapshot(const Snapshot& snapshot);

  PgPool& pool() { return pool_; }

 private:
  struct Listener;

  PgPool pool_;
  std::unique_ptr<Listener> listener_;
};

/// True for a postgresql:// or postgres:// URL, which names a PostgreSQL database
/// instead of a SQLite file.
bool is_postgres_url(std::string_view database);

}  // namespace server
