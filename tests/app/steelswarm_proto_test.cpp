// Runs steelswarm-proto: payloads to JSON and back, packets, and refusing garbage.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../proto/codec/NrbfSamples.h"

namespace {

using nrbf_samples::B;
using nrbf_samples::Bytes;

struct Ran {
  int code = -1;
  std::string out;
  std::string err;
};

// The names are the same for every run in this process, so runs must follow one another; the
// process id separates parallel test processes.
std::filesystem::path temp_file(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("steelswarm-proto-" + std::to_string(getpid()) + "-" + name);
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// popen opens a pipe in one direction only, here for stdout; the input and stderr therefore go
// through files, removed once they have been read.
Ran run(const std::string& args, const std::string& input) {
  const auto in = temp_file("in"), err = temp_file("err");
  // The unnamed stream is closed at the end of this statement, so the whole input is on disk
  // before the command starts.
  std::ofstream(in, std::ios::binary) << input;
  const std::string cmd = std::string(STEELSWARM_PROTO_BIN) + " " + args + " <" + in.string() + " 2>" + err.string();
  Ran r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int st = pclose(p);
  r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.err = slurp(err);
  std::filesystem::remove(in);
  std::filesystem::remove(err);
  return r;
}

// Built from a range, not from a C string, so zero bytes inside the payload survive.
std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

TEST(SteelswarmProto, DecodePrintsTheRecordAsJson) {
  const Ran r = run("decode", text(nrbf_samples::player_record()));
  ASSERT_EQ(r.code, 0) << r.err;
  // The ordered type keeps the keys as printed; plain json would sort them, and the order checks
  // here would mean nothing.
  const auto j = nlohmann::ordered_json::parse(r.out);
  EXPECT_EQ(j.begin().key(), "$type");
  EXPECT_EQ(j["$type"], "Protocol.Dto.排行榜玩家战绩");
  EXPECT_EQ(j["数据"]["$type"], "Protocol.Dto.排行榜详细数据");
  EXPECT_EQ(j["数据"]["name"], "阿尔法");
  EXPECT_EQ(j["数据"]["分数"], 744);
  EXPECT_EQ(j["武器列表"], nlohmann::json::array({101, 202}));
  EXPECT_EQ(j["僚机武器列表"], nlohmann::json::array());
  EXPECT_EQ(j["被动道具"]["$type"], "Protocol.Dto.排行榜数据_被动道具[]");
  // An array of records is wrapped in an object that carries its type, with the elements under
  // "$values"; the lists of numbers above are bare arrays.
  EXPECT_EQ(j["被动道具"]["$values"][1]["道具id"], 10002);
  std::vector<std::string> keys;
  for (const auto& [k, v] : j["数据"].items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"$type", "困难等级", "困难进度", "金钱", "游戏版本", "id", "name", "分数",
                                            "游戏时间", "载具id", "平台", "游戏模式"}));
}

TEST(SteelswarmProto, EncodeOfTheDecodedJsonGivesTheSameBytes) {
  // The samples cover records as well as a bare string and bare integers, and the bytes must match
  // exactly, not just decode to the same values.
  for (const Bytes& sample : {nrbf_samples::player_record(), nrbf_samples::leaderboard_page(), nrbf_samples::activity(),
                              nrbf_samples::bare_string(), nrbf_samples::bare_ints()}) {
    const Ran d = run("decode", text(sample));
    ASSERT_EQ(d.code, 0) << d.err;
    const Ran e = run("encode", d.out);
    ASSERT_EQ(e.code, 0) << e.err;
    EXPECT_EQ(e.out, text(sample)) << d.out;
  }
}

TEST(SteelswarmProto, DateTimeJson) {
  const Ran r = run("decode", text(nrbf_samples::activity()));
  ASSERT_EQ(r.code, 0) << r.err;
  const auto t = nlohmann::json::parse(r.out)["time"];
  EXPECT_EQ(t, nlohmann::json({{"$type", "System.DateTime"}, {"ticks", nrbf_samples::sample_ticks}, {"kind", "Local"}}));
}

TEST(SteelswarmProto, FrameAndUnframe) {
  const std::string payload = text(nrbf_samples::game_info());
  const Ran f = run("frame 2 1001", payload);
  ASSERT_EQ(f.code, 0) << f.err;
  // The leading length counts the two 4-byte codes and the payload but not itself: a payload of
  // 100 bytes gives 108.
  EXPECT_EQ(f.out, text(B{}.i32(8 + static_cast<int32_t>(payload.size())).i32(2).i32(1001).bytes(nrbf_samples::game_info())));
  const Ran u = run("unframe", f.out);
  ASSERT_EQ(u.code, 0) << u.err;
  EXPECT_EQ(u.out, payload);
  const Ran c = run("unframe --codes", f.out);
  ASSERT_EQ(c.code, 0) << c.err;
  EXPECT_EQ(c.out, "2 1001\n");
  // With no payload the length is 8, and 1009 is 0x3F1, written low byte first as F1 03.
  const Ran empty = run("frame 2 1009", "");
  EXPECT_EQ(empty.out, text(Bytes{0x08, 0, 0, 0, 0x02, 0, 0, 0, 0xF1, 0x03, 0, 0}));
}

TEST(SteelswarmProto, GarbageIsRefusedWithAMessage) {
  struct Case {
    const char* args;
    std::string input;
  };
  // Each unframe case breaks the length in its own way: too few bytes to hold it, 20 announced
  // with 8 following, a negative one, 4 where the two codes alone need 8, and a correct 8 with one
  // byte left over. Among the encode cases, 2147483648 is one more than a signed 32-bit integer
  // holds.
  const Case cases[] = {
      {"decode", ""},
      {"decode", "not a payload at all"},
      {"decode", text(B{}.header().library().u8(5).i32(1).lps("System.Diagnostics.Process").i32(0).i32(2).end())},
      {"decode", text(nrbf_samples::player_record()).substr(0, 100)},
      {"encode", "{"},
      {"encode", R"({"$type":"Protocol.Dto.Evil"})"},
      {"encode", R"({"$type":"Protocol.Dto.公告","内容":5})"},
      {"encode", R"({"$type":"Protocol.Dto.反馈数据","类型":2147483648})"},
      {"encode", R"({"$type":"Protocol.Dto.动态数据","time":{"$type":"System.DateTime","ticks":1,"kind":"Mars"}})"},
      {"encode", R"([1, "two"])"},
      {"unframe", text(Bytes{0x08, 0, 0})},
      {"unframe", text(B{}.i32(20).i32(2).i32(1))},
      {"unframe", text(B{}.i32(-1).i32(2).i32(1))},
      {"unframe", text(B{}.i32(4).i32(2))},
      {"unframe", text(B{}.i32(8).i32(2).i32(1).u8(0))},
  };
  for (const Case& c : cases) {
    const Ran r = run(c.args, c.input);
    // Bad input gives 1, while a wrong command line gives 2, as the next test checks.
    EXPECT_EQ(r.code, 1) << c.args << " " << c.input;
    // Nothing may reach stdout before the refusal, so a caller never picks up half a result.
    EXPECT_TRUE(r.out.empty()) << c.args;
    EXPECT_NE(r.err.find("steelswarm-proto: "), std::string::npos) << c.args << ": " << r.err;
  }
}

TEST(SteelswarmProto, BadUsageExitsTwo) {
  // The first case gives no command at all; 99999999999 does not fit into the 32 bits a code has
  // in the packet.
  for (const char* args : {"", "bogus", "frame 2", "frame x 1", "frame 2 99999999999", "decode extra"})
    EXPECT_EQ(run(args, "").code, 2) << args;
  EXPECT_EQ(run("--help", "").code, 0);
}

}  // namespace
