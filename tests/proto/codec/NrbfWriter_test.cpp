// The writer's bytes are exactly what a standard .NET writer emits for the same graph.
#include "proto/codec/NrbfWriter.h"

#include <gtest/gtest.h>

#include "NrbfSamples.h"

namespace {

using namespace Protocol;
using namespace Protocol::Dto;
using nrbf_samples::B;
using nrbf_samples::Bytes;

// Builds records in memory, writes them with Nrbf::write and compares the entire output with a
// stream spelled out by hand, so object ids, order and record forms are fixed along with the
// values. In the expected streams the root is object 1, the library 2, and further objects count
// up from 3 as they are met. plain_entry saves the page test from setting each field of its plain
// entries.
std::shared_ptr<排行榜基础数据> plain_entry(int32_t id, String name, int32_t score, int32_t time, int32_t vehicle,
                                      String platform, int32_t mode) {
  auto e = std::make_shared<排行榜基础数据>();
  e->id = id;
  e->name = std::move(name);
  e->分数 = score;
  e->游戏时间 = time;
  e->载具id = vehicle;
  e->平台 = std::move(platform);
  e->游戏模式 = mode;
  return e;
}

TEST(NrbfWriter, GameInfo) {
  EXPECT_EQ(Nrbf::write(游戏信息{"1.0.3"}), nrbf_samples::game_info());
}

// The four members get ids 3 to 6 when the root is written. The strings of object 3 are written in
// place as 7 to 9, and the two items, met in the array, become 10 and 11.
TEST(NrbfWriter, PlayerRecordWritesReferencedObjectsAfterTheirReferrer) {
  排行榜玩家战绩 r;
  r.数据 = std::make_shared<排行榜详细数据>();
  r.数据->困难等级 = 7;
  r.数据->困难进度 = 42;
  r.数据->金钱 = 25000;
  r.数据->游戏版本 = "1.2";
  r.数据->name = "阿尔法";
  r.数据->分数 = 744;
  r.数据->游戏时间 = 3725;
  r.数据->载具id = 401;
  r.数据->平台 = "PC";
  r.数据->游戏模式 = 4;
  r.武器列表 = std::vector<int32_t>{101, 202};
  r.僚机武器列表 = std::vector<int32_t>{};
  r.被动道具 = std::vector{std::make_shared<排行榜数据_被动道具>(10001, 2), std::make_shared<排行榜数据_被动道具>(10002, 1)};
  EXPECT_EQ(Nrbf::write(r), nrbf_samples::player_record());
}

TEST(NrbfWriter, PageWithNullRunsAndADerivedEntry) {
  auto detailed = std::make_shared<排行榜详细数据>();
  detailed->困难等级 = 8;
  detailed->困难进度 = 5;
  detailed->金钱 = 100;
  detailed->id = 12;
  detailed->name = "乙";
  detailed->分数 = 805;
  detailed->游戏时间 = 61;
  detailed->载具id = 402;
  detailed->游戏模式 = 4;
  RecordArray<排行榜基础数据> page{plain_entry(11, "甲", 900, 60, 401, "PC", 4), nullptr, detailed, nullptr, nullptr,
                                  nullptr, plain_entry(13, std::nullopt, 700, 62, 0, "安卓", 1)};
  // Growing from 7 to 307 slots adds 300 null pointers, enough to need the long run form.
  page.resize(307);
  EXPECT_EQ(Nrbf::write(page), nrbf_samples::leaderboard_page());
}

TEST(NrbfWriter, NullRunLengthsUseTheShortestForm) {
  struct Case {
    int nulls;
    Bytes run;
  };
  // One null has its own record, 2 to 255 use a run with a one-byte count, and 256 is the first
  // length that needs the four-byte count.
  const Case cases[] = {
      {1, B{}.null()},
      {2, B{}.raw({0x0D, 2})},
      {255, B{}.raw({0x0D, 255})},
      {256, B{}.u8(0x0E).i32(256)},
  };
  for (const Case& c : cases) {
    RecordArray<公告> a(static_cast<std::size_t>(c.nulls));
    const Bytes want = B{}.header().library().record_array(1, c.nulls, "Protocol.Dto.公告").bytes(c.run).end();
    EXPECT_EQ(Nrbf::write(a), want) << c.nulls << " nulls";
  }
}

// Sharing goes by object: the third slot repeats reference 3, while the other record gets id 4 and
// borrows the member list of object 3.
TEST(NrbfWriter, SharedRecordIsWrittenOnceAndReferredToTwice) {
  auto one = std::make_shared<赞助详细数据>();
  one->id = 1;
  auto two = std::make_shared<赞助详细数据>();
  two->id = 2;
  const RecordArray<赞助详细数据> list{one, two, one};
  auto sponsor = [](B& b) -> B& {
    b.u8(0x05).i32(3).lps("Protocol.Dto.赞助详细数据").i32(4).lps("id").lps("名称").lps("数值").lps("留言");
    return b.raw({0, 1, 0, 1, 8, 8}).i32(2);
  };
  B want;
  want.header().library().record_array(1, 3, "Protocol.Dto.赞助详细数据").ref(3).ref(4).ref(3);
  sponsor(want).i32(1).null().i32(0).null();
  want.class_with_id(4, 3).i32(2).null().i32(0).null().end();
  // The conversion is spelled out because comparing vectors does not convert a B by itself.
  EXPECT_EQ(Nrbf::write(list), Bytes(want));
}

TEST(NrbfWriter, DateTimeCarriesTicksAndKind) {
  EXPECT_EQ(Nrbf::write(动态数据{DateTime{nrbf_samples::sample_ticks, DateTimeKind::Local}}), nrbf_samples::activity());
  // Utc is 1 in the top two bits, above 5 ticks.
  const Bytes utc = B{}.header().library().动态数据_class(1).i64(int64_t{5} | int64_t{1} << 62).end();
  EXPECT_EQ(Nrbf::write(动态数据{DateTime{5, DateTimeKind::Utc}}), utc);
}

TEST(NrbfWriter, BareStringAndIntArrayNeedNoLibrary) {
  EXPECT_EQ(Nrbf::write(std::string("未上榜")), nrbf_samples::bare_string());
  EXPECT_EQ(Nrbf::write(std::vector<int32_t>{7, -1, 0x7FFFFFFF}), nrbf_samples::bare_ints());
}

TEST(NrbfWriter, LongStringsUseAMultiByteLengthAndBadUtf8IsReplaced) {
  const std::string long_text(300, 'x');
  // 300 is 0x12C: its low seven bits 0x2C with the continuation bit give 0xAC, and 300 >> 7 leaves
  // 0x02.
  const Bytes want = B{}.header().library().游戏信息_class(1).u8(0x06).i32(3).raw({0xAC, 0x02}).bytes(Bytes(300, 'x')).end();
  EXPECT_EQ(Nrbf::write(游戏信息{long_text}), want);
  // The bad byte grows to three, so the length prefix must count the replaced text, 4 bytes and
  // not 2.
  EXPECT_EQ(Nrbf::write(游戏信息{std::string("a\xFF")}),
            Bytes(B{}.header().library().游戏信息_class(1).str(3, "a\xEF\xBF\xBD").end()));
}

}  // namespace
