/*
 * Keeps the leaderboard in PostgreSQL: methods run named prepared statements through PgPool's read
 * or write and copy the columns back by position. Statement names, parameter order and column
 * order are agreed only between prepare_statements and the methods, so a change on one side needs
 * the same change on the other. PgPool may call a callback a second time after a lost connection,
 * which is why callbacks that append to a list clear it first. Notices take a second route:
 * add_notice signals kChannel on commit, notices_waiting polls a separate listening connection,
 * and notices_after reads the table.
 */
#include "server/postgres_storage.h"

#include "server/log.h"
#include "server/postgres_schema.h"
#include "server/record_json.h"

namespace server {
namespace Dto = Protocol::Dto;

namespace {

// The add_notice statement notifies this channel and Receiver listens to it; both must use the
// same name, or queued notices raise no signal.
constexpr const char* kChannel = "steelswarm_notices";
// read_entry depends on this order, and get_record appends its further columns from index 7 on.
constexpr const char* kEntryColumns = "id, name, score, play_time, vehicle, platform, mode";

/// PostgreSQL text holds no NUL character; one in a player's text becomes U+FFFD
/// rather than failing the whole request.
std::string pg_text(std::string_view text) {
  // The result can outgrow the reserved size, as each NUL becomes three bytes: a, NUL, b goes in
  // as 3 bytes and comes out as 5.
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    if (ch == '\0') out += "\xEF\xBF\xBD";
    else out += ch;
  }
  return out;
}

// PostgreSQL keeps prepared statements per session, so PgPool calls this for the connections that
// enter its pool; one from connect_alone has none of them and cannot run these names.
void prepare_statements(pqxx::connection& c) {
  const std::string entry = kEntryColumns;
  c.prepare("get_setting", "SELECT value FROM settings WHERE key = $1");
  c.prepare("put_setting",
            "INSERT INTO settings (key, value) VALUES ($1, $2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  const std::string record_columns =
      "mode, vehicle, score, play_time, name, platform, version, difficulty, progress, money, weapons, "
      "wingman_weapons, passives, submitted_at";
  c.prepare("add_record", "INSERT INTO records (" + record_columns +
                              ") VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14) RETURNING id");
  // The entries ahead in the page order, never more than a page of them (the index answers).
  c.prepare("ahead", "SELECT COUNT(*) FROM (SELECT 1 FROM records WHERE mode = $1 AND vehicle = $2 AND score >= $3 "
                     "AND (score > $3 OR play_time < $4 OR (play_time = $4 AND id < $5)) LIMIT $6) AS a");
  // The id is $15 so that the first fourteen parameters stay in RecordValues order, as for
  // add_record.
  c.prepare("import_record", "INSERT INTO records (id, " + record_columns +
                                 ") VALUES ($15, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14)");
  // Best first: score down, then the shorter run, then the older entry.
  c.prepare("page_all", "SELECT " + entry +
                            " FROM records WHERE mode = $1 ORDER BY score DESC, play_time ASC, id ASC LIMIT $2 OFFSET $3");
  // Must sort like page_all and like the comparison in ahead, or the ranked flag from add_records
  // would no longer match the page's order.
  c.prepare("page_vehicle", "SELECT " + entry +
                                " FROM records WHERE mode = $1 AND vehicle = $2 "
                                "ORDER BY score DESC, play_time ASC, id ASC LIMIT $3 OFFSET $4");
  c.prepare("get_record", "SELECT " + entry +
                              ", difficulty, progress, money, version, weapons, wingman_weapons, passives "
                              "FROM records WHERE id = $1");
  c.prepare("remove_record", "DELETE FROM records WHERE id = $1");
  c.prepare("add_sponsor", "INSERT INTO sponsors (name, amount, message) VALUES ($1, $2, $3) RETURNING id");
  c.prepare("import_sponsor", "INSERT INTO sponsors (id, name, amount, message) VALUES ($1, $2, $3, $4)");
  c.prepare("sponsors", "SELECT id, name, amount, message FROM sponsors ORDER BY id");
  c.prepare("add_feedback", "INSERT INTO feedback (kind, text, name, version, received_at) VALUES ($1, $2, $3, $4, $5)");
  c.prepare("import_feedback",
            "INSERT INTO feedback (id, kind, text, name, version, received_at) VALUES ($1, $2, $3, $4, $5, $6)");
  c.prepare("feedback", "SELECT id, kind, text, name, version, received_at FROM feedback ORDER BY id DESC LIMIT $1");
  // The notification goes out when the insert commits, never before.
  c.prepare("add_notice", std::string("WITH n AS (INSERT INTO notices (kind, title, text, seconds, created_at) "
                                      "VALUES ($1, $2, $3, $4, extract(epoch FROM now())::bigint) RETURNING id) "
                                      "SELECT id, pg_notify('") +
                              kChannel + "', id::text) FROM n");
  c.prepare("import_notice", std::string("INSERT INTO notices (id, kind, title, text, seconds, created_at) "
                                         "VALUES ($1, $2, $3, $4, $5, extract(epoch FROM now())::bigint)"));
  c.prepare("notices_after", "SELECT id, kind, title, text, seconds FROM notices WHERE id > $1 ORDER BY id");
  c.prepare("last_notice", "SELECT COALESCE(MAX(id), 0) FROM notices");
  // Settings are left out of the sum, so operator texts alone do not block an import; put_setting
  // overwrites those with the same key.
  c.prepare("held_rows", "SELECT (SELECT count(*) FROM records) + (SELECT count(*) FROM sponsors) + "
                         "(SELECT count(*) FROM feedback) + (SELECT count(*) FROM notices)");
  // The false makes setval's value the next one handed out: with a highest id of 41 the sequence
  // is set to 42 and the next insert gets 42; an empty table starts at 1. Without this, new rows
  // could collide with imported ids.
  for (const std::string table : {"records", "sponsors", "feedback", "notices"})
    c.prepare("restart_" + table, "SELECT setval(pg_get_serial_sequence('" + table + "', 'id'), COALESCE(MAX(id), 0) + 1, "
                                  "false) FROM " + table);
}

void read_entry(const pqxx::row& r, Dto::排行榜基础数据& e) {
  e.id = r[0].as<int32_t>();
  e.name = r[1].as<std::string>();
  e.分数 = r[2].as<int32_t>();
  e.游戏时间 = r[3].as<int32_t>();
  e.载具id = r[4].as<int32_t>();
  e.平台 = r[5].as<std::string>();
  e.游戏模式 = r[6].as<int32_t>();
}

/// The record's column values in the order of the add_record statement.
struct RecordValues {
  // values_of fills these by position, and several neighbours share a type, so two swapped members
  // would still compile and store values in the wrong columns.
  int32_t mode, vehicle, score, play_time;
  std::string name, platform, version;
  int32_t difficulty, progress, money;
  std::string weapons, wingman_weapons, passives;
  int64_t submitted_at;
};

// Turns a record into column values: absent texts become empty strings rather than NULL, and the
// lists become JSON text. A record without 数据 throws StorageError, which inside a write rolls the
// whole transaction back.
RecordValues values_of(const Dto::排行榜玩家战绩& record, int64_t submitted_at) {
  if (!record.数据) throw StorageError("record without its entry");
  const Dto::排行榜详细数据& d = *record.数据;
  return {d.游戏模式,
          d.载具id,
          d.分数,
          d.游戏时间,
          pg_text(d.name.value_or("")),
          pg_text(d.平台.value_or("")),
          pg_text(d.游戏版本.value_or("")),
          d.困难等级,
          d.困难进度,
          d.金钱,
          ids_json(record.武器列表),
          ids_json(record.僚机武器列表),
          passives_json(record.被动道具),
          submitted_at};
}

}  // namespace

/// The connection that LISTENs for queued notices.
struct PostgresStorage::Listener {
  // Called from within get_notifs on the polling thread, not at the moment a notice is queued. It
  // ignores the payload (the notice id), since notices_after reads whatever the table holds past
  // the caller's last id.
  struct Receiver final : pqxx::notification_receiver {
    Receiver(pqxx::connection& c, bool& flag) : pqxx::notification_receiver(c, kChannel), flag_(flag) {}
    void operator()(const std::string&, int) override { flag_ = true; }
    bool& flag_;
  };
  std::unique_ptr<pqxx::connection> connection;
  std::unique_ptr<Receiver> receiver;
  bool notified = false;
  /// The table may hold notices not yet read: set on a notification or a new
  /// connection, cleared once a read of the table has succeeded.
  bool pending = true;

  // The receiver refers to the connection and deregisters from it as it is destroyed, so it must
  // go first.
  void drop() {
    receiver.reset();
    connection.reset();
  }
};

bool is_postgres_url(std::string_view database) {
  return database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0;
}

PostgresStorage::PostgresStorage(const std::string& url, std::size_t pool_size)
    : pool_(url, pool_size, prepare_statements), listener_(std::make_unique<Listener>()) {
  try {
    auto c = pool_.connect_alone();
    upgrade_postgres_schema(*c);
  } catch (const StorageError&) {
    throw;
  } catch (const std::exception& e) {
    throw StorageError("cannot set up the database " + redacted_url(url) + ": " + e.what());
  }
}

PostgresStorage::~PostgresStorage() {
  if (listener_) listener_->drop();
}

// An absent key gives nullopt, while a key stored with an empty text gives an empty string.
std::optional<std::string> PostgresStorage::setting(std::string_view key) {
  std::optional<std::string> out;
  pool_.read([&](pqxx::transaction_base& t) {
    const pqxx::result r = t.exec_prepared("get_setting", std::string(key));
    if (!r.empty()) out = r[0][0].as<std::string>();
  });
  return out;
}

void PostgresStorage::set_setting(std::string_view key, std::string_view value) {
  pool_.write([&](pqxx::transaction_base& t) { t.exec_prepared("put_setting", pg_text(key), pg_text(value)); });
}

int32_t PostgresStorage::add_record(const Dto::排行榜玩家战绩& record, int64_t submitted_at) {
  // Built before the write, so a record without its entry throws before a connection is taken.
  const RecordValues v = values_of(record, submitted_at);
  int32_t id = 0;
  pool_.write([&](pqxx::transaction_base& t) {
    const pqxx::result r =
        t.exec_prepared("add_record", v.mode, v.vehicle, v.score, v.play_time, v.name, v.platform, v.version,
                        v.difficulty, v.progress, v.money, v.weapons, v.wingman_weapons, v.passives, v.submitted_at);
    id = r[0][0].as<int32_t>();
  });
  return id;
}

// Stores a batch in one transaction and tells for each record whether it lands on the first page
// of its mode and vehicle. The result keeps the order of records.
std::vector<StoredRecord> PostgresStorage::add_records(const std::vector<const Dto::排行榜玩家战绩*>& records,
                                                       int64_t submitted_at) {
  std::vector<StoredRecord> out;
  // Submissions that arrived together share one commit; on a failure none is stored.
  pool_.write([&](pqxx::transaction_base& t) {
    out.clear();
    out.reserve(records.size());
    for (const auto* record : records) {
      const RecordValues v = values_of(*record, submitted_at);
      StoredRecord& s = out.emplace_back();
      s.id = t.exec_prepared("add_record", v.mode, v.vehicle, v.score, v.play_time, v.name, v.platform, v.version,
                             v.difficulty, v.progress, v.money, v.weapons, v.wingman_weapons, v.passives,
                             v.submitted_at)[0][0]
                 .as<int32_t>();
      // The count runs inside the transaction, so it sees records of this batch inserted earlier
      // but not those still to come. The record does not count itself, as id < $5 is strict. LIMIT
      // stops the count at kPageSize: with kPageSize - 1 ahead the record takes the last place and
      // is ranked, with kPageSize ahead it is not.
      const int64_t ahead =
          t.exec_prepared("ahead", v.mode, v.vehicle, v.score, v.play_time, s.id, kPageSize)[0][0].as<int64_t>();
      s.ranked = ahead < kPageSize;
    }
  });
  return out;
}

std::vector<Dto::排行榜基础数据> PostgresStorage::page(int32_t mode, int32_t vehicle, int limit, int offset) {
  std::vector<Dto::排行榜基础数据> out;
  pool_.read([&](pqxx::transaction_base& t) {
    out.clear();
    // Vehicle 0 selects the page across all vehicles; any other value filters on it.
    const pqxx::result r = vehicle == 0 ? t.exec_prepared("page_all", mode, limit, offset)
                                        : t.exec_prepared("page_vehicle", mode, vehicle, limit, offset);
    for (const auto& row : r) read_entry(row, out.emplace_back());
  });
  return out;
}

std::optional<Dto::排行榜玩家战绩> PostgresStorage::record(int32_t id) {
  std::optional<Dto::排行榜玩家战绩> out;
  pool_.read([&](pqxx::transaction_base& t) {
    const pqxx::result r = t.exec_prepared("get_record", id);
    if (r.empty()) return;
    const pqxx::row row = r[0];
    auto d = std::make_shared<Dto::排行榜详细数据>();
    read_entry(row, *d);
    // Columns 0 to 6 went through read_entry; 7 to 13 are the extra ones of get_record, in its
    // order.
    d->困难等级 = row[7].as<int32_t>();
    d->困难进度 = row[8].as<int32_t>();
    d->金钱 = row[9].as<int32_t>();
    d->游戏版本 = row[10].as<std::string>();
    Dto::排行榜玩家战绩 rec;
    rec.数据 = std::move(d);
    rec.武器列表 = ids_from_json(row[11].as<std::string>());
    rec.僚机武器列表 = ids_from_json(row[12].as<std::string>());
    rec.被动道具 = passives_from_json(row[13].as<std::string>());
    out = std::move(rec);
  });
  return out;
}

bool PostgresStorage::remove_record(int32_t id) {
  bool removed = false;
  pool_.write([&](pqxx::transaction_base& t) { removed = t.exec_prepared("remove_record", id).affected_rows() > 0; });
  return removed;
}

int32_t PostgresStorage::add_sponsor(std::string_view name, int32_t amount, std::string_view message) {
  int32_t id = 0;
  pool_.write([&](pqxx::transaction_base& t) {
    id = t.exec_prepared("add_sponsor", pg_text(name), amount, pg_text(message))[0][0].as<int32_t>();
  });
  return id;
}

std::vector<Dto::赞助详细数据> PostgresStorage::sponsors() {
  std::vector<Dto::赞助详细数据> out;
  pool_.read([&](pqxx::transaction_base& t) {
    out.clear();
    for (const auto& row : t.exec_prepared("sponsors")) {
      Dto::赞助详细数据& s = out.emplace_back();
      s.id = row[0].as<int32_t>();
      s.名称 = row[1].as<std::string>();
      s.数值 = row[2].as<int32_t>();
      s.留言 = row[3].as<std::string>();
    }
  });
  return out;
}

void PostgresStorage::add_feedback(const FeedbackEntry& e) {
  pool_.write([&](pqxx::transaction_base& t) {
    t.exec_prepared("add_feedback", e.kind, pg_text(e.text), pg_text(e.name), pg_text(e.version), e.received_at);
  });
}

std::vector<FeedbackEntry> PostgresStorage::feedback(int limit) {
  std::vector<FeedbackEntry> out;
  pool_.read([&](pqxx::transaction_base& t) {
    out.clear();
    for (const auto& row : t.exec_prepared("feedback", limit)) {
      FeedbackEntry& e = out.emplace_back();
      e.id = row[0].as<int64_t>();
      e.kind = row[1].as<int32_t>();
      e.text = row[2].as<std::string>();
      e.name = row[3].as<std::string>();
      e.version = row[4].as<std::string>();
      e.received_at = row[5].as<int64_t>();
    }
  });
  return out;
}

int64_t PostgresStorage::add_notice(const Notice& n) {
  int64_t id = 0;
  pool_.write([&](pqxx::transaction_base& t) {
    // Column 0 is the id; column 1 is the empty result of pg_notify, selected only for its effect.
    id = t.exec_prepared("add_notice", static_cast<int32_t>(n.kind), pg_text(n.title), pg_text(n.text), n.seconds)[0][0]
             .as<int64_t>();
  });
  return id;
}

// All or nothing: the check, the inserts and the sequence restarts share one transaction, and an
// exception from any of them rolls it back. Rows keep their ids, which is why the target tables
// must be empty.
void PostgresStorage::import_snapshot(const Snapshot& snap) {
  pool_.write([&](pqxx::transaction_base& t) {
    const pqxx::result held = t.exec_prepared("held_rows");
    if (held[0][0].as<int64_t>() > 0)
      throw StorageError("the database already holds a leaderboard (entries, sponsors, feedback or notices)");
    for (const auto& [key, value] : snap.settings) t.exec_prepared("put_setting", pg_text(key), pg_text(value));
    for (const auto& r : snap.records) {
      const RecordValues v = values_of(r.record, r.submitted_at);
      t.exec_prepared("import_record", v.mode, v.vehicle, v.score, v.play_time, v.name, v.platform, v.version,
                      v.difficulty, v.progress, v.money, v.weapons, v.wingman_weapons, v.passives, v.submitted_at, r.id);
    }
    for (const auto& s : snap.sponsors)
      t.exec_prepared("import_sponsor", s.id, pg_text(s.名称.value_or("")), s.数值, pg_text(s.留言.value_or("")));
    for (const auto& e : snap.feedback)
      t.exec_prepared("import_feedback", e.id, e.kind, pg_text(e.text), pg_text(e.name), pg_text(e.version),
                      e.received_at);
    for (const auto& n : snap.notices)
      t.exec_prepared("import_notice", n.id, static_cast<int32_t>(n.kind), pg_text(n.title), pg_text(n.text),
                      n.seconds);
    // New rows are numbered after the moved ones.
    for (const char* table : {"records", "sponsors", "feedback", "notices"})
      t.exec_prepared(std::string("restart_") + table);
  });
}

// Tells the caller whether to read the table with notices_after. A new listening connection gives
// true without a notification, because notices queued before its LISTEN sent it none; losing the
// connection during a poll gives true too, as signals may have been lost with it.
bool PostgresStorage::notices_waiting() {
  // While the database is away, the poll keeps quiet; the pool has logged the outage.
  if (!pool_.available()) return false;
  if (listener_->pending) return true;
  Listener& l = *listener_;
  if (l.connection && !l.connection->is_open()) l.drop();
  if (!l.connection) {
    try {
      l.connection = pool_.connect_alone();
      l.receiver = std::make_unique<Listener::Receiver>(*l.connection, l.notified);
      // The receiver's LISTEN is issued now; whatever was queued while no one
      // listened is in the table.
      l.connection->get_notifs();
    } catch (const std::exception&) {
      // The pool has logged the outage; the next poll tries again and catches up.
      l.drop();
      return false;
    }
    return true;
  }
  try {
    // Handles what has already arrived without waiting for more; Receiver sets notified if a
    // notice was among it.
    l.connection->get_notifs();
  } catch (const std::exception&) {
    l.drop();
    return true;
  }
  if (!l.notified) return false;
  l.notified = false;
  return true;
}

// Strictly after id and oldest first, so a caller can pass the id of the last notice it has
// handled.
std::vector<Notice> PostgresStorage::notices_after(int64_t id) {
  std::vector<Notice> out;
  pool_.read([&](pqxx::transaction_base& t) {
    out.clear();
    for (const auto& row : t.exec_prepared("notices_after", id)) {
      Notice& n = out.emplace_back();
      n.id = row[0].as<int64_t>();
      // A stored kind other than dialog is read as panel, so an unknown number does not become an
      // invalid enum value.
      n.kind = row[1].as<int64_t>() == static_cast<int64_t>(NoticeKind::dialog) ? NoticeKind::dialog : NoticeKind::panel;
      n.title = row[2].as<std::string>();
      n.text = row[3].as<std::string>();
      n.seconds = row[4].as<int32_t>();
    }
  });
  listener_->pending = false;
  return out;
}

// Gives 0 when there are no notices; passing the result to notices_after leaves out what was
// queued earlier.
int64_t PostgresStorage::last_notice_id() {
  int64_t id = 0;
  pool_.read([&](pqxx::transaction_base& t) { id = t.exec_prepared("last_notice")[0][0].as<int64_t>(); });
  return id;
}

}  // namespace server
