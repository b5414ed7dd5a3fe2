// Engine core costs per frame: frame callbacks, spawn/destroy churn of
// three-stage projectiles, timers, named messages.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/headless/headless_app.h"

using namespace eng;

namespace {
class Mover : public Comp<Mover> {
 public:
  Vec2 v{1, 0.5f};
  void on_frame() override {
    Object& o = object();
    Vec2 p = o.position2() + v * dt();
    if (p.x > 50 || p.x < -50) v.x = -v.x;
    if (p.y > 50 || p.y < -50) v.y = -v.y;
    o.set_position(p);
  }
};

class Lifetime : public Comp<Lifetime> {
 public:
  float seconds = 1;
  void on_first_run() override {
    after(seconds, [this] { destroy(&object()); });
  }
};

inline constexpr Message<int> 设置子弹伤害{"设置子弹伤害"};

class Stage : public Comp<Stage> {
 public:
  int hits = 0;
  void 设置子弹伤害(int d) { hits += d; }
  static void messages(MessageTable& t) { t.on<&Stage::设置子弹伤害>(::设置子弹伤害); }
};

class Gun : public Comp<Gun> {
 public:
  int per_frame = 50;
  void on_frame() override {
    Object* t = load("基准/子弹");
    for (int i = 0; i < per_frame; ++i) {
      Object* b = instantiate(*t, {rng().range(-40.f, 40.f), rng().range(-40.f, 40.f), 0}, 0);
      send(b, 设置子弹伤害, 1);
    }
  }
};

class Periodic : public Comp<Periodic> {
 public:
  int n = 0;
  void on_create() override {
    every(0, 1.0, [this] { ++n; });
    every(0.25, 0.5, [this] { ++n; });
  }
};

void define_bullet() {
  static bool done = false;
  if (done) return;
  done = true;
  define_template("基准/子弹", [](Builder& b) {
    Object& r = b.root();
    r.add<Mover>();
    r.add<Lifetime>()->seconds = 1.0f;
    r.add<Stage>();
    for (const char* n : {"前", "中", "后"}) b.child(r, n).add<Stage>();
  });
}
}  // namespace

static void BM_FrameCallbacks(benchmark::State& st) {
  HeadlessApp app;
  for (int i = 0; i < st.range(0); ++i) app.engine().create("m").add<Mover>();
  app.run_frames(2);
  for (auto _ : st) app.run_frames(1);
  st.SetLabel("on_frame calls per frame: " + std::to_string(st.range(0)));
}
BENCHMARK(BM_FrameCallbacks)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_SpawnDestroyChurn(benchmark::State& st) {
  define_bullet();
  HeadlessApp app;
  app.engine().create("gun").add<Gun>()->per_frame = int(st.range(0));
  app.run_frames(60);  // reach steady state: 50 frames of bullets alive
  for (auto _ : st) app.run_frames(1);
  st.counters["objects"] = double(app.engine().object_count());
}
BENCHMARK(BM_SpawnDestroyChurn)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

static void BM_Timers(benchmark::State& st) {
  HeadlessApp app;
  for (int i = 0; i < st.range(0); ++i) app.engine().create("t").add<Periodic>();
  app.run_frames(2);
  for (auto _ : st) app.run_frames(1);
}
BENCHMARK(BM_Timers)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

static void BM_SendMessage(benchmark::State& st) {
  define_bullet();
  HeadlessApp app;
  Object* b = instantiate(*load("基准/子弹"), {0, 0, 0}, 0);
  for (auto _ : st) benchmark::DoNotOptimize(send(b, 设置子弹伤害, 1));
}
BENCHMARK(BM_SendMessage);

// A name only known at run time: hashed on every send, still no lock.
static void BM_SendDynamic(benchmark::State& st) {
  class Door : public Comp<Door> {
   public:
    int n = 0;
    void 开门() { ++n; }
    static void messages(MessageTable& t) { t.on<&Door::开门>(Message<>{"开门"}); }
  };
  HeadlessApp app;
  Object& o = app.engine().create("门");
  o.add<Door>();
  const std::string name = "开门";
  for (auto _ : st) benchmark::DoNotOptimize(send_dynamic(&o, name));
}
BENCHMARK(BM_SendDynamic);
