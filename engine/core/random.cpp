/*
 * Expands one 64-bit seed into four state words with splitmix, then draws integers, floats and
 * chances from next_u64. Each draw advances the state, so results depend on the seed and the order
 * of calls.
 */
#include "engine/core/random.h"

namespace eng {
namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(uint64_t seed) {
  seed_ = seed;
  uint64_t x = seed;
  for (auto& s : s_) s = splitmix(x);
}

// xoshiro256**
uint64_t Random::next_u64() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int32_t Random::range(int32_t a, int32_t b) {
  // An empty range returns without a draw, leaving the stream where it was.
  if (b <= a) return a;
  uint64_t span = uint64_t(int64_t(b) - int64_t(a));
  // Rejection sampling keeps the range unbiased.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  // For a span of 10, limit is UINT64_MAX - 5, so the top six values, which would favour 0 to 5,
  // are redrawn.
  do r = next_u64(); while (r >= limit);
  return int32_t(int64_t(a) + int64_t(r % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 steps, so 0 and 1 are both reachable.
  return float(next_u64() >> 40) / float((1u << 24) - 1);
}

float Random::range(float a, float b) {
  float v = a + (b - a) * value();
  // Rounding must not leave the closed interval.
  float lo = a < b ? a : b, hi = a < b ? b : a;
  return v < lo ? lo : (v > hi ? hi : v);
}

bool Random::chance(float p) {
  if (p >= 1.0f) return true;
  // Written as a negation so that NaN also fails.
  if (!(p > 0.0f)) return false;
  return value() < p;
}

}  // namespace eng
