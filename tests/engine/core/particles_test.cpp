// Particles: bursts, continuous emission, expiry on scaled time, and their
// own random stream.
#include <gtest/gtest.h>

#include "engine/core/particles.h"
#include "engine/core/render_system.h"
#include "engine/headless/headless_app.h"

using namespace eng;

namespace {
struct Particles : ::testing::Test {
  HeadlessApp app;  // 0.02 s frames
  Engine& e = app.engine();
  // Each call creates a new object with its own emitter, owned by the engine. Equal lifetime
  // bounds remove the random spread, so expiry falls on a known frame; the caller still has to
  // call play().
  ParticleEmitter& make(int burst, float life) {
    auto* p = e.create("特效").add<ParticleEmitter>();
    p->burst = burst;
    p->lifetime = {life, life};
    return *p;
  }
};
}  // namespace

TEST_F(Particles, BurstLivesForItsLifetime) {
  ParticleEmitter& p = make(12, 0.1f);
  EXPECT_EQ(p.count(), 0u);
  p.play();
  EXPECT_EQ(p.count(), 12u) << "the burst is there at once";
  EXPECT_TRUE(p.playing());
  // Four frames are 0.08 s, short of the 0.1 s lifetime; the fifth reaches it and the whole burst
  // goes at once. Playing is separate from having particles and lasts until the emission time is
  // over.
  app.run_frames(4);
  EXPECT_EQ(p.count(), 12u);
  app.run_frames(1);
  EXPECT_EQ(p.count(), 0u);
  app.run_frames(50);
  EXPECT_FALSE(p.playing()) << "emission ends after its duration";
  EXPECT_EQ(p.count(), 0u);
}

TEST_F(Particles, RateEmitsOverTheDurationAndLoops) {
  struct Case {
    const char* name;
    float rate, duration;
    bool loop;
    int burst, frames;
    size_t expect;
  };
  // At 50 per second a 0.02 s frame emits one particle. 100 frames are 2 s, but emission stops
  // after the 1 s duration, hence 50. The capped case would emit 1000 and is held at
  // max_particles.
  const Case cases[] = {
      {"rate only", 50, 1, false, 0, 100, 50},
      {"burst then rate", 50, 1, false, 5, 100, 55},
      {"half way", 50, 1, false, 0, 25, 25},
      {"looping bursts", 0, 0.2f, true, 3, 30, 3 + 3 * 3},  // bursts at 0, 0.2, 0.4, 0.6 s
      {"capped", 1000, 1, false, 0, 50, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A lifetime of 100 s outlasts every case, so the count equals the number emitted.
    ParticleEmitter& p = make(c.burst, 100);
    p.rate = c.rate;
    p.duration = c.duration;
    p.loop = c.loop;
    p.max_particles = 64;
    p.play();
    app.run_frames(c.frames);
    EXPECT_EQ(p.count(), c.expect);
    p.stop(true);
  }
}

TEST_F(Particles, PausedGameFreezesParticles) {
  ParticleEmitter& p = make(4, 0.1f);
  // The particles must be moving, or the unchanged position below would prove nothing.
  p.speed = {2, 2};
  p.play();
  app.run_frames(1);
  const Vec2 at = p.particles()[0].pos;
  e.set_time_scale(0);
  app.run_frames(20);
  EXPECT_EQ(p.count(), 4u);
  EXPECT_EQ(p.particles()[0].pos, at);
  e.set_time_scale(1);
  // With the one frame before the pause this makes five, or 0.1 s; the twenty paused frames do not
  // age the particles.
  app.run_frames(4);
  EXPECT_EQ(p.count(), 0u);
}

TEST_F(Particles, OwnSeededStreamLeavesGameRandomAlone) {
  define_template("测试/特效/火花", [](Builder& b) {
    auto* p = b.root().add<ParticleEmitter>();
    p->burst = 20;
    p->seed = 77;
    p->spawn_radius = 1;
  });
  // A copy of the generator. Drawing once from both at the end gives equal values only if nothing
  // drew from the engine's own stream in between.
  Random before = e.random();
  Object* proto = e.load("测试/特效/火花");
  auto* a = e.instantiate(*proto, {0, 0, 0}, 0)->get<ParticleEmitter>();
  auto* b = e.instantiate(*proto, {0, 0, 0}, 0)->get<ParticleEmitter>();
  ParticleEmitter& c = make(20, 1);
  ParticleEmitter& d = make(20, 1);
  for (ParticleEmitter* p : {a, b, &c, &d}) p->play();
  app.run_frames(10);
  ASSERT_EQ(a->count(), 20u);
  for (size_t i = 0; i < a->count(); ++i) {
    EXPECT_EQ(a->particles()[i].pos, b->particles()[i].pos);
    EXPECT_EQ(a->particles()[i].life, b->particles()[i].life);
  }
  EXPECT_NE(c.particles()[0].pos, d.particles()[0].pos) << "unseeded emitters differ from each other";
  EXPECT_EQ(e.random().next_u64(), before.next_u64()) << "the game's stream did not move";
}

TEST_F(Particles, SpreadAndSpeedShapeTheCloud) {
  Object& o = e.create("喷口");
  o.set_angle(90);  // up points to -x
  auto* p = o.add<ParticleEmitter>();
  p->burst = 50;
  // No spread and a fixed speed of 1 send all particles along the object's up direction, so after
  // 1 s each is one unit away, at {-1, 0}.
  p->spread = 0;
  p->speed = {1, 1};
  p->lifetime = {10, 10};
  p->play();
  app.run_frames(50);  // 1 s
  for (const Particle& q : p->particles()) {
    EXPECT_NEAR(q.pos.x, -1, 1e-3);
    EXPECT_NEAR(q.pos.y, 0, 1e-3);
  }
}

TEST_F(Particles, DrawnAsQuadsWhileAliveAndNotWhenDisabled) {
  ParticleEmitter& p = make(7, 0.5f);
  p.look = ParticleEmitter::Look::Square;
  p.size_start = p.size_end = 0.5f;
  p.play();
  DrawList list;
  render::build(e, list);
  EXPECT_EQ(list.vertices.size(), 7u * 6);
  p.look = ParticleEmitter::Look::Round;
  // Cleared so that the next count comes from the next build alone.
  list.clear();
  render::build(e, list);
  // A square takes one quad of 6 vertices, so 7 particles give 42; a round one takes three times
  // as many, giving 126.
  EXPECT_EQ(list.vertices.size(), 7u * 6 * 3);
  p.set_enabled(false);
  EXPECT_EQ(p.count(), 0u) << "a disabled effect drops its particles";
  list.clear();
  render::build(e, list);
  EXPECT_TRUE(list.vertices.empty());
}
