// Drops in the frame time: 1 000 enemies around a still player die over 10 s
// (two a frame), each rolling a drop table that leaves a crate half the time,
// while the field is kept at 500 crates flying to the player (the endless
// mode sets them flying as soon as they may be picked up; taken ones are
// replaced far out). Beside it, the same deaths with no drop table and no
// crates. Reports the mean and worst frame time (wall clock), the mean and
// worst processor time per frame, the crates alive (mean) and the crates taken.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/headless/headless_app.h"
#include "game/core/字典.h"
#include "game/core/物理层.h"
#include "game/core/生物列表.h"
#include "game/core/游戏设置.h"
#include "game/core/触发事件.h"
#include "game/run/运行重置登记.h"
#include "game/enemies/敌人属性.h"
#include "game/items/物品掉落.h"
#include "game/items/物品池.h"
#include "game/player/玩家状态.h"

namespace {

constexpr int k敌人数 = 1000;
constexpr int k箱子数 = 500;
constexpr int k帧数 = 500;  // 10 s at 0.02 s

/// This thread's processor time: a shared, busy machine stretches the wall clock, not this.
double 线程毫秒() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_EnemiesDie(benchmark::State& state) {
  const bool 掉落 = state.range(0) != 0;
  double 总毫秒 = 0, 最慢毫秒 = 0, 箱子合计 = 0, 处理器毫秒 = 0, 最慢处理器毫秒 = 0;
  int 已测帧 = 0, 拾取 = 0;
  for (auto _ : state) {
    state.PauseTiming();
    运行重置::全部重置();
    content::register_all();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "steelswarm_crate_bench";
    std::filesystem::remove_all(dir);
    {
      eng::HeadlessApp app(11, 20000, dir);
      eng::Engine& e = app.engine();
      物理层::配置(e.physics());
      eng::Object& 系统 = e.create("游戏系统");
      系统.add<字典>();
      系统.add<触发事件>();
      系统.add<生物列表>();
      游戏设置::游戏模式 = 游戏模式::无尽模式;
      物品池::构建({std::make_shared<std::vector<int>>(std::vector<int>{1, 11, 21, 41, 81, 91})});
      eng::Object& 玩家 = e.create("Player");
      玩家.set_tag("Player");
      玩家.add<玩家状态>();
      玩家.add<eng::Body>()->kinematic = true;
      玩家.add<eng::Volume>(eng::Volume::circle(0.5f, true));
      eng::Object& 容器 = e.create(物品掉落::掉落物容器);
      eng::Object& 组 = e.create("敌人组");
      eng::define_template("测试/掉落基准/敌人", [掉落](eng::Builder& b) {
        eng::Object& o = b.root();
        o.set_tag("敌人");
        o.set_layer(物理层::生物);
        o.add<eng::Body>()->kinematic = true;
        o.add<eng::Volume>(eng::Volume::circle(0.4f, true));
        o.add<敌人属性>()->生命 = 50;
        if (掉落) {
          auto* d = o.add<物品掉落>();
          d->掉落内容 = {掉落物品参数{物品池类型::最低级, 1, 0.5f * 1.5f}};  // one in two after the endless odds
        }
      });
      const eng::Object* 模板 = eng::load("测试/掉落基准/敌人");
      std::vector<eng::Ref<敌人属性>> 敌人;
      for (int i = 0; i < k敌人数; ++i) {
        const float a = static_cast<float>(i) * 2.3999632f;  // golden angle: an even disc
        const float r = 12 + 28 * std::sqrt(static_cast<float>(i) / k敌人数);
        eng::Object* o = e.instantiate(*模板, {r * std::cos(a), r * std::sin(a), 0}, 0, &组);
        敌人.emplace_back(o->get<敌人属性>());
      }
      auto 补箱 = [&] {
        int 活 = 0;
        for (const auto& c : 容器.children())
          if (eng::Object* o = c.get(); o && !o->destroyed_pending()) ++活;
        for (; 活 < k箱子数; ++活) {
          const float a = eng::rng().range(0.0f, 6.2831853f);
          const float r = eng::rng().range(30.0f, 50.0f);
          物品掉落::掉落物品(11, {r * std::cos(a), r * std::sin(a), 0}, 物品掉落::掉落推力);
        }
        return 活;
      };
      if (掉落) 补箱();
      app.run_frames(2);
      state.ResumeTiming();
      size_t 下一个 = 0;
      for (int f = 0; f < k帧数; ++f) {
        auto t0 = std::chrono::steady_clock::now();
        const double c0 = 线程毫秒();
        for (int k = 0; k < 2 && 下一个 < 敌人.size(); ++k, ++下一个)
          if (敌人属性* a = 敌人[下一个].get()) a->设置生命(0, 50);
        if (掉落) 箱子合计 += 补箱();
        app.run_frames(1);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        总毫秒 += ms;
        const double c = 线程毫秒() - c0;
        处理器毫秒 += c;
        最慢处理器毫秒 = std::max(最慢处理器毫秒, c);
        最慢毫秒 = std::max(最慢毫秒, ms);
        ++已测帧;
      }
      拾取 += 玩家状态::本局拾取道具箱;
      state.PauseTiming();
    }
    运行重置::全部重置();
    state.ResumeTiming();
  }
  state.counters["ms_per_frame"] = 已测帧 ? 总毫秒 / 已测帧 : 0;
  state.counters["worst_frame_ms"] = 最慢毫秒;
  state.counters["cpu_ms_per_frame"] = 已测帧 ? 处理器毫秒 / 已测帧 : 0;
  state.counters["worst_cpu_frame_ms"] = 最慢处理器毫秒;
  state.counters["crates_alive_mean"] = 已测帧 ? 箱子合计 / 已测帧 : 0;
  state.counters["crates_taken"] = 拾取;
}
BENCHMARK(BM_EnemiesDie)->ArgName("drops")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
