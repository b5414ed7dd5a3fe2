// The one random stream of the engine: seedable, deterministic on every
// platform (no std distributions, whose results differ between libraries).
#pragma once
#include <cstdint>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) { reseed(seed); }
  void reseed(uint64_t seed);
  uint64_t next_u64();
  /// Integer in [a, b); equal (or reversed) bounds give a.
  int32_t range(int32_t a, int32_t b);
  /// Float in [a, b], both bounds included.
  float range(float a, float b);
  /// Float in [0, 1], both included.
  float value();
  /// True with probability p; p >= 1 always succeeds, p <= 0 never does.
  bool chance(float p);
  uint64_t seed() const { return seed_; }

 private:
  uint64_t s_[4];
  uint64_t seed_ = 0;
};

}  // namespace eng
