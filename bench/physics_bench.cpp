// Frame cost of the physics layer in a headless scene: N dynamic solid
// circles wandering (random-walk velocities, bouncing off the edges of the
// arena) among M static trigger zones (boxes and circles) that count enters.
// The arena grows with the crowd so that there is about one body per 16
// square units, roughly a busy screen of the game.
//
// BM_ProjectileVolumes holds the volumes of projectile_bench's frame with the
// engine alone: 1000 enemy trigger circles under kinematic bodies, and the
// three projectile kinds fired from sixteen turrets on a ring, moved the way
// their flights move them but by one plain component each, so that
// projectile_bench / this case is the game's share of that frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/physics.h"
#include "engine/headless/headless_app.h"

using namespace eng;

namespace {

long g_enters = 0;

class EnterCounter : public Comp<EnterCounter> {
 public:
  void on_trigger_enter(Volume&, Volume&) override { ++g_enters; }
};

/// Steers every wanderer once a physics step: a random nudge, a speed cap,
/// and a bounce at the arena's edge.
class Herd : public Comp<Herd> {
 public:
  std::vector<Body*> bodies;
  float half = 10;
  void on_physics_step() override {
    Random& rng = Engine::current()->random();
    for (Body* b : bodies) {
      Vec2 v = b->velocity + Vec2{rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f)} * 0.6f;
      float speed = v.length();
      if (speed > 3) v *= 3 / speed;
      Object& o = b->object();
      Vec3 p = o.position();
      if ((p.x < -half && v.x < 0) || (p.x > half && v.x > 0)) v.x = -v.x;
      if ((p.y < -half && v.y < 0) || (p.y > half && v.y > 0)) v.y = -v.y;
      b->velocity = v;
    }
  }
};

void BM_PhysicsFrame(benchmark::State& state) {
  const int n = int(state.range(0));
  const int m = int(state.range(1));
  HeadlessApp app(7);
  Engine& e = app.engine();
  Random& rng = e.random();
  const float half = 2 * std::sqrt(float(std::max(n, m)));  // (2·half)² = 16 per body
  Herd* herd = e.create("herd").add<Herd>();
  herd->half = half;
  for (int i = 0; i < m; ++i) {
    Object& o = e.create("zone");
    o.set_position(Vec3{rng.range(-half, half), rng.range(-half, half), 0});
    o.set_local_angle(rng.range(0.0f, 360.0f));
    if (i % 2) o.add<Volume>(Volume::box({rng.range(1.0f, 3.0f), rng.range(1.0f, 3.0f)}, true));
    else o.add<Volume>(Volume::circle(rng.range(0.5f, 1.5f), true));
    o.add<EnterCounter>();
  }
  for (int i = 0; i < n; ++i) {
    Object& o = e.create("wanderer");
    o.set_position(Vec3{rng.range(-half, half), rng.range(-half, half), 0});
    Body* b = o.add<Body>();
    b->velocity = {rng.range(-3.0f, 3.0f), rng.range(-3.0f, 3.0f)};
    o.add<Volume>(Volume::circle(0.5f));
    herd->bodies.push_back(b);
  }
  app.run_frames(10);  // settle the first overlaps
  g_enters = 0;
  for (auto _ : state) app.run_frames(1);
  state.counters["enters/frame"] = benchmark::Counter(double(g_enters), benchmark::Counter::kAvgIterations);
  state.counters["pairs"] = double(e.physics().pair_count());
}

constexpr int kShotLayer = 8;  // projectiles never touch each other
constexpr float kShotLife = 1.0f;

/// Flies a projectile straight along its facing: `speed` growing by `accel`
/// per second up to `top` (the straight and the homing flights; the homing
/// turn needs the game's target search and is left out). The thrust kind
/// only needs its body's velocity set once.
class Flight : public Comp<Flight> {
 public:
  float start = 10, accel = 5, top = 20;
  float thrust_lo = 0, thrust_hi = 0;  // > 0: a thrust shot, moved by its dynamic body
  void on_enable() override {
    speed_ = start;
    if (thrust_hi > 0)
      if (Body* b = object().get<Body>())
        b->velocity = object().up() * Engine::current()->random().range(thrust_lo, thrust_hi);
  }
  void on_frame() override {
    if (thrust_hi > 0) return;
    const float dt = Engine::current()->time().dt;
    object().translate(Vec3{object().up() * (speed_ * dt), 0});
    if (speed_ < top) speed_ += accel * dt;
  }
  void on_trigger_enter(Volume&, Volume&) override { ++g_enters; }

 private:
  float speed_ = 0;
};

void define_shots() {
  static bool done = false;
  if (done) return;
  done = true;
  define_template("物理测速/直线", [](Builder& b) {
    b.root().add<Body>()->kinematic = true;
    b.root().add<Volume>(Volume::circle(0.15f, true));
    b.root().add<Flight>();
  });
  define_template("物理测速/推力", [](Builder& b) {
    Body* body = b.root().add<Body>();
    body->drag = 1;
    b.root().add<Volume>(Volume::circle(0.2f, true));
    Flight* f = b.root().add<Flight>();
    f->thrust_lo = 8;
    f->thrust_hi = 14;
  });
  define_template("物理测速/追踪", [](Builder& b) {
    b.root().add<Body>()->kinematic = true;
    b.root().add<Volume>(Volume::circle(0.15f, true));
    Flight* f = b.root().add<Flight>();
    f->start = 4;
    f->accel = 0.5f;
    f->top = 12;
  });
}

void BM_ProjectileVolumes(benchmark::State& state) {
  const int live = int(state.range(0));
  define_shots();
  HeadlessApp app(7);
  Engine& e = app.engine();
  e.physics().set_layer_collision(kShotLayer, kShotLayer, false);
  std::vector<Object*> kinds;
  for (const char* p : {"物理测速/直线", "物理测速/推力", "物理测速/追踪"}) kinds.push_back(e.load(p));
  Object& group = e.create("敌人组");
  for (int i = 0; i < 1000; ++i) {
    Object& en = e.create("敌人", &group);
    en.set_position(Vec3{e.random().range(-60.0f, 60.0f), e.random().range(-60.0f, 60.0f), 0});
    en.add<Body>()->kinematic = true;
    en.add<Volume>(Volume::circle(0.5f, true));
  }
  int fired = 0;
  const int per_frame = int(live * 0.02f / kShotLife);
  auto fire = [&] {
    for (int i = 0; i < per_frame; ++i) {
      Object* kind = kinds[fired % kinds.size()];
      const float angle = float((fired * 37) % 360);
      ++fired;
      // Sixteen turrets on a ring fire in turn.
      const float a = float(fired % 16) * 0.3927f;
      Object* o = e.instantiate(*kind, Vec3{30 * std::cos(a), 30 * std::sin(a), 0}, angle);
      o->set_layer(kShotLayer);
      e.destroy(o, e.random().range(kShotLife, kShotLife + 0.1f));
    }
  };
  for (int f = 0; f < 60; ++f) {  // fill to steady state
    fire();
    app.run_frames(1);
  }
  g_enters = 0;
  for (auto _ : state) {
    fire();
    app.run_frames(1);
  }
  state.counters["live_objects"] = double(e.object_count());
  state.counters["enters/frame"] = benchmark::Counter(double(g_enters), benchmark::Counter::kAvgIterations);
  state.counters["pairs"] = double(e.physics().pair_count());
}

}  // namespace

BENCHMARK(BM_ProjectileVolumes)
    ->ArgName("projectiles")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PhysicsFrame)
    ->ArgNames({"bodies", "triggers"})
    ->ArgsProduct({{100, 1000, 5000}, {100, 1000, 5000}})
    ->Unit(benchmark::kMillisecond);
