// Projectile cost in a headless scene: 1000 enemies (circles under kinematic
// bodies) and a few thousand live projectiles of the three flights (straight,
// thrust, homing), fired continuously from the arena's centre so that as many
// are spawned as end each frame. Reports the frame time, the spawn and
// destroy cost per projectile, and the peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/bench_run.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/headless/headless_app.h"
#include "game/combat/子弹飞行_推力.h"
#include "game/combat/子弹飞行_直线.h"
#include "game/combat/子弹飞行_追踪.h"
#include "game/core/消息.h"
#include "game/core/生物列表.h"
#include "game/enemies/敌人属性.h"
#include "game/core/物品缓存.h"

namespace {

constexpr float kLife = 1.0f;  // seconds: 50 frames
constexpr int kLayer = 8;      // the projectiles' layer

void 定义模板() {
  static bool done = false;
  if (done) return;
  done = true;
  eng::define_template("测速/直线", [](eng::Builder& b) {
    b.root().add<eng::Body>()->kinematic = true;
    b.root().add<eng::Volume>(eng::Volume::circle(0.15f, true));
    auto* f = b.root().add<子弹飞行>();
    f->生命周期 = {kLife, kLife};
    f->碰撞 = 子弹飞行基础::碰撞类型::碰撞继续;
    f->速度 = 10;
    f->加速度 = 5;
    f->最大速度 = 20;
  });
  eng::define_template("测速/推力", [](eng::Builder& b) {
    b.root().add<eng::Volume>(eng::Volume::circle(0.2f, true));
    auto* f = b.root().add<子弹飞行_推力>();
    f->生命周期 = {kLife, kLife};
    f->碰撞 = 子弹飞行基础::碰撞类型::碰撞继续;
    f->推力范围 = {8, 14};
    f->阻力 = 1;
  });
  eng::define_template("测速/追踪", [](eng::Builder& b) {
    b.root().add<eng::Body>()->kinematic = true;
    b.root().add<eng::Volume>(eng::Volume::circle(0.15f, true));
    auto* f = b.root().add<子弹飞行_追踪_导弹>();
    f->生命周期 = {kLife, kLife};
    f->碰撞 = 子弹飞行基础::碰撞类型::碰撞继续;
    f->自动寻敌半径 = 10;
    f->寻敌频率 = 0.5f;
    f->初始速度 = 4;
    f->最大速度 = 12;
  });
}

struct 场景 {
  eng::HeadlessApp app{7};
  eng::Engine& e = app.engine();
  std::vector<eng::Object*> 模板;
  std::shared_ptr<伤害参数类> 记录 =
      std::make_shared<伤害参数类>(10, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player);
  int 序号 = 0;

  场景() {
    定义模板();
    生物列表::脚本.reset();
    物品缓存::普通缓存组.clear();
    e.create("生物列表").add<生物列表>();
    // Projectiles of one camp never touch each other.
    e.physics().set_layer_collision(kLayer, kLayer, false);
    for (const char* p : {"测速/直线", "测速/推力", "测速/追踪"}) 模板.push_back(eng::load(p));
    eng::Object& group = e.create("敌人组");
    for (int i = 0; i < 1000; ++i) {
      eng::Object& en = e.create("敌人", &group);
      en.set_tag("敌人");
      en.set_position(eng::Vec3{eng::rng().range(-60.0f, 60.0f), eng::rng().range(-60.0f, 60.0f), 0});
      en.add<eng::Body>()->kinematic = true;
      en.add<eng::Volume>(eng::Volume::circle(0.5f, true));
      en.add<敌人属性>();
      生物列表::脚本->添加生物(&en);
    }
  }
  ~场景() { 生物列表::脚本.reset(); }

  void 发射(int n) {
    for (int i = 0; i < n; ++i) {
      eng::Object* t = 模板[序号 % 模板.size()];
      const float angle = static_cast<float>((序号 * 37) % 360);
      ++序号;
      // Sixteen turrets on a ring fire in turn.
      const float a = static_cast<float>(序号 % 16) * 0.3927f;
      const eng::Vec3 at{30 * std::cos(a), 30 * std::sin(a), 0};
      eng::Object* o = 物品缓存::取_普通缓存组(t, at, {0, 0, angle}, nullptr);
      o->set_tag("友方子弹");
      o->set_layer(kLayer);
      eng::send(o, 消息::设置子弹伤害, 记录);
    }
  }
};

using bench_run::峰值内存MB;

void BM_ProjectileFrame(benchmark::State& state) {
  const int live = static_cast<int>(state.range(0));
  场景 s;
  const int per_frame = static_cast<int>(live * 0.02f / kLife);
  // Fill to steady state: the lifetime is up to kLife + 0.1 s.
  for (int f = 0; f < 60; ++f) {
    s.发射(per_frame);
    s.app.run_frames(1);
  }
  for (auto _ : state) {
    s.发射(per_frame);
    s.app.run_frames(1);
  }
  state.counters["live_objects"] = static_cast<double>(s.e.object_count());
  state.counters["ms_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3, benchmark::Counter::kIsRate |
                                                                            benchmark::Counter::kInvert);
  state.counters["peak_rss_MB"] = 峰值内存MB();
}
BENCHMARK(BM_ProjectileFrame)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// Spawning (take from the cache, tag, record) and handing back, per projectile.
void BM_SpawnAndDestroy(benchmark::State& state) {
  场景 s;
  const int n = 1000;
  for (auto _ : state) {
    s.发射(n);
    state.PauseTiming();
    std::vector<eng::Ref<eng::Object>> live;
    for (auto& r : s.e.roots())
      if (r && r->get<子弹飞行基础>()) live.push_back(r);
    state.ResumeTiming();
    for (auto& r : live) 物品缓存::存_普通缓存组(r.get());
    s.app.run_frames(1);  // the destroy flush
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["us_per_projectile"] =
      benchmark::Counter(static_cast<double>(state.iterations() * n) * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["peak_rss_MB"] = 峰值内存MB();
}
BENCHMARK(BM_SpawnAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
