// Map block costs. The region of special blocks is flood-filled in one step
// when its first block is decided, so its size is the frame's worst case:
// region sizes over 200 random noise offsets (the region nearest the origin
// of each map), the fill time per region, and the block creation cost per
// frame while the player drives straight across the map at full speed, all
// at the default noise settings (smoothness 0.998, threshold 0.5) and at the
// adventure map's (content::k地图大小, content::k地图峰值).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "content/templates/地图区块.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/headless/headless_app.h"
#include "game/world/区块.h"
#include "game/world/地图边界限制.h"

namespace {

struct 地图设置 {
  float 大小;
  float 峰值;
};
地图设置 设置(int i) { return i == 0 ? 地图设置{0.998f, 0.5f} : 地图设置{content::k地图大小, content::k地图峰值}; }

/// A new map for noise offset k of a fixed sequence.
void 新地图(const 地图设置& s, uint64_t k) {
  eng::Random r(0x3a9 + k);
  区块::清空区块记录();
  区块::设置随机生成属性({float(r.range(0, 10000)), float(r.range(0, 10000))}, 1 - std::clamp(s.大小, 0.001f, 0.999f),
                         s.峰值, {}, {});
}

/// The special block nearest the origin (rings of blocks outward), or false within 60 rings.
bool 最近特殊区块(区块坐标& out) {
  const int S = 区块::区块大小;
  for (int r = 0; r < 60; ++r)
    for (int i = -r; i <= r; ++i)
      for (int j = -r; j <= r; ++j) {
        if (std::max(std::abs(i), std::abs(j)) != r) continue;
        if (区块::是否特殊区块(区块坐标{i * S, j * S})) {
          out = {i * S, j * S};
          return true;
        }
      }
  return false;
}

/// Region sizes over 200 maps: min, median and max blocks.
void BM_生态群大小(benchmark::State& state) {
  const 地图设置 s = 设置(int(state.range(0)));
  std::vector<size_t> sizes;
  for (auto _ : state) {
    sizes.clear();
    for (uint64_t k = 0; k < 200; ++k) {
      新地图(s, k);
      区块坐标 b;
      std::vector<区块坐标> 群;
      if (最近特殊区块(b)) 区块::填充生态群(b, 群);
      sizes.push_back(群.size());
    }
  }
  std::sort(sizes.begin(), sizes.end());
  state.counters["最小"] = double(sizes.front());
  state.counters["中位"] = double(sizes[sizes.size() / 2]);
  state.counters["最大"] = double(sizes.back());
}
BENCHMARK(BM_生态群大小)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

/// One region fill per iteration, a different map each time.
void BM_生态群填充(benchmark::State& state) {
  const 地图设置 s = 设置(int(state.range(0)));
  uint64_t k = 0;
  double blocks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    新地图(s, k++ % 200);
    区块坐标 b;
    const bool found = 最近特殊区块(b);
    std::vector<区块坐标> 群;
    state.ResumeTiming();
    if (found) 区块::填充生态群(b, 群);
    blocks += double(群.size());
  }
  state.counters["区块每次"] = benchmark::Counter(blocks / double(state.iterations()));
}
BENCHMARK(BM_生态群填充)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_生态群填充)->Arg(1)->Unit(benchmark::kMicrosecond);

/// The player drives along +x at 20 units per second (the fastest vehicle with speed
/// bonuses), one frame per iteration, over the real block templates.
void BM_行驶建块(benchmark::State& state) {
  const 地图设置 s = 设置(int(state.range(0)));
  content::注册地图区块模板();
  eng::HeadlessApp app(7);
  eng::Engine& e = app.engine();
  区块::重置为初始值();
  eng::Object& player = e.create("Player");
  content::放置地图区块(s.大小, s.峰值);
  e.find("地图边界")->get<地图边界限制>()->player = player.ref();
  using clock = std::chrono::steady_clock;
  auto t0 = clock::now();
  app.run_frames(1);
  const double 首帧 = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
  const size_t 起始 = 区块::已解锁区块.size();
  const float v = 20;
  double 最长 = 0;
  int 越界 = 0;
  区块坐标 上次 = 区块::获取区块坐标(player.position());
  for (auto _ : state) {
    player.set_position(player.position() + eng::Vec3{v * eng::Time::kStep, 0, 0});
    auto t = clock::now();
    app.run_frames(1);
    最长 = std::max(最长, std::chrono::duration<double, std::micro>(clock::now() - t).count());
    const 区块坐标 b = 区块::获取区块坐标(player.position());
    if (b != 上次) ++越界;
    上次 = b;
  }
  state.counters["首帧_ms"] = 首帧;
  state.counters["最长帧_us"] = 最长;
  state.counters["越界次数"] = 越界;
  state.counters["每次越界新区块"] = 越界 ? double(区块::已解锁区块.size() - 起始) / 越界 : 0.0;
  区块::重置为初始值();
}
BENCHMARK(BM_行驶建块)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
