// Payloads the reader must refuse: each gives an error message and no object.
#include <gtest/gtest.h>

#include "HostileShapes.h"
#include "NrbfSamples.h"
#include "proto/codec/NrbfFormat.h"
#include "proto/records/Dto.h"
#include "proto/codec/NrbfReader.h"

namespace {

using namespace Protocol;
using nrbf_samples::B;
using nrbf_samples::Bytes;

// Builds payload streams with the B builder, or takes good ones and damages them, then feeds each
// to Nrbf::read and looks at the result and its error text. Format faults come first, as a table;
// further tests cover deep nesting, small streams that expand through sharing, cuts at each length
// and overwritten bytes. The second argument of read is a body limit, which tightens the allowance
// for decoded size. Some payloads here must be read successfully, which shows that the limits and
// checks do not refuse good input too.
struct Case {
  // Names the case in failure messages; the cases share one loop, so a failure could not be placed
  // without it.
  const char* what;
  Bytes bytes;
  const char* error;  // part of the expected message
};

// Works on its own copy, so the sample stays whole. n must not exceed the size, because the
// unsigned subtraction would wrap to a huge length. With n = 1 on a finished stream only the
// closing 0x0B record is lost.
Bytes without_last(Bytes b, std::size_t n) {
  b.resize(b.size() - n);
  return b;
}

// The root is object 1 and the library has id 2, the id that the class builders write as their
// library. Cases about a wrong or missing library therefore start from B{}.header() instead. The
// return by value copies the builder before the temporary behind the chained references is
// destroyed.
B info_header() { return B{}.header().library(); }

// The phrase matters as much as the refusal: a stream turned away for some other reason than the
// one named in its case fails the test.
TEST(NrbfReaderRejects, HostileAndBrokenStreams) {
  // Several cases sit right at a boundary. A null run of 4 overruns an array of 3. The length
  // prefix FF FF FF FF 07 decodes to 2^31-1, a valid length that the input cannot fill, while a
  // last byte of 0F gives 2^32-1, which is out of range. The date-time case holds the first tick
  // value after the end of the year 9999.
  const Case cases[] = {
      {"empty input", {}, "truncated"},
      {"header only", B{}.header(), "truncated"},
      {"cut in the middle", without_last(nrbf_samples::player_record(), 40), "truncated"},
      {"no message end", without_last(nrbf_samples::game_info(), 1), "truncated"},
      {"bytes after the end", B{}.bytes(nrbf_samples::game_info()).u8(0), "after the end"},
      {"no stream header", B{}.library().end(), "stream header"},
      {"other version", B{}.u8(0).i32(1).i32(-1).i32(2).i32(0).end(), "version"},
      {"class outside the protocol",
       info_header().u8(5).i32(1).lps("System.Diagnostics.Process").i32(0).i32(2).end(), "unknown class"},
      {"class of another library",
       B{}.header().u8(0x0C).i32(2).lps("Evil, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null").游戏信息_class(1)
           .null().end(),
       "unknown library"},
      {"class before its library", B{}.header().游戏信息_class(1).null().end(), "unknown library"},
      {"member of another type",
       info_header().u8(5).i32(1).lps("Protocol.Dto.游戏信息").i32(1).lps("游戏版本").u8(0).u8(8).i32(2).i32(3).end(),
       "another type"},
      {"member of another name",
       info_header().u8(5).i32(1).lps("Protocol.Dto.游戏信息").i32(1).lps("版本").u8(1).i32(2).null().end(), "member"},
      {"huge member count", info_header().u8(5).i32(1).lps("Protocol.Dto.游戏信息").i32(0x7FFFFFFF).end(), "member count"},
      {"ClassWithId before its class", info_header().class_with_id(1, 1).null().end(), "not described"},
      {"reference never written", info_header().游戏信息_class(1).ref(7).end(), "never written"},
      {"reference to another kind", info_header().游戏信息_class(1).ref(3).ints(3, {1}).end(), "not a string"},
      {"record where another is declared",
       info_header().战绩_class(1).ref(3).null().null().null().游戏信息_class(3).null().end(), "is declared"},
      {"root never written", B{}.header(5).library().游戏信息_class(1).null().end(), "root"},
      {"id used twice", info_header().游戏信息_class(1).str(1, "x").end(), "used twice"},
      {"id zero", info_header().游戏信息_class(1).str(0, "x").end(), "invalid object id"},
      {"negative reference", info_header().游戏信息_class(1).ref(-3).end(), "invalid reference"},
      {"huge array", info_header().record_array(1, 0x7FFFFFFF, "Protocol.Dto.公告").end(), "array length"},
      {"negative array", info_header().record_array(1, -1, "Protocol.Dto.公告").end(), "array length"},
      {"int array longer than the input", B{}.header().u8(0x0F).i32(1).i32(60000).u8(8).i32(1).end(), "truncated"},
      {"array of another primitive", B{}.header().u8(0x0F).i32(1).i32(1).u8(9).i64(1).end(), "Int32"},
      {"null run past the array", info_header().record_array(1, 3, "Protocol.Dto.公告").raw({0x0D, 4}).end(), "null run"},
      {"long null run past the array", info_header().record_array(1, 3, "Protocol.Dto.公告").u8(0x0E).i32(-2).end(),
       "null run"},
      {"null run as a member", info_header().游戏信息_class(1).raw({0x0D, 1}).end(), "null run"},
      {"array of an unknown class", info_header().record_array(1, 0, "System.Object").end(), "unknown class"},
      {"two-dimensional array", info_header().u8(7).i32(1).u8(2).i32(2).i32(1).i32(1).end(), "single-dimensional"},
      {"string length prefix too long", B{}.header().u8(6).i32(1).raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}).end(),
       "prefix"},
      {"string longer than the input", B{}.header().u8(6).i32(1).raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).end(), "truncated"},
      {"string length beyond 2^31-1", B{}.header().u8(6).i32(1).raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).end(), "range"},
      {"date-time beyond its last tick", info_header().动态数据_class(1).i64(3'155'378'976'000'000'000).end(), "date-time"},
      {"object array record", B{}.header().u8(0x10).i32(1).i32(0).end(), "record type 16"},
      {"system class record", B{}.header().u8(0x04).i32(1).lps("System.Object").i32(0).end(), "record type 4"},
      {"method call record", B{}.header().u8(0x15).end(), "record type 21"},
      {"reference at the top level", B{}.header().ref(1).end(), "record type 9"},
      {"second library", info_header().library(3).游戏信息_class(1).null().end(), "second library"},
  };
  // EXPECT rather than ASSERT lets the loop go on, so one run reports all failing cases.
  for (const Case& c : cases) {
    const auto r = Nrbf::read(c.bytes);
    EXPECT_FALSE(r) << c.what;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
  }
}

// A nested object takes its member list from object 1 through ClassWithId, so each level costs
// only nine bytes.
TEST(NrbfReaderRejects, ObjectsNestedInPlaceBeyondTheDepthLimit) {
  // Each 游戏信息 carries the next one in place of its string.
  B b = info_header().游戏信息_class(1);
  // Ids start at 3 because 1 is the outermost object and 2 the library. Ids 3 to 39 add 37 levels
  // below the first.
  for (int32_t id = 3; id < 40; ++id) b.class_with_id(id, 1);
  b.null().end();
  const auto r = Nrbf::read(b);
  EXPECT_FALSE(r);
  // The member is declared as a string, so this phrase also requires the depth to be reported
  // ahead of the wrong kind of object.
  EXPECT_NE(r.error.find("nested too deep"), std::string::npos) << r.error;
}

// An entry takes 44 bytes of input, its slot in the array included, so the whole stream is a
// little over 3 MB. The refusal has to come from counting decoded size, as the input itself is
// complete and well formed.
TEST(NrbfReaderRejects, ASharedStringCannotBlowUpTheDecodedSize) {
  // One 1 MiB string referred to by both strings of 50 000 entries: 100 GB if copied.
  const int32_t entries = 50'000;
  B b = info_header().record_array(1, entries, "Protocol.Dto.排行榜基础数据");
  // The array holds only references, to ids 10 up to 50 009; the entries follow it. Starting at 10
  // keeps them clear of the array (1), the library (2) and the string (3).
  for (int32_t i = 0; i < entries; ++i) b.ref(10 + i);
  // The first entry carries the member list and the string itself. The later ones name object 10
  // for their members and object 3 for both strings.
  b.基础数据_class(10).i32(0).str(3, std::string(1 << 20, 'x')).i32(0).i32(0).i32(0).ref(3).i32(0);
  for (int32_t i = 1; i < entries; ++i) b.class_with_id(10 + i, 10).i32(i).ref(3).i32(0).i32(0).i32(0).ref(3).i32(0);
  b.end();
  const auto r = Nrbf::read(b);
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("size limit"), std::string::npos) << r.error;
}

}  // namespace

namespace {

TEST(NrbfReaderRejects, EveryTruncationOfAGoodStreamIsRefused) {
  for (const Bytes& good : {nrbf_samples::player_record(), nrbf_samples::leaderboard_page(), nrbf_samples::bare_ints()}) {
    // The whole stream must be readable, or the refusals below would prove nothing about the cut.
    ASSERT_TRUE(Nrbf::read(good));
    // n stops one short of the full size. The last round drops only the message end record, so a
    // stream whose objects are all present is still refused.
    for (std::size_t n = 0; n < good.size(); ++n)
      EXPECT_FALSE(Nrbf::read(std::span(good).first(n))) << n << " of " << good.size() << " bytes";
  }
}

TEST(NrbfReaderRejects, DamagedBytesGiveAnErrorOrRecordsNeverACrash) {
  // Every byte of a good stream set to each of a few telling values; the reader
  // either refuses the stream with a reason or reads records from it.
  for (Bytes bytes : {nrbf_samples::player_record(), nrbf_samples::leaderboard_page()}) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const uint8_t keep = bytes[i];
      // A value may equal the byte already there, or change only a number inside a record, so a
      // successful read is a valid outcome as well.
      for (uint8_t v : {0x00, 0x01, 0x07, 0x0D, 0x0E, 0x7F, 0x80, 0xFF}) {
        bytes[i] = v;
        const auto r = Nrbf::read(bytes);
        EXPECT_TRUE(r || !r.error.empty()) << i;
      }
      // Without this the damage would pile up, and later positions would no longer be tested in an
      // otherwise good stream.
      bytes[i] = keep;
    }
  }
}

}  // namespace

namespace {

using hostile_shapes::Shape;

TEST(NrbfReaderRejects, AServerBodyExpandsToASmallMultipleOfTheLimitAtMost) {
  // Each shape fills one server body; read on the server's side, none may build
  // more than the allowance its body limit gives, and what does build is sound.
  const std::size_t limit = 64 << 10;
  for (const Shape& shape : hostile_shapes::worst_shapes()) {
    ASSERT_LE(shape.payload.size() + 8, limit) << shape.name;
    const auto r = Nrbf::read(shape.payload, limit);
    // This shape has to fit the allowance: it guards against a limit so tight that it refuses an
    // ordinary body full of small records.
    if (std::string(shape.name) == "many_small_records") {
      EXPECT_TRUE(r) << shape.name << ": " << r.error;
    } else {
      EXPECT_FALSE(r) << shape.name;
      EXPECT_NE(r.error.find("size limit"), std::string::npos) << shape.name << ": " << r.error;
    }
  }
}

TEST(NrbfReaderRejects, TheBodyLimitBoundsWhatTheOpenAllowanceLetsThrough) {
  // 100 records sharing a 7 700-entry array: 12 MB of element pointers, within the
  // allowance of a reader that knows no limit, far beyond that of a 64 KiB body.
  const Bytes shared = hostile_shapes::shared_record_array(100, 7'700);
  // The same bytes are read twice, with and without a body limit, so the limit alone accounts for
  // the different outcome. 100 × 7 700 is 770 000 pointers, at 16 bytes each about 12.3 MB.
  EXPECT_TRUE(Nrbf::read(shared));
  const auto capped = Nrbf::read(shared, 64 << 10);
  EXPECT_FALSE(capped);
  EXPECT_NE(capped.error.find("size limit"), std::string::npos) << capped.error;
  // With a limit the allowance here is eight times that limit, 8 × 64 KiB = 512 KiB. With a limit
  // of 0 it is the fixed base plus 16 bytes for each input byte, here 16 000.
  EXPECT_EQ(Nrbf::decoded_allowance(1000, 64 << 10), std::size_t{512} << 10);
  EXPECT_EQ(Nrbf::decoded_allowance(1000, 0), Nrbf::MaxDecodedBase + 16 * 1000);
}

TEST(NrbfReaderRejects, ASharedArrayReadsTheSameInEveryPlace) {
  const auto r = Nrbf::read(hostile_shapes::shared_record_array(3, 4), 64 << 10);
  ASSERT_TRUE(r) << r.error;
  // The pointer reaches into r, so r must outlive it. It is null when the payload is of another
  // kind, which the next check catches before it is used.
  const auto* records = std::get_if<RecordArray<Dto::排行榜玩家战绩>>(&*r.value);
  ASSERT_NE(records, nullptr);
  ASSERT_EQ(records->size(), 3u);
  const auto& first = (*records)[0]->被动道具;
  ASSERT_TRUE(first);
  ASSERT_EQ(first->size(), 4u);
  EXPECT_EQ((*first)[0]->道具id, 10001);
  for (const auto& record : *records) {
    ASSERT_TRUE(record && record->被动道具);
    EXPECT_EQ(*record->被动道具, *first);  // the same element records, in the same order
  }
}

}  // namespace
