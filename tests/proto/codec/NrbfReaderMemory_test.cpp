// The records a payload is read into share one block of memory, and the reader keeps
// its tables from one read to the next on each thread: a record kept from a page must
// stay whole after the page and the tables have moved on, on any thread.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "PayloadEquality.h"
#include "proto/codec/NrbfReader.h"
#include "proto/testdata/GoldenPayloads.h"

namespace {

using namespace Protocol;
using namespace Protocol::Dto;

const golden::Sample& sample(std::string_view name) {
  for (const auto& s : golden::samples())
    if (s.name == name) return s;
  ADD_FAILURE() << "no sample " << name;
  return golden::samples().front();
}

TEST(NrbfReaderMemory, RecordsKeptFromAPayloadOutliveItAndTheReadsAfterIt) {
  std::shared_ptr<排行榜基础数据> entry;
  std::shared_ptr<排行榜数据_被动道具> item;
  std::shared_ptr<排行榜详细数据> details;
  {
    auto page = Nrbf::read(sample("page_100").bytes);
    ASSERT_TRUE(page) << page.error;
    entry = std::get<RecordArray<排行榜基础数据>>(*page.value).at(42);
    auto record = Nrbf::read(sample("record_full").bytes);
    ASSERT_TRUE(record) << record.error;
    const auto& full = std::get<排行榜玩家战绩>(*record.value);
    item = full.被动道具->at(5);
    details = full.数据;
  }
  // Every other sample through the same tables, the kept records' memory untouched.
  for (const auto& s : golden::samples()) ASSERT_TRUE(Nrbf::read(s.bytes)) << s.name;

  const auto page = golden::page_100_value();
  const auto& want = *std::get<RecordArray<排行榜基础数据>>(page).at(42);
  EXPECT_EQ(entry->id, want.id);
  EXPECT_EQ(entry->name, want.name);
  EXPECT_EQ(entry->分数, want.分数);
  EXPECT_EQ(entry->平台, want.平台);
  ASSERT_EQ(entry.use_count(), 1) << "the page let go of it";
  const auto record = golden::record_full_value();
  const auto& full = std::get<排行榜玩家战绩>(record);
  EXPECT_EQ(item->道具id, full.被动道具->at(5)->道具id);
  EXPECT_EQ(item->道具数量, full.被动道具->at(5)->道具数量);
  EXPECT_EQ(details->游戏版本, full.数据->游戏版本);
  EXPECT_EQ(details->name, full.数据->name);
}

TEST(NrbfReaderMemory, ASharedRecordIsOneObjectWhereverItIsHeld) {
  const auto read = Nrbf::read(sample("page_shared_adjacent").bytes);
  ASSERT_TRUE(read) << read.error;
  const auto& page = std::get<RecordArray<排行榜基础数据>>(*read.value);
  ASSERT_EQ(page.size(), 6u);
  for (std::size_t i : {1u, 3u, 5u}) EXPECT_EQ(page[i], page[0]) << i;
  EXPECT_NE(page[2], page[0]);
  page[0]->分数 = 7;  // a change through one place shows in all
  EXPECT_EQ(page[5]->分数, 7);
}

TEST(NrbfReaderMemory, ThreadsReadAtOnceEachWithItsOwnTables) {
  std::vector<std::thread> readers;
  std::vector<std::string> failures(4);
  for (std::size_t t = 0; t < failures.size(); ++t)
    readers.emplace_back([t, &failures] {
      const auto& all = golden::samples();
      for (int round = 0; round < 50 && failures[t].empty(); ++round)
        for (std::size_t k = 0; k < all.size(); ++k) {
          const auto& s = all[(k + 7 * t) % all.size()];
          const auto got = Nrbf::read(s.bytes);
          payload_equality::Differ d;
          if (!got) failures[t] = std::string(s.name) + ": " + got.error;
          else if (!d.same(s.value(), *got.value)) failures[t] = std::string(s.name) + ": " + d.where;
          if (!failures[t].empty()) break;
        }
    });
  for (auto& r : readers) r.join();
  for (const auto& f : failures) EXPECT_EQ(f, "");
}

}  // namespace
