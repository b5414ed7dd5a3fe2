// The database layout: created fresh at the current version, and files of an older
// server upgraded in place with their data kept.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "server/sqlite_schema.h"
#include "server/sqlite_storage.h"
#include "server_fixture.h"

namespace server_test {
namespace {

// The file the first released server wrote: layout 1, before the all-vehicles
// index and the notice queue.
const char* const kLayout1 = R"sql(
  CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
  CREATE TABLE records (
    id INTEGER PRIMARY KEY AUTOINCREMENT, mode INTEGER NOT NULL, vehicle INTEGER NOT NULL,
    score INTEGER NOT NULL, play_time INTEGER NOT NULL, name TEXT NOT NULL, platform TEXT NOT NULL,
    version TEXT NOT NULL, difficulty INTEGER NOT NULL, progress INTEGER NOT NULL, money INTEGER NOT NULL,
    weapons TEXT NOT NULL, wingman_weapons TEXT NOT NULL, passives TEXT NOT NULL, submitted_at INTEGER NOT NULL);
  CREATE INDEX records_by_mode_vehicle ON records (mode, vehicle, score DESC, play_time, id);
  CREATE TABLE sponsors (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, amount INTEGER NOT NULL,
                         message TEXT NOT NULL);
  CREATE TABLE feedback (id INTEGER PRIMARY KEY AUTOINCREMENT, kind INTEGER NOT NULL, text TEXT NOT NULL,
                         name TEXT NOT NULL, version TEXT NOT NULL, received_at INTEGER NOT NULL);
  INSERT INTO settings VALUES ('announcement', '老公告');
  INSERT INTO records (mode, vehicle, score, play_time, name, platform, version, difficulty, progress, money,
                       weapons, wingman_weapons, passives, submitted_at)
    VALUES (4, 101, 1234, 600, '老玩家', '安卓', '0.4.0.1', 12, 34, 0, '[1,2]', '[]', '[[10001,3]]', 0);
  INSERT INTO sponsors (name, amount, message) VALUES ('老板', 50, '加油');
  PRAGMA user_version = 1;
)sql";

// Builds a database file straight through the SQLite C API, so the storage class under test has no
// hand in what it later opens. ASSERT_EQ returns from this helper alone, not from the calling
// test.
void write_file(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  // sqlite3_exec runs the whole multi-statement script and stops at the first error. The message
  // stays null on success, hence the guard before it is streamed.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // The message is allocated by SQLite and has to be released with its own function; null is
  // accepted.
  sqlite3_free(error);
  sqlite3_close(db);
}

// Looks in SQLite's own catalogue; a single row is enough, so step() alone gives the answer.
bool has_index(server::SqliteStorage& s, const std::string& name) {
  server::Statement q(s.db(), "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?1");
  q.bind(1, name);
  return q.step();
}

TEST(Schema, FreshFileHasTheCurrentLayoutInWalMode) {
  TempDir dir;
  server::SqliteStorage storage(dir.file("nested/folder/server.db"));
  EXPECT_EQ(server::schema_version(storage.db()), server::kSchemaVersion);
  EXPECT_TRUE(has_index(storage, "records_by_mode"));
  EXPECT_TRUE(has_index(storage, "records_by_mode_vehicle"));
  server::Statement mode(storage.db(), "PRAGMA journal_mode");
  ASSERT_TRUE(mode.step());
  EXPECT_EQ(mode.column_text(0), "wal");
}

// Goes from the file up to the wire: first the upgraded layout, then the old rows as a client
// receives them, then a new record beside them.
TEST(Schema, OlderFileIsUpgradedAndKeepsItsData) {
  TempDir dir;
  const std::string db = dir.file("server.db");
  write_file(db, kLayout1);
  {
    // The block closes this storage before the server opens the same file, so the server starts on
    // a file that is already upgraded.
    server::SqliteStorage storage(db);
    EXPECT_EQ(server::schema_version(storage.db()), server::kSchemaVersion);
    EXPECT_TRUE(has_index(storage, "records_by_mode"));
    // Layout 1 has no notice queue, so the upgrade has to leave an empty one, which reports 0.
    EXPECT_EQ(storage.last_notice_id(), 0);
  }
  RunningServer server(test_settings(db));
  TestClient client(server.port());
  client.send(SocketMsg(2, 1001, Dto::游戏信息{std::string("0.4.0.4")}));
  const auto announcement = client.receive();
  ASSERT_TRUE(announcement);
  ASSERT_NE(Protocol::payload_as<Dto::公告>(announcement->Value), nullptr);
  EXPECT_EQ(Protocol::payload_as<Dto::公告>(announcement->Value)->内容, "老公告");
  // The hello is answered with two messages. The second is read here so that it is not taken for
  // the reply to the page request.
  ASSERT_TRUE(client.receive());

  // The old row belongs to vehicle 101 but is found with vehicle 0, the page across all vehicles
  // in mode 4.
  const auto page = page_of(client.ask(page_request(4, 0)));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->size(), 1u);
  EXPECT_EQ((*page)[0].name, "老玩家");
  Dto::排行榜详细数据 ask;
  ask.id = (*page)[0].id;
  const auto full = client.ask(SocketMsg(2, 1006, ask));
  ASSERT_TRUE(full);
  const auto* record = Protocol::payload_as<Dto::排行榜玩家战绩>(full->Value);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->数据->困难进度, 34);
  // The lists are stored as text: '[1,2]' must come back as two weapons, and '[[10001,3]]' as one
  // passive with a count of 3.
  EXPECT_EQ(record->武器列表, (std::vector<int32_t>{1, 2}));
  ASSERT_EQ(record->被动道具->size(), 1u);
  EXPECT_EQ((*record->被动道具)[0]->道具数量, 3);

  // New records go on after the old ones.
  const auto reply = client.ask(SocketMsg(2, 1005, make_record(4, 101, 20, 0, 0)));
  ASSERT_TRUE(reply);
  const auto* stored = Protocol::payload_as<Dto::排行榜玩家战绩>(reply->Value);
  ASSERT_NE(stored, nullptr);
  // AUTOINCREMENT keeps ids rising, so the new record must get a higher id than the migrated one.
  EXPECT_GT(stored->数据->id, (*page)[0].id);
}

TEST(Schema, ReopeningDoesNotRunStepsTwice) {
  TempDir dir;
  const std::string db = dir.file("server.db");
  { server::SqliteStorage first(db); first.add_sponsor("甲", 1, ""); }
  server::SqliteStorage again(db);
  EXPECT_EQ(again.sponsors().size(), 1u);
}

TEST(Schema, FileOfANewerServerIsRefused) {
  TempDir dir;
  const std::string db = dir.file("server.db");
  // The file holds a version number and no tables, so the refusal rests on the number alone.
  write_file(db, ("PRAGMA user_version = " + std::to_string(server::kSchemaVersion + 1)).c_str());
  EXPECT_THROW(server::SqliteStorage storage(db), server::StorageError);
}

}  // namespace
}  // namespace server_test

namespace server_test {
namespace {

TEST(Schema, TheDurableServerSyncsEveryCommitAndTheDefaultAtCheckpoints) {
  // SQLite's synchronous levels: 1 NORMAL, 2 FULL. The flag reaches the storage
  // through the settings, from the config file or --durable.
  struct Case {
    const char* what;
    // Null leaves the setting untouched, which tests the built-in default.
    const char* value;
    int64_t level;
  };
  for (const Case c : {Case{"default", nullptr, 1}, Case{"durable", "true", 2}, Case{"not durable", "false", 1}}) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    server::ServerSettings settings;
    std::string error;
    if (c.value) {
      ASSERT_TRUE(server::apply_setting(settings, "durable", c.value, error)) << error;
    }
    server::SqliteStorage storage(dir.file("new/folder/server.db"), settings.durable);
    // The synchronous level belongs to the connection and is not saved in the file, so it must be
    // read through the storage's own handle.
    server::Statement q(storage.db(), "PRAGMA synchronous");
    ASSERT_TRUE(q.step());
    EXPECT_EQ(q.column_int(0), c.level);
    server::Statement mode(storage.db(), "PRAGMA journal_mode");
    ASSERT_TRUE(mode.step());
    // The level only has this meaning in WAL mode: NORMAL syncs the log at checkpoints, FULL also
    // after each commit.
    EXPECT_EQ(mode.column_text(0), "wal");
  }
  std::string error;
  server::ServerSettings settings;
  // An unrecognised word is refused rather than read as true or false.
  EXPECT_FALSE(server::apply_setting(settings, "durable", "yes", error));
}

}  // namespace
}  // namespace server_test
