// The coordinate of a map block: the world point at its centre, a multiple of
// the block size on both axes. Every block registry is keyed by it.
#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

struct 区块坐标 {
  int x = 0;
  int y = 0;

  friend bool operator==(const 区块坐标&, const 区块坐标&) = default;
  friend auto operator<=>(const 区块坐标&, const 区块坐标&) = default;
  friend 区块坐标 operator+(区块坐标 a, 区块坐标 b) { return {a.x + b.x, a.y + b.y}; }
};

template <>
struct std::hash<区块坐标> {
  size_t operator()(const 区块坐标& b) const noexcept {
    // Block coordinates are multiples of the block size; a multiplicative mix
    // keeps neighbouring blocks in different buckets.
    uint64_t k = (uint64_t(uint32_t(b.x)) << 32) | uint32_t(b.y);
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    return size_t(k);
  }
};
