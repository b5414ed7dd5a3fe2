// Frame cost of the physics layer in a headless scene: N dynamic solid
// circles wandering (random-walk velocities, bouncing off the edges of the
// arena) among M static trigger zones (boxes and circles) that count enters.
// The arena grows with the crowd so that there is about one body per 16
// square units, roughly a busy screen of the game.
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

}  // namespace

BENCHMARK(BM_PhysicsFrame)
    ->ArgNames({"bodies", "triggers"})
    ->ArgsProduct({{100, 1000, 5000}, {100, 1000, 5000}})
    ->Unit(benchmark::kMillisecond);
