// Reading what a standard writer emits, round trips of every record, and refusing
// everything else without building anything.
#include "proto/codec/NrbfReader.h"

#include <gtest/gtest.h>

#include "NrbfSamples.h"
#include "proto/codec/NrbfWriter.h"

namespace {

using namespace Protocol;
using namespace Protocol::Dto;
using nrbf_samples::B;
using nrbf_samples::Bytes;

// Tests the reader from two sides: streams built by hand whose field values are known, and values
// sent through Nrbf::write and back. read_as is the shared entry: it reads the bytes and takes the
// wanted kind out of the result, and on failure it records the error and returns an empty T. Tests
// therefore check sizes and optional fields with ASSERT before they index or dereference. For
// round trips, expect_same and the expect_value overloads call each other to walk down through
// records, references and arrays.
template <class T>
T read_as(const Bytes& bytes) {
  auto r = Nrbf::read(bytes);
  EXPECT_TRUE(r) << r.error;
  // ASSERT macros return without a value and so cannot be used in a function that returns T.
  if (!r) return T{};
  const T* v = std::get_if<T>(&*r.value);
  EXPECT_NE(v, nullptr) << "payload of another kind";
  return v ? *v : T{};
}

TEST(NrbfReader, GameInfo) { EXPECT_EQ(read_as<游戏信息>(nrbf_samples::game_info()).游戏版本, "1.0.3"); }

// The details, both weapon lists and the item array are references to objects that come later in
// the stream, so this also covers forward references.
TEST(NrbfReader, PlayerRecordWithClassWithId) {
  const auto r = read_as<排行榜玩家战绩>(nrbf_samples::player_record());
  ASSERT_TRUE(r.数据);
  EXPECT_EQ(r.数据->困难等级, 7);
  EXPECT_EQ(r.数据->困难进度, 42);
  EXPECT_EQ(r.数据->金钱, 25000);
  EXPECT_EQ(r.数据->游戏版本, "1.2");
  EXPECT_EQ(r.数据->name, "阿尔法");
  EXPECT_EQ(r.数据->分数, 744);
  EXPECT_EQ(r.数据->游戏时间, 3725);
  EXPECT_EQ(r.数据->载具id, 401);
  EXPECT_EQ(r.数据->平台, "PC");
  EXPECT_EQ(r.数据->游戏模式, 4);
  EXPECT_EQ(r.武器列表, (std::vector<int32_t>{101, 202}));
  // The list was written with length 0, so it must be present and empty, not null.
  ASSERT_TRUE(r.僚机武器列表);
  EXPECT_TRUE(r.僚机武器列表->empty());
  ASSERT_TRUE(r.被动道具);
  ASSERT_EQ(r.被动道具->size(), 2u);
  // The second item has no member list of its own; it is read with the one given by object 10.
  EXPECT_EQ((*r.被动道具)[1]->道具id, 10002);
  EXPECT_EQ((*r.被动道具)[1]->道具数量, 1);
}

// The slots add up as 1 entry, 1 null, 1 entry, 3 nulls, 1 entry and 300 nulls, 307 in all.
TEST(NrbfReader, PageWithNullRunsAndADerivedEntry) {
  const auto page = read_as<RecordArray<排行榜基础数据>>(nrbf_samples::leaderboard_page());
  ASSERT_EQ(page.size(), 307u);
  // Takes in both ends of each null run: slots 3 to 5 come from the short form, 7 to 306 from the
  // long one.
  for (std::size_t i : {1u, 3u, 4u, 5u, 7u, 306u}) EXPECT_FALSE(page[i]) << i;
  EXPECT_EQ(page[0]->name, "甲");
  // The array is declared with the base class, so only a dynamic cast shows that the derived
  // record was built and not cut down to its base.
  const auto* detailed = dynamic_cast<const 排行榜详细数据*>(page[2].get());
  ASSERT_NE(detailed, nullptr);
  EXPECT_EQ(detailed->困难等级, 8);
  EXPECT_FALSE(detailed->游戏版本);
  EXPECT_EQ(detailed->name, "乙");
  EXPECT_FALSE(detailed->平台);
  // This entry names object 3 for its members, so it must be a plain entry although a detailed one
  // was described in between.
  EXPECT_EQ(dynamic_cast<const 排行榜详细数据*>(page[6].get()), nullptr);
  EXPECT_EQ(page[6]->id, 13);
  EXPECT_FALSE(page[6]->name);
  EXPECT_EQ(page[6]->平台, "安卓");
}

TEST(NrbfReader, RepeatedStringsAndRecordsWrittenAsReferences) {
  // An interned string written once and referred to again, one entry listed twice,
  // ids with gaps and a root that is not object 1.
  const Bytes bytes = B{}
                          .header(4)
                          .library(9)
                          .u8(0x07).i32(4).u8(0).i32(1).i32(2).u8(4).lps("Protocol.Dto.赞助详细数据").i32(9)
                          .ref(20).ref(20)
                          .u8(0x05).i32(20).lps("Protocol.Dto.赞助详细数据").i32(4)
                          .lps("id").lps("名称").lps("数值").lps("留言").raw({0, 1, 0, 1, 8, 8}).i32(9)
                          .i32(1).str(31, "同").i32(50).ref(31)
                          .end();
  // Both slots refer to object 20 before it appears, so they are filled from a record met later.
  // The string 31 is the opposite case, a reference back to something already read.
  const auto list = read_as<RecordArray<赞助详细数据>>(bytes);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], list[1]) << "one object, shared";
  EXPECT_EQ(list[0]->名称, "同");
  EXPECT_EQ(list[0]->留言, "同");
}

TEST(NrbfReader, FeedbackWithTheSameStringTwice) {
  const Bytes bytes = B{}.header().library().反馈数据_class(1).i32(2).str(3, "好").ref(3).null().end();
  const auto f = read_as<反馈数据>(bytes);
  EXPECT_EQ(f.类型, 2);
  EXPECT_EQ(f.内容, "好");
  EXPECT_EQ(f.名称, "好");
  EXPECT_FALSE(f.游戏版本);
}

// The weapon list, the item array and its single item stand directly where a reference would
// otherwise be, and the absent members are plain nulls.
TEST(NrbfReader, ObjectsWrittenInPlace) {
  const Bytes bytes = B{}
                          .header()
                          .library()
                          .战绩_class(1)
                          .null()
                          .ints(3, {5})
                          .null()
                          .record_array(4, 1, "Protocol.Dto.排行榜数据_被动道具")
                          .被动道具_class(5).i32(10003).i32(9)
                          .end();
  const auto r = read_as<排行榜玩家战绩>(bytes);
  EXPECT_FALSE(r.数据);
  EXPECT_EQ(r.武器列表, std::vector<int32_t>{5});
  EXPECT_FALSE(r.僚机武器列表);
  ASSERT_TRUE(r.被动道具);
  EXPECT_EQ((*r.被动道具)[0]->道具数量, 9);
}

TEST(NrbfReader, DateTimeKinds) {
  struct Case {
    uint64_t kind_bits;
    DateTimeKind kind;
  };
  // The kind is held in the top two bits and the ticks in the 62 below. Bits of 3 must also be
  // read as Local.
  for (const Case& c : {Case{0, DateTimeKind::Unspecified}, Case{1, DateTimeKind::Utc}, Case{2, DateTimeKind::Local},
                        Case{3, DateTimeKind::Local}}) {
    // The shift is done unsigned because kinds 2 and 3 reach the sign bit; the cast then keeps the
    // same bits.
    const Bytes bytes = B{}.header().library().动态数据_class(1).i64(static_cast<int64_t>(c.kind_bits << 62 | 77)).end();
    const auto d = read_as<动态数据>(bytes);
    EXPECT_EQ(d.time, (DateTime{77, c.kind})) << c.kind_bits;
  }
}

TEST(NrbfReader, BareStringAndIntArray) {
  EXPECT_EQ(read_as<std::string>(nrbf_samples::bare_string()), "未上榜");
  // -1 and the largest int32 show that all four bytes and the sign are kept.
  EXPECT_EQ(read_as<std::vector<int32_t>>(nrbf_samples::bare_ints()), (std::vector<int32_t>{7, -1, 0x7FFFFFFF}));
}

TEST(NrbfReader, BadUtf8IsReadAsReplacementCharacters) {
  // The literals are split because a hex escape takes in as many hex digits as follow, and b and c
  // are hex digits. C0 AF becomes two replacement characters, ED A0 80 three, and the cut-off F0
  // 9F a single one.
  const Bytes bytes = B{}.header().library().游戏信息_class(1).str(3, "a\xC0\xAF" "b\xED\xA0\x80" "c\xF0\x9F").end();
  EXPECT_EQ(read_as<游戏信息>(bytes).游戏版本, "a\xEF\xBF\xBD\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "c\xEF\xBF\xBD");
}

// ---- round trips ----

template <class T>
void expect_same(const T& a, const T& b, const std::string& where);

void expect_value(int32_t a, int32_t b, const std::string& w) { EXPECT_EQ(a, b) << w; }
void expect_value(const DateTime& a, const DateTime& b, const std::string& w) { EXPECT_EQ(a, b) << w; }
void expect_value(const String& a, const String& b, const std::string& w) { EXPECT_EQ(a, b) << w; }
void expect_value(const Int32Array& a, const Int32Array& b, const std::string& w) { EXPECT_EQ(a, b) << w; }
// Both must be null or both set. The ASSERT leaves only this function, so the remaining fields are
// still compared.
template <class R>
void expect_value(const Ref<R>& a, const Ref<R>& b, const std::string& w) {
  ASSERT_EQ(!a, !b) << w;
  if (a) expect_same(*a, *b, w);
}
// A null array and an empty one count as different. Sizes are matched before the loop, which
// indexes both arrays by the length of the first.
template <class R>
void expect_value(const Array<R>& a, const Array<R>& b, const std::string& w) {
  ASSERT_EQ(a.has_value(), b.has_value()) << w;
  if (!a) return;
  ASSERT_EQ(a->size(), b->size()) << w;
  for (std::size_t i = 0; i < a->size(); ++i) expect_value((*a)[i], (*b)[i], w + "[" + std::to_string(i) + "]");
}

// For polymorphic records typeid gives the class of the actual object, so a derived record that
// came back as its base is noticed. The path in where grows with each level, so a failure names
// the exact field or element.
template <class T>
void expect_same(const T& a, const T& b, const std::string& where) {
  EXPECT_EQ(typeid(a), typeid(b)) << where;
  for_each_field<T>([&](const auto& f) { expect_value(a.*(f.member), b.*(f.member), where + "." + std::string(f.name)); });
}

template <class T>
void round_trip(const T& original) {
  const Bytes bytes = Nrbf::write(original);
  const T back = read_as<T>(bytes);
  expect_same(original, back, std::string(Schema<T>::name));
  // Writing the result again must give the same bytes, which also covers what the field comparison
  // does not look at, such as shared objects and the order of writing.
  EXPECT_EQ(Nrbf::write(back), bytes);
}

// The values lean on edges: a missing string beside an empty one, negative numbers, the largest
// int32, the last valid tick, and an array that begins with a null.
TEST(NrbfReader, EveryRecordRoundTrips) {
  round_trip(游戏信息{"2.0"});
  round_trip(服务器返回信息{5, "标题", std::nullopt});
  round_trip(公告{"今天维护"});
  round_trip(反馈数据{3, "卡顿", "玩家", "1.0"});
  round_trip(动态数据{DateTime{DateTime::MaxTicks, DateTimeKind::Local}});
  round_trip(排行榜数据_被动道具(10001, -4));
  排行榜基础数据 base;
  base.id = -1;
  base.name = "";
  base.游戏时间 = 0x7FFFFFFF;
  round_trip(base);
  排行榜详细数据 detail;
  detail.载具id = 401;
  detail.游戏模式 = 4;
  detail.游戏版本 = "1.0";
  round_trip(detail);
  赞助基础数据 s;
  s.名称 = "某人";
  s.数值 = 50;
  round_trip(s);
  赞助详细数据 sd;
  sd.留言 = "加油";
  round_trip(sd);
  排行榜玩家战绩 r;
  r.数据 = std::make_shared<排行榜详细数据>(detail);
  r.被动道具 = std::vector<std::shared_ptr<排行榜数据_被动道具>>{nullptr, std::make_shared<排行榜数据_被动道具>(1, 2)};
  r.武器列表 = std::vector<int32_t>{1, 2, 3};
  round_trip(r);
}

TEST(NrbfReader, EmptyArraysStayEmptyNotNull) {
  排行榜玩家战绩 r;
  // emplace makes the optional hold an empty list; left alone it would be null, as 数据 is here.
  r.武器列表.emplace();
  r.僚机武器列表.emplace();
  r.被动道具.emplace();
  const auto back = read_as<排行榜玩家战绩>(Nrbf::write(r));
  ASSERT_TRUE(back.武器列表 && back.僚机武器列表 && back.被动道具);
  EXPECT_TRUE(back.武器列表->empty() && back.僚机武器列表->empty() && back.被动道具->empty());
  EXPECT_FALSE(back.数据);
}

TEST(NrbfReader, ArraysOfEveryRecordClassRoundTrip) {
  auto sponsor = std::make_shared<赞助详细数据>();
  sponsor->名称 = "甲";
  const auto list = read_as<RecordArray<赞助详细数据>>(Nrbf::write(RecordArray<赞助详细数据>{sponsor, nullptr, sponsor}));
  ASSERT_EQ(list.size(), 3u);
  // Compares pointers: the record listed twice must come back as one object, not as two equal
  // copies.
  EXPECT_EQ(list[0], list[2]);
  EXPECT_EQ(list[0]->名称, "甲");
  EXPECT_FALSE(list[1]);
  // With no elements to go by, the kind of array has to come from the class name in the array
  // record.
  EXPECT_TRUE(read_as<RecordArray<动态数据>>(Nrbf::write(RecordArray<动态数据>{})).empty());
}

}  // namespace
