// Payload streams spelled out byte by byte, as a standard .NET writer emits them for
// the protocol records, and the small builder they are written with.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace nrbf_samples {

using Bytes = std::vector<uint8_t>;

/// Appends little-endian integers, length-prefixed strings and the common records.
struct B {
  Bytes b;

  B& u8(uint8_t v) {
    b.push_back(v);
    return *this;
  }
  B& raw(std::initializer_list<uint8_t> v) {
    b.insert(b.end(), v);
    return *this;
  }
  B& i32(int32_t v) {
    for (int s = 0; s < 32; s += 8) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> s));
    return *this;
  }
  B& i64(int64_t v) {
    for (int s = 0; s < 64; s += 8) b.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> s));
    return *this;
  }
  B& lps(std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    for (; n >= 0x80; n >>= 7) b.push_back(static_cast<uint8_t>(n | 0x80));
    b.push_back(static_cast<uint8_t>(n));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  B& bytes(const Bytes& more) {
    b.insert(b.end(), more.begin(), more.end());
    return *this;
  }

  B& header(int32_t root = 1) { return u8(0x00).i32(root).i32(-1).i32(1).i32(0); }
  B& library(int32_t id = 2) { return u8(0x0C).i32(id).lps("Protocol, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"); }
  B& str(int32_t id, std::string_view s) { return u8(0x06).i32(id).lps(s); }
  B& ref(int32_t id) { return u8(0x09).i32(id); }
  B& null() { return u8(0x0A); }
  B& end() { return u8(0x0B); }
  B& class_with_id(int32_t id, int32_t metadata) { return u8(0x01).i32(id).i32(metadata); }
  B& ints(int32_t id, std::initializer_list<int32_t> v) {
    u8(0x0F).i32(id).i32(static_cast<int32_t>(v.size())).u8(0x08);
    for (int32_t x : v) i32(x);
    return *this;
  }
  B& record_array(int32_t id, int32_t length, std::string_view element_class, int32_t library = 2) {
    return u8(0x07).i32(id).u8(0x00).i32(1).i32(length).u8(0x04).lps(element_class).i32(library);
  }

  // Class records with their member lists.
  B& 游戏信息_class(int32_t id) {
    return u8(0x05).i32(id).lps("Protocol.Dto.游戏信息").i32(1).lps("游戏版本").u8(0x01).i32(2);
  }
  B& 基础数据_class(int32_t id) {
    u8(0x05).i32(id).lps("Protocol.Dto.排行榜基础数据").i32(7);
    lps("id").lps("name").lps("分数").lps("游戏时间").lps("载具id").lps("平台").lps("游戏模式");
    raw({0, 1, 0, 0, 0, 1, 0}).raw({8, 8, 8, 8, 8});
    return i32(2);
  }
  B& 详细数据_class(int32_t id) {
    u8(0x05).i32(id).lps("Protocol.Dto.排行榜详细数据").i32(11);
    lps("困难等级").lps("困难进度").lps("金钱").lps("游戏版本");
    lps("id").lps("name").lps("分数").lps("游戏时间").lps("载具id").lps("平台").lps("游戏模式");
    raw({0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0}).raw({8, 8, 8, 8, 8, 8, 8, 8});
    return i32(2);
  }
  B& 被动道具_class(int32_t id) {
    u8(0x05).i32(id).lps("Protocol.Dto.排行榜数据_被动道具").i32(2).lps("道具id").lps("道具数量");
    return raw({0, 0, 8, 8}).i32(2);
  }
  B& 战绩_class(int32_t id) {
    u8(0x05).i32(id).lps("Protocol.Dto.排行榜玩家战绩").i32(4);
    lps("数据").lps("武器列表").lps("僚机武器列表").lps("被动道具");
    raw({4, 7, 7, 4});
    lps("Protocol.Dto.排行榜详细数据").i32(2).u8(8).u8(8).lps("Protocol.Dto.排行榜数据_被动道具[]").i32(2);
    return i32(2);
  }
  B& 反馈数据_class(int32_t id) {
    u8(0x05).i32(id).lps("Protocol.Dto.反馈数据").i32(4).lps("类型").lps("内容").lps("名称").lps("游戏版本");
    return raw({0, 1, 1, 1}).u8(8).i32(2);
  }
  B& 动态数据_class(int32_t id) {
    return u8(0x05).i32(id).lps("Protocol.Dto.动态数据").i32(1).lps("time").u8(0x00).u8(13).i32(2);
  }

  operator Bytes() const { return b; }
  operator std::span<const uint8_t>() const { return b; }
};

/// 游戏信息 { 游戏版本 = "1.0.3" }.
inline Bytes game_info() { return B{}.header().library().游戏信息_class(1).str(3, "1.0.3").end(); }

/// 排行榜玩家战绩 with its details (version "1.2", name "阿尔法", platform "PC"),
/// weapons {101, 202}, no wingman weapons and passive items (10001 ×2, 10002 ×1).
/// Objects referred to follow in the order they were met; the second passive item
/// reuses the first one's member list.
inline Bytes player_record() {
  return B{}
      .header()
      .library()
      .战绩_class(1)
      .ref(3).ref(4).ref(5).ref(6)
      .详细数据_class(3)
      .i32(7).i32(42).i32(25000).str(7, "1.2")
      .i32(0).str(8, "阿尔法").i32(744).i32(3725).i32(401).str(9, "PC").i32(4)
      .ints(4, {101, 202})
      .ints(5, {})
      .record_array(6, 2, "Protocol.Dto.排行榜数据_被动道具")
      .ref(10).ref(11)
      .被动道具_class(10).i32(10001).i32(2)
      .class_with_id(11, 10).i32(10002).i32(1)
      .end();
}

/// A leaderboard page of 307 slots: a plain entry, a null, a detailed entry, three
/// nulls, a plain entry, 300 nulls. The detailed entry has its own member list; the
/// second plain entry reuses the first one's.
inline Bytes leaderboard_page() {
  return B{}
      .header()
      .library()
      .record_array(1, 307, "Protocol.Dto.排行榜基础数据")
      .ref(3).null().ref(4).u8(0x0D).u8(3).ref(5).u8(0x0E).i32(300)
      .基础数据_class(3)
      .i32(11).str(6, "甲").i32(900).i32(60).i32(401).str(7, "PC").i32(4)
      .详细数据_class(4)
      .i32(8).i32(5).i32(100).null()
      .i32(12).str(8, "乙").i32(805).i32(61).i32(402).null().i32(4)
      .class_with_id(5, 3)
      .i32(13).null().i32(700).i32(62).i32(0).str(9, "安卓").i32(1)
      .end();
}

/// 动态数据 at 2026-12-23 12:00 local time.
inline constexpr int64_t sample_ticks = 639'021'168'000'000'000;
inline Bytes activity() {
  return B{}.header().library().动态数据_class(1).i64(sample_ticks | int64_t{2} << 62).end();
}

/// A bare string as the whole payload: no library is needed.
inline Bytes bare_string() { return B{}.header().str(1, "未上榜").end(); }

/// A bare int32 array as the whole payload.
inline Bytes bare_ints() { return B{}.header().ints(1, {7, -1, 0x7FFFFFFF}).end(); }

}  // namespace nrbf_samples
