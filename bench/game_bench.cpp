// A whole endless run, headless: boot, the main menu starts 无尽模式 with
// vehicle 201 (its turrets aim by themselves), the player is held still (no
// input) while its turrets fire at what the spawners send, and its life is topped up so the run lasts the
// full ten simulated minutes. Reports the mean and worst frame time, the live
// enemies under "敌人组" (mean and peak), the kills and the difficulty reached.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "bench/bench_run.h"
#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/headless/headless_app.h"
#include "game/core/游戏设置.h"
#include "game/network/连接服务器初始化.h"
#include "game/player/玩家状态.h"

namespace {

using bench_run::峰值内存MB;

void BM_EndlessRunHeldStill(benchmark::State& state) {
  const int 分钟 = static_cast<int>(state.range(0));
  const int 帧数 = 分钟 * 60 * 50;
  double 总毫秒 = 0, 最慢毫秒 = 0, 敌人合计 = 0, 敌人峰值 = 0;
  int 击杀 = 0, 难度 = 0, 已测帧 = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "steelswarm_game_bench";
    std::filesystem::remove_all(dir);
    游戏设置::重置为初始值();
    连接服务器初始化::连接中 = true;
    content::RunSettings rs;
    rs.offline = true;
    rs.mode = 1;
    rs.vehicle = 201;  // its turrets aim by themselves
    content::apply_run_settings(rs);
    content::register_all();
    eng::HeadlessApp app(7, 20000, dir);
    eng::Engine& e = app.engine();
    e.load_scene(0);
    for (int i = 0; i < 500 && e.scene_name() != "无尽模式"; ++i) app.run_frames(1);
    app.run_frames(2);
    state.ResumeTiming();
    for (int f = 0; f < 帧数; ++f) {
      if (玩家状态::生命 < 玩家状态::最大生命 / 2) 玩家状态::生命 = 玩家状态::最大生命;
      auto t0 = std::chrono::steady_clock::now();
      app.run_frames(1);
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      总毫秒 += ms;
      最慢毫秒 = std::max(最慢毫秒, ms);
      eng::Object* 组 = e.find("敌人组");
      double n = 组 ? static_cast<double>(组->children().size()) : 0;
      敌人合计 += n;
      敌人峰值 = std::max(敌人峰值, n);
      ++已测帧;
    }
    击杀 = 玩家状态::本局击杀;
    难度 = 玩家状态::困难等级;
    state.PauseTiming();
    content::apply_run_settings({});
    游戏设置::重置为初始值();
    state.ResumeTiming();
  }
  state.counters["ms_per_frame"] = 已测帧 ? 总毫秒 / 已测帧 : 0;
  state.counters["worst_frame_ms"] = 最慢毫秒;
  state.counters["live_enemies_mean"] = 已测帧 ? 敌人合计 / 已测帧 : 0;
  state.counters["live_enemies_peak"] = 敌人峰值;
  state.counters["kills"] = 击杀;
  state.counters["difficulty"] = 难度;
  state.counters["peak_rss_MB"] = 峰值内存MB();
}
BENCHMARK(BM_EndlessRunHeldStill)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
