/*
 * Keeps the leaderboard, settings, sponsors, feedback and notices in one SQLite file, through
 * statements that are prepared once and reused by every call. First pages of the leaderboard are
 * also held in memory; kept_page() serves them after checking whether another connection has
 * committed. Methods that change records drop the kept pages themselves: the two a new record can
 * appear on, or all of them for a removal. The constructor upgrades the schema before it prepares
 * the statements, because they name its tables and columns.
 */
#include "server/sqlite_storage.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "server/record_json.h"
#include "server/sqlite_schema.h"

namespace server {
namespace Dto = Protocol::Dto;

namespace {

// read_entry() relies on this order for columns 0 to 6, and record() reads its further columns
// from 7 on, so a change here shifts both.
constexpr const char* kEntryColumns = "id, name, score, play_time, vehicle, platform, mode";
/// First pages kept at most: every mode's page for every vehicle is a few hundred;
/// requests for vehicles that do not exist must not grow it without end.
constexpr std::size_t kKeptPages = 512;

// Best effort: a folder that cannot be opened is passed over. An empty path is the working folder,
// which is what parent_path() gives for a plain file name.
void sync_folder(const std::filesystem::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

/// Creates the database's missing folders; each new one is synced into its parent, so
/// that a power cut cannot lose the folder with the database in it.
std::string make_parent(const std::string& path) {
  const std::filesystem::path p(path);
  std::vector<std::filesystem::path> missing;
  std::error_code ec;
  // Climbs until a folder exists or the path runs out, collecting the deepest first: for
  // "a/b/x.db" with neither folder present, missing becomes "a/b", "a".
  for (auto dir = p.parent_path(); !dir.empty() && !std::filesystem::exists(dir, ec); dir = dir.parent_path()) {
    missing.push_back(dir);
    // The root is its own parent, so the climb would not end there by itself if exists() said no.
    if (dir == dir.parent_path()) break;
  }
  // Outermost first, as create_directory() makes one level and needs the parent to be there.
  // Errors go to ec and are not thrown.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    if (std::filesystem::create_directory(*it, ec)) sync_folder(it->parent_path());
  // Handed back so that the constructor can make the folders within the initializer of db_, before
  // SQLite opens the file.
  return path;
}

/// Reads the entry columns (kEntryColumns order) of the current row.
void read_entry(const Statement& q, Dto::排行榜基础数据& e) {
  e.id = static_cast<int32_t>(q.column_int(0));
  e.name = q.column_text(1);
  e.分数 = static_cast<int32_t>(q.column_int(2));
  e.游戏时间 = static_cast<int32_t>(q.column_int(3));
  e.载具id = static_cast<int32_t>(q.column_int(4));
  e.平台 = q.column_text(5);
  e.游戏模式 = static_cast<int32_t>(q.column_int(6));
}

}  // namespace

// Each statement is shared by all calls of its method, so it is reset before new values are bound.
// Methods that read rows reset it again when done: a statement left in the middle of its rows
// keeps a read transaction open, which holds back WAL checkpoints.
struct SqliteStorage::Statements {
  explicit Statements(SqliteDb& db)
      : get_setting(db, "SELECT value FROM settings WHERE key = ?1"),
        put_setting(db, "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                        "ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
        add_record(db, "INSERT INTO records (mode, vehicle, score, play_time, name, platform, version, difficulty, "
                       "progress, money, weapons, wingman_weapons, passives, submitted_at) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)"),
        page_vehicle(db, page_query(false).c_str()),
        page_all(db, page_query(true).c_str()),
        get_record(db, (std::string("SELECT ") + kEntryColumns +
                           ", difficulty, progress, money, version, weapons, wingman_weapons, passives "
                           "FROM records WHERE id = ?1")
                           .c_str()),
        remove_record(db, "DELETE FROM records WHERE id = ?1"),
        // The entries ahead in the page order (score down, play time up, older
        // first), read from the index alone and never more than a page of them.
        ahead(db, "SELECT COUNT(*) FROM (SELECT 1 FROM records WHERE mode = ?1 AND vehicle = ?2 AND score >= ?3 "
                  "AND (score > ?3 OR play_time < ?4 OR (play_time = ?4 AND id < ?5)) LIMIT ?6)"),
        add_sponsor(db, "INSERT INTO sponsors (name, amount, message) VALUES (?1, ?2, ?3)"),
        sponsors(db, "SELECT id, name, amount, message FROM sponsors ORDER BY id"),
        add_feedback(db, "INSERT INTO feedback (kind, text, name, version, received_at) VALUES (?1, ?2, ?3, ?4, ?5)"),
        feedback(db, "SELECT id, kind, text, name, version, received_at FROM feedback ORDER BY id DESC LIMIT ?1"),
        add_notice(db, "INSERT INTO notices (kind, title, text, seconds, created_at) "
                       "VALUES (?1, ?2, ?3, ?4, strftime('%s', 'now'))"),
        notices_after(db, "SELECT id, kind, title, text, seconds FROM notices WHERE id > ?1 ORDER BY id"),
        last_notice(db, "SELECT COALESCE(MAX(id), 0) FROM notices"),
        data_version(db, "PRAGMA data_version") {}

  Statement get_setting, put_setting, add_record, page_vehicle, page_all, get_record, remove_record, ahead, add_sponsor,
      sponsors, add_feedback, feedback, add_notice, notices_after, last_notice, data_version;
};

// The sort order is that of the indexes records_by_mode and records_by_mode_vehicle, so rows can
// be read already sorted; the ahead statement must follow the same order. The id settles ties,
// which keeps entries from changing places between pages. The vehicle takes ?2 in one form only,
// so limit and offset have different numbers in the two.
std::string SqliteStorage::page_query(bool all_vehicles) {
  // Best first: score down, then the shorter run, then the older entry.
  return std::string("SELECT ") + kEntryColumns +
         (all_vehicles ? " FROM records WHERE mode = ?1 ORDER BY score DESC, play_time ASC, id ASC LIMIT ?2 OFFSET ?3"
                       : " FROM records WHERE mode = ?1 AND vehicle = ?2 "
                         "ORDER BY score DESC, play_time ASC, id ASC LIMIT ?3 OFFSET ?4");
}

SqliteStorage::SqliteStorage(const std::string& path, bool durable, std::size_t cache_bytes)
    : db_(make_parent(path)), path_(path) {
  sqlite3_busy_timeout(db_.get(), 2000);
  db_.exec("PRAGMA journal_mode = WAL");
  db_.exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
  // A negative size is in KiB; the pages are taken as they are read, not up front.
  const std::size_t kib = std::max<std::size_t>(cache_bytes / 1024, 1);
  // 67108864 bytes become -65536. The minimum of 1 above keeps a size under 1024 bytes from
  // turning into 0.
  db_.exec(("PRAGMA cache_size = -" + std::to_string(kib)).c_str());
  db_.exec("PRAGMA foreign_keys = ON");
  upgrade_schema(db_);
  q_ = std::make_unique<Statements>(db_);
}

SqliteStorage::~SqliteStorage() = default;

// The first call decides restart_pages; later calls leave the existing checkpointer as it is.
void SqliteStorage::checkpoint_in_background(int restart_pages) {
  if (!checkpointer_) checkpointer_ = std::make_unique<WalCheckpointer>(db_, path_, restart_pages);
}

int SqliteStorage::background_checkpoints() const { return checkpointer_ ? checkpointer_->done() : 0; }

int SqliteStorage::background_restarts() const { return checkpointer_ ? checkpointer_->restarts() : 0; }

std::optional<std::string> SqliteStorage::setting(std::string_view key) {
  Statement& q = q_->get_setting.reset().bind(1, key);
  std::optional<std::string> out;
  if (q.step()) out = q.column_text(0);
  q.reset();
  return out;
}

void SqliteStorage::set_setting(std::string_view key, std::string_view value) {
  q_->put_setting.reset().bind(1, key).bind(2, value).run();
}

int32_t SqliteStorage::add_record(const Dto::排行榜玩家战绩& record, int64_t submitted_at) {
  const int32_t id = insert_record(record, submitted_at);
  // The entry can be dereferenced here because insert_record() throws when it is null.
  forget_pages(record.数据->游戏模式, record.数据->载具id);
  return id;
}

// Vehicle 0 is the key of the page for all vehicles, where the record may show as well as on its
// own vehicle's page. Pages of other vehicles and modes stay.
void SqliteStorage::forget_pages(int32_t mode, int32_t vehicle) {
  pages_.erase({mode, vehicle});
  pages_.erase({mode, 0});
}

void SqliteStorage::check_other_writers() {
  // data_version moves with every commit of another connection, never with this one's.
  Statement& q = q_->data_version.reset();
  const int64_t version = q.step() ? q.column_int(0) : -1;
  q.reset();
  // An unreadable version is -1 and clears the pages at every call, so pages of unknown age are
  // not served.
  if (version != pages_version_ || version < 0) pages_.clear();
  pages_version_ = version;
}

int32_t SqliteStorage::insert_record(const Dto::排行榜玩家战绩& record, int64_t submitted_at) {
  if (!record.数据) throw StorageError("record without its entry");
  const Dto::排行榜详细数据& d = *record.数据;
  // The numbers follow the column list of the INSERT. Absent texts are stored as empty ones, since
  // the columns are NOT NULL.
  q_->add_record.reset()
      .bind(1, d.游戏模式)
      .bind(2, d.载具id)
      .bind(3, d.分数)
      .bind(4, d.游戏时间)
      .bind(5, d.name.value_or(""))
      .bind(6, d.平台.value_or(""))
      .bind(7, d.游戏版本.value_or(""))
      .bind(8, d.困难等级)
      .bind(9, d.困难进度)
      .bind(10, d.金钱)
      .bind(11, ids_json(record.武器列表))
      .bind(12, ids_json(record.僚机武器列表))
      .bind(13, passives_json(record.被动道具))
      .bind(14, submitted_at)
      .run();
  const int64_t id = sqlite3_last_insert_rowid(db_.get());
  // SQLite counts ids in 64 bits while callers get an int32_t, so a larger id is refused instead
  // of being cut to a wrong one.
  if (id <= 0 || id > INT32_MAX) throw StorageError("record ids exhausted");
  return static_cast<int32_t>(id);
}

std::vector<Dto::排行榜基础数据> SqliteStorage::page(int32_t mode, int32_t vehicle, int limit, int offset) {
  // Only the first page the game asks for is kept.
  if (limit == kPageSize && offset == 0)
    if (const auto kept = kept_page(mode, vehicle)) return *kept;
  return read_page(mode, vehicle, limit, offset);
}

// Shares the kept page where page() copies it. The vector is const and reference counted, so a
// caller's page stays whole after forget_pages() drops it from the map.
std::shared_ptr<const std::vector<Dto::排行榜基础数据>> SqliteStorage::first_page(int32_t mode, int32_t vehicle) {
  if (auto kept = kept_page(mode, vehicle)) return kept;
  return std::make_shared<const std::vector<Dto::排行榜基础数据>>(read_page(mode, vehicle, kPageSize, 0));
}

std::shared_ptr<const std::vector<Dto::排行榜基础数据>> SqliteStorage::kept_page(int32_t mode, int32_t vehicle) {
  // Autocommit is off inside a transaction. A page read then could show rows that a rollback takes
  // back, so nothing is kept or served from memory.
  if (!sqlite3_get_autocommit(db_.get())) return nullptr;
  // The version is taken before the page is read. If another connection commits between the two,
  // the next call sees a new version and drops the page; the other way round, an old page could
  // pass as current.
  check_other_writers();
  if (const auto it = pages_.find({mode, vehicle}); it != pages_.end()) return it->second;
  auto read = std::make_shared<const std::vector<Dto::排行榜基础数据>>(read_page(mode, vehicle, kPageSize, 0));
  // A full map is emptied as a whole, and the page just read becomes its first entry.
  if (pages_.size() >= kKeptPages) pages_.clear();
  pages_.emplace(std::pair{mode, vehicle}, read);
  return read;
}

std::vector<Dto::排行榜基础数据> SqliteStorage::read_page(int32_t mode, int32_t vehicle, int limit, int offset) {
  // Vehicle 0 asks for all vehicles. The bind numbers differ because page_all has no vehicle
  // parameter.
  Statement& q = vehicle == 0 ? q_->page_all.reset().bind(1, mode).bind(2, limit).bind(3, offset)
                              : q_->page_vehicle.reset().bind(1, mode).bind(2, vehicle).bind(3, limit).bind(4, offset);
  std::vector<Dto::排行榜基础数据> out;
  while (q.step()) read_entry(q, out.emplace_back());
  q.reset();
  return out;
}

std::optional<Dto::排行榜玩家战绩> SqliteStorage::record(int32_t id) {
  Statement& q = q_->get_record.reset().bind(1, id);
  std::optional<Dto::排行榜玩家战绩> out;
  if (q.step()) {
    auto d = std::make_shared<Dto::排行榜详细数据>();
    read_entry(q, *d);
    d->困难等级 = static_cast<int32_t>(q.column_int(7));
    d->困难进度 = static_cast<int32_t>(q.column_int(8));
    d->金钱 = static_cast<int32_t>(q.column_int(9));
    d->游戏版本 = q.column_text(10);
    Dto::排行榜玩家战绩 r;
    r.数据 = std::move(d);
    r.武器列表 = ids_from_json(q.column_text(11));
    r.僚机武器列表 = ids_from_json(q.column_text(12));
    r.被动道具 = passives_from_json(q.column_text(13));
    out = std::move(r);
  }
  q.reset();
  return out;
}

bool SqliteStorage::remove_record(int32_t id) {
  // The id alone does not tell which mode and vehicle the record belongs to, so every kept page
  // goes.
  pages_.clear();
  q_->remove_record.reset().bind(1, id).run();
  // Counts the rows of the DELETE just run: an unknown id gives 0 and so false.
  return sqlite3_changes(db_.get()) > 0;
}

// Counts the entries that come before this one, so it can run after the insert: the record's own
// row fails id < ?5. With score 900, play time 60 and id 12, a row of 900, 60 and id 7 is ahead,
// one of 900 and 70 is not. With 49 ahead the record is 50th and on the page; with 50 it is not.
bool SqliteStorage::on_first_page(int32_t mode, int32_t vehicle, int32_t score, int32_t play_time, int32_t id) {
  Statement& q =
      q_->ahead.reset().bind(1, mode).bind(2, vehicle).bind(3, score).bind(4, play_time).bind(5, id).bind(6, kPageSize);
  const int64_t ahead = q.step() ? q.column_int(0) : kPageSize;
  q.reset();
  return ahead < kPageSize;
}

std::vector<StoredRecord> SqliteStorage::add_records(const std::vector<const Dto::排行榜玩家战绩*>& records,
                                                     int64_t submitted_at) {
  std::vector<StoredRecord> out;
  out.reserve(records.size());
  // The batch is stored whole or not at all: if an insert throws, t is destroyed uncommitted and
  // rolls back.
  Transaction t(db_);
  for (const auto* r : records) {
    StoredRecord& s = out.emplace_back();
    s.id = insert_record(*r, submitted_at);
    const Dto::排行榜详细数据& d = *r->数据;
    // The transaction sees its own inserts, so a record is ranked against the earlier ones of the
    // batch. Later ones may push it down, but its ranked flag stays.
    s.ranked = on_first_page(d.游戏模式, d.载具id, d.分数, d.游戏时间, s.id);
    // A record below its vehicle's first page is below its mode's too: neither changes.
    if (s.ranked) forget_pages(d.游戏模式, d.载具id);
  }
  t.commit();
  return out;
}

int32_t SqliteStorage::add_sponsor(std::string_view name, int32_t amount, std::string_view message) {
  q_->add_sponsor.reset().bind(1, name).bind(2, amount).bind(3, message).run();
  // The connection remembers only its latest insert, so the id must be read before another one
  // runs.
  return static_cast<int32_t>(sqlite3_last_insert_rowid(db_.get()));
}

std::vector<Dto::赞助详细数据> SqliteStorage::sponsors() {
  Statement& q = q_->sponsors.reset();
  std::vector<Dto::赞助详细数据> out;
  while (q.step()) {
    Dto::赞助详细数据& s = out.emplace_back();
    s.id = static_cast<int32_t>(q.column_int(0));
    s.名称 = q.column_text(1);
    s.数值 = static_cast<int32_t>(q.column_int(2));
    s.留言 = q.column_text(3);
  }
  q.reset();
  return out;
}

void SqliteStorage::add_feedback(const FeedbackEntry& e) {
  q_->add_feedback.reset().bind(1, e.kind).bind(2, e.text).bind(3, e.name).bind(4, e.version).bind(5, e.received_at).run();
}

// Newest first, at most limit entries.
std::vector<FeedbackEntry> SqliteStorage::feedback(int limit) {
  Statement& q = q_->feedback.reset().bind(1, limit);
  std::vector<FeedbackEntry> out;
  while (q.step()) {
    FeedbackEntry& e = out.emplace_back();
    e.id = q.column_int(0);
    e.kind = static_cast<int32_t>(q.column_int(1));
    e.text = q.column_text(2);
    e.name = q.column_text(3);
    e.version = q.column_text(4);
    e.received_at = q.column_int(5);
  }
  q.reset();
  return out;
}

int64_t SqliteStorage::add_notice(const Notice& n) {
  q_->add_notice.reset()
      .bind(1, static_cast<int64_t>(n.kind))
      .bind(2, n.title)
      .bind(3, n.text)
      .bind(4, n.seconds)
      .run();
  return sqlite3_last_insert_rowid(db_.get());
}

// Notices come in rising id order, so the last id received serves as the next starting point:
// after 5, the next call begins with 6 or higher. AUTOINCREMENT does not reuse the ids of deleted
// rows.
std::vector<Notice> SqliteStorage::notices_after(int64_t id) {
  Statement& q = q_->notices_after.reset().bind(1, id);
  std::vector<Notice> out;
  while (q.step()) {
    Notice& n = out.emplace_back();
    n.id = q.column_int(0);
    // Every number other than that of dialog reads as panel, so the result is one of the two
    // kinds.
    n.kind = q.column_int(1) == static_cast<int64_t>(NoticeKind::dialog) ? NoticeKind::dialog : NoticeKind::panel;
    n.title = q.column_text(2);
    n.text = q.column_text(3);
    n.seconds = static_cast<int32_t>(q.column_int(4));
  }
  q.reset();
  return out;
}

// An empty table gives 0, and notices_after(0) then returns every notice added later.
int64_t SqliteStorage::last_notice_id() {
  Statement& q = q_->last_notice.reset();
  const int64_t id = q.step() ? q.column_int(0) : 0;
  q.reset();
  return id;
}

}  // namespace server
