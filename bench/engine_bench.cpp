// Engine core costs per frame: frame callbacks, spawn/destroy churn of
// three-stage projectiles, timers, named messages, world transforms of a
// deep tree.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/headless_app.h"

using namespace eng;

namespace {
// Moves in a straight line and reverses an axis once the new position is beyond 50 on it. The
// position is not clamped, so an object may overshoot the edge for a frame.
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
  // seconds is read when the timer is armed here, so a value set after add(), as in define_bullet,
  // must be in place before the first run.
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
  // Two repeating timers per object, so Arg(1000) keeps 2000 of them going.
  void on_create() override {
    every(0, 1.0, [this] { ++n; });
    every(0.25, 0.5, [this] { ++n; });
  }
};

void define_bullet() {
  // Several benchmarks call this, and the library may call each of them repeatedly; the flag keeps
  // the template defined once per process.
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
  // Frames run before the timed loop keep creation and first-run work out of the measurement.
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
  // A bullet is a root with three children. At 20 per frame and about 50 frames of life, some 1000
  // bullets or 4000 objects are alive.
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

// World transforms of a deep-ish tree: a turned and scaled formation, 100
// squads turned each their own way, 10 craft per squad and 5 parts on each
// craft, so every part sits three levels below the formation (5000 parts).
namespace {
struct Formation {
  HeadlessApp app;
  Object* root = nullptr;
  std::vector<Object*> squads;
  std::vector<Object*> parts;
  Formation() {
    Engine& e = app.engine();
    root = &e.create("编队");
    root->set_local_position({3, -2, 0});
    root->set_local_angle(30);
    root->set_local_scale({1.5f, 1.5f, 1});
    for (int s = 0; s < 100; ++s) {
      Object& sq = e.create("小队", root);
      sq.set_local_position({float(s % 10) * 4, float(s / 10) * 4, 0});
      sq.set_local_angle(float(s * 7));
      squads.push_back(&sq);
      for (int c = 0; c < 10; ++c) {
        Object& craft = e.create("飞机", &sq);
        craft.set_local_position({float(c) * 0.5f, 1, 0});
        craft.set_local_angle(float(c * 11));
        for (int p = 0; p < 5; ++p) {
          Object& part = e.create("部件", &craft);
          part.set_local_position({0.1f * float(p), 0.2f, 0});
          parts.push_back(&part);
        }
      }
    }
  }
  float read_all() const {
    float sum = 0;
    for (const Object* p : parts) {
      Vec2 w = p->position2();
      sum += w.x + w.y + p->angle();
    }
    return sum;
  }
};
}  // namespace

// Nothing moves: every read is of an unchanged object.
static void BM_WorldReadStill(benchmark::State& st) {
  Formation f;
  for (auto _ : st) benchmark::DoNotOptimize(f.read_all());
  st.SetItemsProcessed(st.iterations() * int64_t(f.parts.size()));
}
BENCHMARK(BM_WorldReadStill)->Unit(benchmark::kMicrosecond);

// The formation turns between reads: every part's place changes each time.
static void BM_WorldReadAfterRootTurn(benchmark::State& st) {
  Formation f;
  float a = 0;
  for (auto _ : st) {
    a = a >= 359 ? 0 : a + 1;
    f.root->set_local_angle(a);
    benchmark::DoNotOptimize(f.read_all());
  }
  st.SetItemsProcessed(st.iterations() * int64_t(f.parts.size()));
}
BENCHMARK(BM_WorldReadAfterRootTurn)->Unit(benchmark::kMicrosecond);

// One squad in ten moves between reads, as when a few groups manoeuvre.
static void BM_WorldReadSomeSquadsMove(benchmark::State& st) {
  Formation f;
  float t = 0;
  for (auto _ : st) {
    t += 0.01f;
    for (size_t i = 0; i < f.squads.size(); i += 10) {
      Vec3 p = f.squads[i]->local_position();
      f.squads[i]->set_local_position({p.x, p.y + (t > 1 ? -0.01f : 0.01f), 0});
    }
    if (t > 2) t = 0;
    benchmark::DoNotOptimize(f.read_all());
  }
  st.SetItemsProcessed(st.iterations() * int64_t(f.parts.size()));
}
BENCHMARK(BM_WorldReadSomeSquadsMove)->Unit(benchmark::kMicrosecond);
