// The built-in storage: one SQLite file in WAL mode, so the running server and the
// operator commands can use it at the same time. Every query is prepared once.
#pragma once
#include <memory>
#include <string>

#include "server/sqlite_statement.h"
#include "server/storage.h"

namespace server {

class SqliteStorage final : public Storage {
 public:
  /// Opens or creates the file (and its folder) and brings its layout up to date;
  /// throws StorageError on failure.
  /// `durable` syncs every commit to the disk (synchronous = FULL); otherwise WAL
  /// commits are synced at checkpoints (NORMAL): safe from a crash, not a power cut.
  explicit SqliteStorage(const std::string& path, bool durable = false);
  ~SqliteStorage() override;

  std::optional<std::string> setting(std::string_view key) override;
  void set_setting(std::string_view key, std::string_view value) override;

  int32_t add_record(const Protocol::Dto::排行榜玩家战绩& record, int64_t submitted_at) override;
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

  SqliteDb& db() { return db_; }
  /// The SQL of a leaderboard page, for one vehicle or all of them.
  static std::string page_query(bool all_vehicles);

 private:
  struct Statements;

  SqliteDb db_;
  std::unique_ptr<Statements> q_;
};

}  // namespace server
