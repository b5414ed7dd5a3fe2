// Payload codec throughput: encode (records to MS-NRBF bytes) and decode (bytes to
// records) for one sample of each record class, as the standard .NET writer emits it,
// and for a 100-entry leaderboard page. Reports records/s (items) and MB/s (bytes of
// payload).
#include <benchmark/benchmark.h>

#include <string>

#include "proto/codec/EncodeTool.h"
#include "proto/testdata/GoldenPayloads.h"

namespace {

using 客户端::EncodeTool;

struct Subject {
  const char* label;
  std::string_view sample;
  int records;  // records in one payload
};

constexpr Subject Subjects[] = {
    {"游戏信息", "game_info_chinese", 1},
    {"服务器返回信息", "server_reply_min", 1},
    {"排行榜基础数据", "entry", 1},
    {"排行榜详细数据", "detail", 1},
    {"排行榜数据_被动道具", "passive_item", 1},
    {"排行榜玩家战绩", "record_full", 5},  // the record, its details and three passive items
    {"公告", "announcement_long", 1},
    {"反馈数据", "feedback", 1},
    {"赞助基础数据", "sponsor_base", 1},
    {"赞助详细数据", "sponsor_detail", 1},
    {"动态数据", "activity_local", 1},
    {"排行榜基础数据[100]", "page_100", 100},
};

const golden::Sample& sample(std::string_view name) {
  for (const auto& s : golden::samples())
    if (s.name == name) return s;
  std::abort();
}

void Encode(benchmark::State& state, const Subject& subject) {
  const Protocol::Payload value = sample(subject.sample).value();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto out = EncodeTool::EncodeObj(value);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * subject.records);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

void Decode(benchmark::State& state, const Subject& subject) {
  const auto bytes = sample(subject.sample).bytes;
  for (auto _ : state) {
    auto out = EncodeTool::DecodeObj(bytes);
    if (!out) state.SkipWithError(out.error.c_str());
    benchmark::DoNotOptimize(out.value);
  }
  state.SetItemsProcessed(state.iterations() * subject.records);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

const bool registered = [] {
  for (const Subject& s : Subjects) {
    benchmark::RegisterBenchmark((std::string("Encode/") + s.label).c_str(), Encode, s);
    benchmark::RegisterBenchmark((std::string("Decode/") + s.label).c_str(), Decode, s);
  }
  return true;
}();

}  // namespace
