// Particle emitter: short-lived dots for muzzle flashes, sparks, explosions
// and pickups. Simulated once per frame on scaled time (so effects freeze
// while the game is paused), headless too, where nothing is drawn but the
// particle state is the same.
//
// Each emitter draws its randomness from its own generator, seeded from
// `seed` (or, when 0, from its creation order), never from the game's
// random stream: adding or tuning an effect must not change how a run
// plays out.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/render_internal.h"

namespace eng {

struct Particle {
  Vec2 pos;  // world position (local to the emitter when local_space)
  Vec2 vel;  // units per second
  float age = 0, life = 1;
};

/// A subclass overriding on_enable/on_disable calls the base's first (that is how it
/// joins and leaves the render system's list).
class ParticleEmitter : public Comp<ParticleEmitter> {
 public:
  enum class Look : uint8_t { Square, Round };

  // ---- emission ----
  int burst = 10;         // particles at play() (and at each loop restart)
  float rate = 0;         // further particles per second while emitting
  float duration = 1;     // emitting time after play(), s; <= 0: until stop()
  bool loop = false;      // restart (burst included) at the end of each duration
  bool play_on_enable = false;
  int max_particles = 256;
  uint64_t seed = 0;      // 0: derived from the creation order

  // ---- each particle ----
  Vec2 lifetime{0.5f, 1.0f};  // s, uniform in [x, y]
  Vec2 speed{1, 3};           // units/s, uniform in [x, y]
  float spread = 360;         // degrees around the object's up; 360 = every way
  float spawn_radius = 0;     // start within this distance of the object
  Vec2 gravity{0, 0};         // units/s²
  float drag = 0;             // velocity lost per second, as a fraction
  float size_start = 0.2f, size_end = 0;  // world units, over the lifetime
  Color color_start{1, 1, 1, 1}, color_end{1, 1, 1, 0};
  bool local_space = false;   // particles follow the object instead of staying where emitted

  // ---- drawing ----
  Look look = Look::Square;
  int sorting_order = 0;
  bool visible = true;

  /// Starts emitting: the burst at once, then `rate` per second for `duration`.
  void play();
  /// Stops emitting; live particles run out unless `clear`.
  void stop(bool clear = false);
  /// Emits n particles now.
  void emit(int n);
  /// Emitting, or particles still alive.
  bool playing() const { return emitting_.v || !particles_.v.empty(); }
  bool emitting() const { return emitting_.v; }
  size_t count() const { return particles_.v.size(); }
  const std::vector<Particle>& particles() const { return particles_.v; }

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  /// Advances the particles by dt seconds (called by the render system).
  void simulate(float dt);
  /// Appends the particles' quads (called by the render system).
  void draw(render_detail::DrawContext& ctx) const;

 private:
  Random rng_{1};
  render_detail::FreshBox<std::vector<Particle>> particles_;
  render_detail::Fresh<bool, false> emitting_;
  render_detail::Fresh<int32_t, -1> slot_;
  float clock_ = 0;        // time into the current duration
  float owed_ = 0;         // fractional particles carried between frames
};

}  // namespace eng
