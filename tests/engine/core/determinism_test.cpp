// The same seed and the same inputs give the same state after N frames.
#include <gtest/gtest.h>

#include "engine/core/physics.h"
#include "engine/headless/headless_app.h"

using namespace eng;

namespace {
// Compares state hashes of whole runs filled with random motion, timers, routines and delayed
// destruction, so a difference in any of these can show up. Each wanderer draws its velocity every
// 0.3 s and drops five short-lived children at random intervals, while a held key moves it
// upwards.
class Wanderer : public Comp<Wanderer> {
 public:
  void on_first_run() override {
    every(0, 0.3, [this] { body()->velocity = {rng().range(-3.f, 3.f), rng().range(-3.f, 3.f)}; });
    start(spawn_children());
  }
  void on_frame() override {
    if (input().held(Key::Space)) object().translate({0, dt(), 0});
  }
  Routine spawn_children() {
    for (int i = 0; i < 5; ++i) {
      co_await wait(rng().range(0.1f, 0.5f));
      Object& c = create("火花");
      c.set_position(object().position());
      destroy(&c, rng().range(0.2f, 1.0f));
    }
  }
  Body* body() { return object().get<Body>(); }
};

// Every run builds its own engine, so nothing carries over between runs. The key is pressed after
// 50 of the 300 frames, so runs with and without it share the same start.
uint64_t run(uint64_t seed, bool press_space) {
  HeadlessApp app(seed);
  Engine& e = app.engine();
  for (int i = 0; i < 40; ++i) {
    Object& o = e.create("w" + std::to_string(i));
    o.set_position(Vec2{e.random().range(-10.f, 10.f), e.random().range(-10.f, 10.f)});
    o.add<Body>()->drag = 0.5f;
    o.add<Volume>(Volume::circle(0.5f));
    o.add<Wanderer>();
  }
  app.run_frames(50);
  if (press_space) app.press(Key::Space);
  app.run_frames(250);
  return e.state_hash();
}
}  // namespace

TEST(Determinism, SameSeedAndInputsSameHash) {
  uint64_t a = run(11, true);
  EXPECT_EQ(a, run(11, true));
  EXPECT_NE(a, run(12, true)) << "the seed matters";
  EXPECT_NE(a, run(11, false)) << "the input matters";
}
