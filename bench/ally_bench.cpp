// Allied units in a crowd, headless: the test scene with vehicle 201 held
// still, 1000 enemies (planes, tanks and throwers, made too tough to die)
// in a ring around it, and, in the allied run, 100 towers and 100 jet
// fighters around the player and 50 drones summoned beside it. The same run
// without allies is the baseline. Reports the mean and worst frame time,
// the allies and enemies alive at the end, and the peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_run.h"
#include "content/content.h"
#include "content/templates/友方单位.h"
#include "content/templates/敌人_射击类.h"
#include "engine/core/engine.h"
#include "engine/headless/headless_app.h"
#include "game/allies/友方属性.h"
#include "game/allies/攻击无人机控制器.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/core/生物列表.h"
#include "game/enemies/敌人属性.h"
#include "game/network/连接服务器初始化.h"
#include "game/player/玩家状态.h"

namespace {

using bench_run::峰值内存MB;

/// Drone templates summoned in the allied run, ten of each; the last ten drones are the
/// gears of two controllers.
const char* const k无人机[] = {"物体/无人机/战斗无人机MK1", "物体/无人机/死神无人机", "物体/无人机/冰蛋无人机",
                              "物体/无人机/医疗无人机"};

eng::Vec3 环上(int i, int n, float r) {
  const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
  return {r * std::cos(a), r * std::sin(a), 0};
}

void 放置敌人(eng::Engine& e, eng::Vec3 中心) {
  const char* 种类[] = {content::k敌人_飞机, content::k敌人_坦克, content::k敌人_投射手};
  eng::Object* 组 = e.find("敌人组");
  for (int i = 0; i < 1000; ++i) {
    eng::Object* t = eng::load(种类[i % 3]);
    if (!t) continue;
    const float r = 14.0f + static_cast<float>(i % 20) * 1.3f;
    eng::Object* o = eng::instantiate(*t, 中心 + 环上(i, 1000, r), 0, 组);
    if (!o) continue;
    if (auto* a = o->get<敌人属性>()) a->生命 = 100000000;
    o->set_active(true);
  }
}

int 放置友军(eng::Engine& e, eng::Vec3 中心) {
  (void)e;
  int n = 0;
  for (int i = 0; i < 200; ++i) {
    eng::Object* t = eng::load(i % 2 ? content::k喷气战斗机 : content::k防御塔);
    if (!t) continue;
    const float r = 4.0f + static_cast<float>(i % 8);
    if (eng::Object* o = eng::instantiate(*t, 中心 + 环上(i, 200, r), 0)) {
      o->set_active(true);
      ++n;
    }
  }
  for (int i = 0; i < 40; ++i) {
    eng::Object* t = eng::load(k无人机[i % 4]);
    if (!t) continue;
    if (eng::Object* o = eng::instantiate(*t, 中心 + 环上(i, 40, 2.5f), 0)) {
      o->set_active(true);
      eng::send(o, 消息::初始化_阵营, 阵营::Player);
      ++n;
    }
  }
  for (int k = 0; k < 2; ++k) {
    eng::Object* t = eng::load("物体/无人机/攻击无人机控制器");
    eng::Object* o = t ? eng::instantiate(*t, 中心 + 环上(k, 2, 1.5f), 0) : nullptr;
    auto* c = o ? o->get<攻击无人机控制器>() : nullptr;
    if (!c) continue;
    o->set_active(true);
    for (int g = 0; g < 5; ++g) c->生成();
    n += 5;
  }
  return n;
}

int 活着的友军() {
  int n = 0;
  if (生物列表* l = 生物列表::脚本.get())
    for (const auto& r : l->友方列表)
      if (eng::Object* o = r.get(); o && !o->destroyed_pending() && o->get<友方属性>()) ++n;
  return n;
}

void BM_AlliesAgainstAThousandEnemies(benchmark::State& state) {
  const bool 有友军 = state.range(0) != 0;
  const int 帧数 = 30 * 50;
  double 总毫秒 = 0, 最慢毫秒 = 0;
  int 已测帧 = 0, 放置 = 0, 友军 = 0;
  size_t 敌人 = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path dir = bench_run::准备测试场景("steelswarm_ally_bench");
    eng::HeadlessApp app(7, 20000, dir);
    eng::Engine& e = app.engine();
    bench_run::进入测试场景(app);
    eng::Object* 玩家 = 玩家状态::玩家物体();
    const eng::Vec3 中心 = 玩家 ? 玩家->position() : eng::Vec3{};
    放置敌人(e, 中心);
    if (有友军) 放置 = 放置友军(e, 中心);
    app.run_frames(100);  // everyone in play and registered
    state.ResumeTiming();
    for (int f = 0; f < 帧数; ++f) {
      if (玩家状态::生命 < 玩家状态::最大生命 / 2) 玩家状态::生命 = 玩家状态::最大生命;
      auto t0 = std::chrono::steady_clock::now();
      app.run_frames(1);
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      总毫秒 += ms;
      最慢毫秒 = std::max(最慢毫秒, ms);
      ++已测帧;
    }
    友军 = 活着的友军();
    敌人 = 0;
    if (生物列表* l = 生物列表::脚本.get())
      for (const auto& r : l->敌人列表)
        if (eng::Object* o = r.get(); o && !o->destroyed_pending()) ++敌人;
    state.PauseTiming();
    content::apply_run_settings({});
    游戏设置::重置为初始值();
    state.ResumeTiming();
  }
  state.counters["ms_per_frame"] = 已测帧 ? 总毫秒 / 已测帧 : 0;
  state.counters["worst_frame_ms"] = 最慢毫秒;
  state.counters["allies_placed"] = 放置;
  state.counters["allies_alive"] = 友军;
  state.counters["enemies_alive"] = static_cast<double>(敌人);
  state.counters["peak_rss_MB"] = 峰值内存MB();
}
BENCHMARK(BM_AlliesAgainstAThousandEnemies)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
