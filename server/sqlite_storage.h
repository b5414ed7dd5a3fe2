// The built-in storage: one SQLite file in WAL mode, so the running server and the
// operator commands can use it at the same time. Every query is prepared once.
// First pages of the leaderboard are kept in memory until a record reaches them or
// the file is changed by another connection (an operator command, another server).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/sqlite_statement.h"
#include "server/storage.h"
#include "server/wal_checkpointer.h"

namespace server {

class SqliteStorage final : public Storage {
 public:
  /// Opens or creates the file (and its folder) and brings its layout up to date;
  /// throws StorageError on failure.
  /// `durable` syncs every commit to the disk (synchronous = FULL); otherwise WAL
  /// commits are synced at checkpoints (NORMAL): safe from a crash, not a power cut.
  /// `cache_bytes` bounds the database pages kept in memory (PRAGMA cache_size).
  explicit SqliteStorage(const std::string& path, bool durable = false, std::size_t cache_bytes = kDefaultDbCacheSize);
  ~SqliteStorage() override;

  std::optional<std::string> setting(std::string_view key) override;
  void set_setting(std::string_view key, std::string_view value) override;

  int32_t add_record(const Protocol::Dto::排行榜玩家战绩& record, int64_t submitted_at) override;
  std::vector<Protocol::Dto::排行榜基础数据> page(int32_t mode, int32_t vehicle, int limit, int offset) override;
  std::shared_ptr<const std::vector<Protocol::Dto::排行榜基础数据>> first_page(int32_t mode, int32_t vehicle) override;
  std::optional<Protocol::Dto::排行榜玩家战绩> record(int32_t id) override;
  bool remove_record(int32_t id) override;
  /// One transaction; each record is ranked by counting the entries ahead of it.
  std::vector<StoredRecord> add_records(const std::vector<const Protocol::Dto::排行榜玩家战绩*>& records,
                                        int64_t submitted_at) override;

  int32_t add_sponsor(std::string_view name, int32_t amount, std::string_view message) override;
  std::vector<Protocol::Dto::赞助详细数据> sponsors() override;

  void add_feedback(const FeedbackEntry& entry) override;
  std::vector<FeedbackEntry> feedback(int limit) override;

  int64_t add_notice(const Notice& notice) override;
  std::vector<Notice> notices_after(int64_t id) override;
  int64_t last_notice_id() override;

  /// Checkpoints of the log run on a thread of their own from now on (the serving
  /// storage; operator commands keep SQLite's own). The log starts over once it
  /// holds `restart_pages`.
  void checkpoint_in_background(int restart_pages = WalCheckpointer::kRestartPages);
  /// Background checkpoints done so far.
  int background_checkpoints() const;
  /// Times the background checkpoints started the log over.
  int background_restarts() const;

  SqliteDb& db() { return db_; }
  /// The SQL of a leaderboard page, for one vehicle or all of them.
  static std::string page_query(bool all_vehicles);
  /// Whether fewer than a page of entries of that mode and vehicle rank ahead of the
  /// entry with this score, play time and id: then it is on its vehicle's first page.
  bool on_first_page(int32_t mode, int32_t vehicle, int32_t score, int32_t play_time, int32_t id);

 private:
  struct Statements;

  /// Inserts one record; add_record and add_records forget the pages it may reach.
  int32_t insert_record(const Protocol::Dto::排行榜玩家战绩& record, int64_t submitted_at);
  /// Reads a page from the file.
  std::vector<Protocol::Dto::排行榜基础数据> read_page(int32_t mode, int32_t vehicle, int limit, int offset);
  /// The kept first page, read and kept when missing; null inside a transaction,
  /// whose rows might still be rolled back.
  std::shared_ptr<const std::vector<Protocol::Dto::排行榜基础数据>> kept_page(int32_t mode, int32_t vehicle);
  /// Forgets the first pages of the record's mode and vehicle, and of its mode.
  void forget_pages(int32_t mode, int32_t vehicle);
  /// Forgets every kept page when another connection has changed the file since the last look.
  void check_other_writers();

  SqliteDb db_;
  std::unique_ptr<Statements> q_;
  /// First pages by (mode, vehicle), as of the file's data_version `pages_version_`.
  std::map<std::pair<int32_t, int32_t>, std::shared_ptr<const std::vector<Protocol::Dto::排行榜基础数据>>> pages_;
  int64_t pages_version_ = -1;
  std::string path_;
  /// Last, so that it stops before the connection closes.
  std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace server
