/*
 * Spawns, moves and draws the particles of one emitter. Enabling puts it on the shared emitter
 * list; play() restarts the clock and emits the burst. Each simulate() first ages and moves the
 * live particles, then emits what the rate and looping call for, so new particles first move on
 * the following call.
 */
#include "engine/core/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace eng {

using namespace render_detail;

namespace {
// Frame times add up a hair short of round numbers (5 × 0.02 s < 0.1 s in
// floats); lifetimes and durations end within this much.
constexpr float kSlack = 1e-5f;
}  // namespace

void ParticleEmitter::on_create() {
  // A fixed mix of the creation order keeps every emitter on its own stream
  // and the same stream run after run.
  rng_.reseed(seed != 0 ? seed : 0x9E3779B97F4A7C15ULL ^ (creation_seq() * 0xBF58476D1CE4E5B9ULL));
}

void ParticleEmitter::on_enable() {
  emitters().add(this, slot_.v);
  if (play_on_enable) play();
}

void ParticleEmitter::on_disable() {
  emitters().remove(slot_.v);
  stop(true);
}

void ParticleEmitter::play() {
  if (!active_and_enabled()) return;  // an effect on a hidden object shows nothing
  emitting_ = true;
  clock_ = 0;
  owed_ = 0;
  emit(burst);
}

void ParticleEmitter::stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.v.clear();
}

void ParticleEmitter::emit(int n) {
  auto& ps = particles_.v;
  // With 250 of 256 alive, a request for 10 emits 6; the rest are dropped, not queued.
  const int room = std::max(0, max_particles - int(ps.size()));
  n = std::min(n, room);
  if (n <= 0) return;
  const Object& o = object();
  const Vec2 origin = local_space ? Vec2{} : o.position2();
  const float heading = local_space ? 0.0f : o.angle();
  for (int i = 0; i < n; ++i) {
    Particle p;
    // A spread of 90 turns the direction at most 45 degrees to either side of the heading.
    const float dir = heading + rng_.range(-0.5f, 0.5f) * std::clamp(spread, 0.0f, 360.0f);
    p.vel = up_of(dir) * rng_.range(speed.x, speed.y);
    p.pos = origin;
    if (spawn_radius > 0) {
      // Uniform over the disc: radius from the square root.
      const float r = spawn_radius * std::sqrt(rng_.value()), a = rng_.range(0.0f, 360.0f);
      p.pos += up_of(a) * r;
    }
    // The floor keeps life above zero, since draw() divides by it.
    p.life = std::max(1e-3f, rng_.range(lifetime.x, lifetime.y));
    ps.push_back(p);
  }
}

void ParticleEmitter::simulate(float dt) {
  if (!(dt > 0)) return;
  auto& ps = particles_.v;
  // Drag 2 over 0.1 s keeps 0.8 of the velocity; the clamp makes a long step stop a particle
  // instead of reversing it.
  const float keep = drag > 0 ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
  // Survivors are packed in place and keep their order; w never passes i, so no unread particle is
  // overwritten.
  size_t w = 0;
  for (size_t i = 0; i < ps.size(); ++i) {
    Particle p = ps[i];
    p.age += dt;
    if (p.age >= p.life - kSlack) continue;
    p.vel = (p.vel + gravity * dt) * keep;
    p.pos += p.vel * dt;
    ps[w++] = p;
  }
  ps.resize(w);
  if (!emitting_.v) return;
  clock_ += dt;
  if (rate > 0) {
    // At rate 30 and steps of 0.02 s, owed_ reaches 0.6 and emits none, then 1.2 emits one and
    // carries 0.2.
    owed_ += rate * dt;
    const int n = int(owed_);
    owed_ -= float(n);
    emit(n);
  }
  if (duration > 0 && clock_ >= duration - kSlack) {
    if (loop) {
      // Subtracting keeps the overshoot, so loops don't drift: 1.02 s into a 1 s duration restarts
      // at 0.02.
      clock_ -= duration;
      emit(burst);
    } else {
      emitting_ = false;
    }
  }
}

void ParticleEmitter::draw(DrawContext& ctx) const {
  const Affine m = local_space ? ctx.world_to_screen * object_affine(object()) : ctx.world_to_screen;
  const float unit = local_space ? m.max_scale() : ctx.ppu;
  const int segs = look == Look::Round ? 8 : 4;
  for (const Particle& p : particles_.v) {
    const float t = p.age / p.life;
    const float half = 0.5f * unit * (size_start + (size_end - size_start) * t);
    if (!(half > 0)) continue;
    const Color c{color_start.r + (color_end.r - color_start.r) * t, color_start.g + (color_end.g - color_start.g) * t,
                  color_start.b + (color_end.b - color_start.b) * t, color_start.a + (color_end.a - color_start.a) * t};
    if (c.a <= 0) continue;
    const Vec2 s = m.apply(p.pos);
    // A square's corner lies about 1.41 halves from its centre, so 1.5 covers it.
    if (!ctx.on_screen(s, half * 1.5f)) continue;
    if (segs == 4) {
      ctx.out.add_quad(kNoTexture, {{s.x - half, s.y - half}, c, {}}, {{s.x + half, s.y - half}, c, {}},
                       {{s.x + half, s.y + half}, c, {}}, {{s.x - half, s.y + half}, c, {}});
    } else {
      static const Vec2 kRing[8] = {{1, 0}, {0.7071f, 0.7071f}, {0, 1}, {-0.7071f, 0.7071f},
                                    {-1, 0}, {-0.7071f, -0.7071f}, {0, -1}, {0.7071f, -0.7071f}};
      // Six triangles fanned from the first ring point fill the octagon without a centre vertex.
      for (int k = 1; k + 1 < 8; ++k)
        ctx.out.add_triangle(kNoTexture, {s + kRing[0] * half, c, {}}, {s + kRing[k] * half, c, {}},
                             {s + kRing[k + 1] * half, c, {}});
    }
  }
}

}  // namespace eng
