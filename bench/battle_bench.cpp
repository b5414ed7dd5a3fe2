// A full battle, headless: the test scene with vehicle 201 held still and its
// turrets firing by themselves, 1000 enemies of the real templates (planes,
// tanks, throwers, trackers; made too tough to die) closing in from a ring
// around it and shooting back, and about 5000 live projectiles: sixteen
// launchers around the vehicle keep the player's side topped up with straight,
// thrust and homing shots from the real templates. Damage numbers are on (or
// off, the second case, to read their share). Reports the median and mean
// frame time, heap allocations per frame (operator new in this program; the
// shots' own share per shot), the live projectiles, enemies and damage
// numbers, and the peak resident memory.
#include <benchmark/benchmark.h>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/bench_run.h"
#include "content/content.h"
#include "content/templates/子弹种类.h"
#include "content/templates/敌人_射击类.h"
#include "engine/core/engine.h"
#include "engine/headless/headless_app.h"
#include "game/combat/子弹属性.h"
#include "game/core/伤害参数类.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/core/物品缓存.h"
#include "game/core/生物列表.h"
#include "game/enemies/敌人属性.h"
#include "game/network/连接服务器初始化.h"
#include "game/player/玩家状态.h"
#include "game/ui/伤害显示.h"

// ---- heap allocations of this program ----

namespace {
std::atomic<uint64_t> g_分配{0};

// BATTLE_ALLOC_SITES=1: every 61st allocation of the measured frames (and every large one)
// keeps its call stack, and the run prints the places that allocate most and those whose
// blocks are still held at the end (the program links with -rdynamic).
constexpr int k栈深 = 12;
constexpr size_t k样本上限 = 20000;
struct 样本 {
  void* 帧[k栈深];
  int 深;
  void* 地址;  // null once freed
};
样本 g_样本[k样本上限];
size_t g_样本数 = 0;
bool g_采样 = false;
thread_local bool g_采样中 = false;

// Sampled blocks by address (open addressing), so that a free marks its sample freed.
constexpr size_t k表长 = 1 << 16;
void* g_表址[k表长];
uint32_t g_表号[k表长];

size_t 槽(void* p) { return (reinterpret_cast<uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull >> 48; }

void 采样(void* p, std::size_t n) {
  if (!g_采样 || g_采样中 || g_样本数 >= k样本上限) return;
  // Every block of 256 KiB or more (the containers that grow), one in 61 of the rest.
  if (n < (256u << 10) && (g_分配.load(std::memory_order_relaxed) % 61 != 0 || g_样本数 >= k样本上限 - 2000)) return;
  g_采样中 = true;
  样本& s = g_样本[g_样本数];
  s.深 = backtrace(s.帧, k栈深);
  s.地址 = p;
  for (size_t i = 槽(p), n = 0; n < k表长; i = (i + 1) & (k表长 - 1), ++n)
    if (!g_表址[i]) {
      g_表址[i] = p;
      g_表号[i] = uint32_t(g_样本数);
      break;
    }
  ++g_样本数;
  g_采样中 = false;
}

void 释放(void* p) {
  if (!p || g_样本数 == 0) return;
  for (size_t i = 槽(p), n = 0; n < k表长 && g_表址[i]; i = (i + 1) & (k表长 - 1), ++n)
    if (g_表址[i] == p) {
      g_样本[g_表号[i]].地址 = nullptr;
      g_表址[i] = reinterpret_cast<void*>(1);  // a tombstone keeps later probes going
      return;
    }
}

std::string 符号(void* a) {
  Dl_info i{};
  if (!dladdr(a, &i) || !i.dli_sname) return "?";
  int st = 0;
  char* d = abi::__cxa_demangle(i.dli_sname, nullptr, nullptr, &st);
  std::string r = st == 0 && d ? d : i.dli_sname;
  std::free(d);
  if (r.size() > 110) r.resize(110);
  return r;
}

/// The first frames of the game or the engine above the allocation, counted (only the blocks
/// still held at the end when 仍在).
void 打印分配处(bool 仍在) {
  std::map<std::string, int> 计数;
  size_t 总 = 0;
  for (size_t k = 0; k < g_样本数; ++k) {
    if (仍在 && !g_样本[k].地址) continue;
    ++总;
    std::string key;
    int n = 0;
    for (int f = 2; f < g_样本[k].深 && n < 3; ++f) {
      std::string s = 符号(g_样本[k].帧[f]);
      if (s.rfind("operator new", 0) == 0 || s.rfind("std::", 0) == 0 || s.rfind("void std::", 0) == 0 ||
          s == "?")
        continue;
      key += (n ? " < " : "") + s;
      ++n;
    }
    ++计数[key];
  }
  std::vector<std::pair<int, std::string>> v;
  for (auto& [k, c] : 计数) v.push_back({c, k});
  std::sort(v.rbegin(), v.rend());
  std::fprintf(stderr, "%s (%zu of %zu samples):\n", 仍在 ? "still held at the end" : "allocation sites", 总,
               g_样本数);
  for (size_t i = 0; i < v.size() && i < 20; ++i)
    std::fprintf(stderr, "%6.1f%%  %s\n", 100.0 * v[i].first / double(总 ? 总 : 1), v[i].second.c_str());
}
}  // namespace

// Kept out of line: inlined, the compiler would pair the counting new with free()
// at each call site and warn of a mismatch that is not one.
#define 不内联 __attribute__((noinline))
不内联 void* operator new(std::size_t n) {
  g_分配.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) {
    采样(p, n);
    return p;
  }
  throw std::bad_alloc();
}
不内联 void* operator new[](std::size_t n) { return operator new(n); }
不内联 void* operator new(std::size_t n, std::align_val_t a) {
  g_分配.fetch_add(1, std::memory_order_relaxed);
  const std::size_t al = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(al, (n + al - 1) / al * al)) return p;
  throw std::bad_alloc();
}
不内联 void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
不内联 void operator delete(void* p) noexcept { 释放(p); std::free(p); }
不内联 void operator delete[](void* p) noexcept { 释放(p); std::free(p); }
不内联 void operator delete(void* p, std::size_t) noexcept { 释放(p); std::free(p); }
不内联 void operator delete[](void* p, std::size_t) noexcept { 释放(p); std::free(p); }
不内联 void operator delete(void* p, std::align_val_t) noexcept { 释放(p); std::free(p); }
不内联 void operator delete[](void* p, std::align_val_t) noexcept { 释放(p); std::free(p); }
不内联 void operator delete(void* p, std::size_t, std::align_val_t) noexcept { 释放(p); std::free(p); }
不内联 void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { 释放(p); std::free(p); }

namespace {

constexpr int k敌人数 = 1000;
constexpr int k目标子弹数 = 5000;
constexpr int k每帧最多补充 = 400;

using bench_run::峰值内存MB;

eng::Vec3 环上(int i, int n, float r) {
  const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
  return {r * std::cos(a), r * std::sin(a), 0};
}

void 放置敌人(eng::Engine& e, eng::Vec3 中心) {
  const char* 种类[] = {content::k敌人_飞机, content::k敌人_坦克, content::k敌人_投射手, content::k敌人_飞机_02};
  eng::Object* 组 = e.find("敌人组");
  for (int i = 0; i < k敌人数; ++i) {
    eng::Object* t = eng::load(种类[i % 4]);
    if (!t) continue;
    const float r = 14.0f + static_cast<float>(i % 20) * 1.3f;
    eng::Object* o = eng::instantiate(*t, 中心 + 环上(i, k敌人数, r), 0, 组);
    if (!o) continue;
    if (auto* a = o->get<敌人属性>()) a->生命 = 100000000;
    o->set_active(true);
  }
}

/// The player's side's extra launchers: real projectile templates, each shot handed a
/// record of the player's camp the way attack patterns hand theirs.
struct 发射台 {
  std::vector<eng::Object*> 模板;
  std::shared_ptr<伤害参数类> 记录 =
      std::make_shared<伤害参数类>(10, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player);
  std::vector<eng::Ref<eng::Object>> 已发射;
  int 序号 = 0;

  发射台() {
    for (const char* p : {"物体/子弹/直线子弹", "物体/子弹/推力子弹", content::k追踪导弹})
      if (eng::Object* t = eng::load(p)) 模板.push_back(t);
  }

  /// Live shots of these launchers (destroyed ones dropped).
  size_t 存活() {
    std::erase_if(已发射, [](const eng::Ref<eng::Object>& r) {
      eng::Object* o = r.get();
      return !o || o->destroyed_pending();
    });
    return 已发射.size();
  }

  void 发射(int n, eng::Vec3 中心) {
    for (int i = 0; i < n && !模板.empty(); ++i) {
      eng::Object* t = 模板[size_t(序号) % 模板.size()];
      const float angle = static_cast<float>((序号 * 37) % 360);
      ++序号;
      const eng::Vec3 at = 中心 + 环上(序号 % 16, 16, 3);
      eng::Object* o = 物品缓存::取_普通缓存组(t, at, {0, 0, angle}, nullptr);
      if (!o) continue;
      eng::send(o, 消息::设置子弹伤害, 记录);
      已发射.push_back(o->ref());
    }
  }
};

void 数一数(eng::Object& o, size_t& 子弹, size_t& 数字) {
  if (o.destroyed_pending()) return;
  if (o.get<子弹属性>()) ++子弹;
  if (o.get<伤害显示>()) ++数字;
  for (const auto& c : o.children())
    if (eng::Object* k = c.get()) 数一数(*k, 子弹, 数字);
}

double 中位数(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

void BM_FullBattle(benchmark::State& state) {
  const bool 显示数字 = state.range(0) != 0;
  // Frames measured: BATTLE_FRAMES in the environment, else 300, after a third as many to fill up.
  const char* env = std::getenv("BATTLE_FRAMES");
  const int 帧数 = std::max(10, env ? std::atoi(env) : 300), 预热 = std::max(60, 帧数 / 3);
  std::vector<double> 毫秒, 分配;
  uint64_t 发射分配 = 0, 发射数 = 0;
  size_t 子弹 = 0, 数字 = 0, 敌人 = 0;
  uint64_t 状态 = 0;
  double 对象 = 0, 堆MB = 0;
  // Each frame is timed by hand; the benchmark's own clock spans the whole run.
  for (auto _ : state) {
    const std::filesystem::path dir = bench_run::准备测试场景("steelswarm_battle_bench");
    游戏设置::伤害显示 = 显示数字 ? 伤害显示_ns::显示类型::实时 : 伤害显示_ns::显示类型::无;
    {
      eng::HeadlessApp app(7, 20000, dir);
      eng::Engine& e = app.engine();
      bench_run::进入测试场景(app);
      eng::Object* 玩家 = 玩家状态::玩家物体();
      const eng::Vec3 中心 = 玩家 ? 玩家->position() : eng::Vec3{};
      放置敌人(e, 中心);
      发射台 台;
      毫秒.clear();
      分配.clear();
      for (int f = 0; f < 预热 + 帧数; ++f) {
        if (玩家状态::生命 < 玩家状态::最大生命 / 2) 玩家状态::生命 = 玩家状态::最大生命;
        const size_t 现有 = 台.存活();
        const int 补充 = std::clamp(k目标子弹数 - static_cast<int>(现有), 0, k每帧最多补充);
        const uint64_t a0 = g_分配.load(std::memory_order_relaxed);
        const auto t0 = std::chrono::steady_clock::now();
        台.发射(补充, 中心);
        const uint64_t a1 = g_分配.load(std::memory_order_relaxed);
        app.run_frames(1);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const uint64_t a2 = g_分配.load(std::memory_order_relaxed);
        if (f < 预热) continue;
        g_采样 = std::getenv("BATTLE_ALLOC_SITES") != nullptr;
        毫秒.push_back(ms);
        分配.push_back(static_cast<double>(a2 - a0));
        发射分配 += a1 - a0;
        发射数 += static_cast<uint64_t>(补充);
      }
      if (g_采样) {
        g_采样 = false;
        打印分配处(false);
        打印分配处(true);
      }
      状态 = e.state_hash();
      对象 = static_cast<double>(e.object_count());
      堆MB = static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
      子弹 = 数字 = 0;
      for (const auto& r : e.roots())
        if (eng::Object* o = r.get()) 数一数(*o, 子弹, 数字);
      敌人 = 0;
      if (生物列表* l = 生物列表::脚本.get())
        for (const auto& r : l->敌人列表)
          if (eng::Object* o = r.get(); o && !o->destroyed_pending()) ++敌人;
    }
    content::apply_run_settings({});
    游戏设置::重置为初始值();
  }
  double 合计 = 0, 分配合计 = 0;
  for (double v : 毫秒) 合计 += v;
  for (double v : 分配) 分配合计 += v;
  state.counters["ms_per_frame_median"] = 中位数(毫秒);
  state.counters["ms_per_frame_mean"] = 毫秒.empty() ? 0 : 合计 / 毫秒.size();
  state.counters["allocs_per_frame_median"] = 中位数(分配);
  state.counters["allocs_per_frame_mean"] = 分配.empty() ? 0 : 分配合计 / 分配.size();
  state.counters["allocs_per_extra_shot"] = 发射数 ? double(发射分配) / double(发射数) : 0;
  state.counters["extra_shots_per_frame"] = 毫秒.empty() ? 0 : double(发射数) / 毫秒.size();
  state.counters["live_projectiles"] = static_cast<double>(子弹);
  state.counters["live_damage_numbers"] = static_cast<double>(数字);
  state.counters["live_enemies"] = static_cast<double>(敌人);
  state.counters["peak_rss_MB"] = 峰值内存MB();
  state.counters["live_objects"] = 对象;
  state.counters["heap_in_use_MB"] = 堆MB;
  // The same run on two builds ends in the same state when they play the same game.
  state.counters["state_hash_low24"] = static_cast<double>(状态 & 0xFFFFFF);
}
BENCHMARK(BM_FullBattle)->ArgName("numbers")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
