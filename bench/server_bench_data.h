// What the server benchmarks share besides the server process: the records their
// clients submit and seed with, and percentiles of their timings.
#pragma once
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "proto/records/Dto.h"
#include "proto/records/战绩计算.h"

namespace bench_server {

/// A plausible record of one of ten vehicles in one of three modes.
inline Protocol::Dto::排行榜玩家战绩 make_record(std::mt19937& rng) {
  auto d = std::make_shared<Protocol::Dto::排行榜详细数据>();
  const int32_t modes[] = {1, 2, 4};
  d->游戏模式 = modes[rng() % 3];
  d->载具id = 101 + static_cast<int32_t>(rng() % 10);
  d->困难等级 = static_cast<int32_t>(rng() % 60);
  d->困难进度 = static_cast<int32_t>(rng() % 100);
  d->金钱 = static_cast<int32_t>(rng() % 200'000);
  d->游戏时间 = 60 + static_cast<int32_t>(rng() % 7200);
  d->name = "玩家" + std::to_string(rng() % 100'000);
  d->平台 = rng() % 2 ? "PC" : "安卓";
  d->游戏版本 = "0.4.0.4";
  d->分数 = Protocol::记录分数(*d);
  Protocol::Dto::排行榜玩家战绩 r;
  r.数据 = d;
  r.武器列表 = std::vector<int32_t>{1, 12, 31};
  r.僚机武器列表 = std::vector<int32_t>{2};
  r.被动道具 = std::vector<std::shared_ptr<Protocol::Dto::排行榜数据_被动道具>>{
      std::make_shared<Protocol::Dto::排行榜数据_被动道具>(10001, 2), std::make_shared<Protocol::Dto::排行榜数据_被动道具>(10005, 1)};
  return r;
}

/// The value below which a share p of the timings lie (p = 0.99: the 99th percentile).
inline double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

}  // namespace bench_server
