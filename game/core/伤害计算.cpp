/*
 * Weighs damage by looking up one operation for the type and body kind, then applying it to the
 * amount.
 */
#include "game/core/伤害计算.h"

#include "engine/core/math.h"

namespace {

enum class 运算 { 整数翻倍, 取反, 乘 };

struct 条目 {
  运算 op;
  float f;
};

constexpr 条目 kX2{运算::乘, 2.0f}, kHalf{运算::乘, 0.5f}, kQuarter{运算::乘, 0.25f}, kOne{运算::乘, 1.0f};

// Rows: lightning, fire, energy, corrosion. Columns: flesh, mechanical, energy body, shield.
constexpr 条目 kTable[4][4] = {
    {{运算::整数翻倍, 2.0f}, {运算::取反, -1.0f}, kQuarter, kHalf},
    {kX2, kQuarter, kQuarter, kQuarter},
    {kHalf, kHalf, kQuarter, kX2},
    {kOne, kOne, kQuarter, kHalf},
};

const 条目* 查表(敌人种类_结构 结构, 伤害参数类型 类型) {
  int t = static_cast<int>(类型), s = static_cast<int>(结构);
  // Physical damage is 0 and so has no row; lightning, 1, reads row 0.
  if (t < 1 || t > 4 || s < 1 || s > 4) return nullptr;
  return &kTable[t - 1][s - 1];
}

}  // namespace

int32_t 伤害计算::计算(int32_t 伤害, 敌人种类_结构 结构, 伤害参数类型 类型) {
  const 条目* e = 查表(结构, 类型);
  if (!e) return 伤害;
  switch (e->op) {
    case 运算::整数翻倍: return eng::sat_int(int64_t(伤害) * 2);
    // Widened first, because negating the lowest int32 would overflow; it saturates to 2147483647
    // instead.
    case 运算::取反: return eng::sat_int(-int64_t(伤害));
    // 7 × 0.25 = 1.75 gives 1, and 3 × 0.25 gives 0.
    case 运算::乘: return eng::to_int(static_cast<float>(伤害) * e->f);  // single precision, then truncated
  }
  return 伤害;
}

