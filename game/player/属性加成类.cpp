/*
 * Turns the percentages and flat amounts gathered during one period into the player's attributes.
 * The bonus and reduction factors multiply a 64-bit sum of base and flat parts, and the integer
 * results are truncated at the end. The results go to the shared statics of 玩家状态, and some
 * computations read those statics back, so maximum life and shield must be written before anything
 * that depends on them.
 */
#include "game/player/属性加成类.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/math.h"
#include "game/player/加载机型.h"
#include "game/player/玩家状态.h"

namespace {

/// p percent as a factor part: p × 0.01 in single precision.
float 百分(int p) { return static_cast<float>(p) * 0.01f; }

/// A sum of two ints without overflow, as a float.
float 和(int a, int b) { return static_cast<float>(static_cast<int64_t>(a) + b); }

}  // namespace

属性加成类::属性加成类(int 生命_基础_, int 护盾_基础_, float 移动速度_基础_, float 攻击力_基础_, int 基础最大能量,
                       int 基础能量生成)
    : 生命_基础(生命_基础_),
      护盾_基础(护盾_基础_),
      移动速度_基础(移动速度_基础_),
      攻击力_基础(攻击力_基础_),
      最大能量_基础(基础最大能量),
      能量生成_基础(基础能量生成) {}

int 属性加成类::计算生命() const {
  if (生命_减少_百分百 >= 100) return 1;
  // Base 100, flat 20, bonus 50 and reduction 25 give 0.75 × (1.5 × 120) = 135.
  float v = (1.0f - 百分(生命_减少_百分百)) * ((1.0f + 百分(生命_加成_百分百)) * 和(生命_基础, 生命_加成_固定));
  return std::max(1, eng::to_int(v));
}

int 属性加成类::计算护盾() const {
  // Past 100 % the reduction factor turns negative, and no lower bound follows here as it does for
  // life, so this case ends early.
  if (护盾_减少_百分百 >= 100) return 0;
  float v = (1.0f - 百分(护盾_减少_百分百)) * ((1.0f + 百分(护盾_加成_百分百)) * 和(护盾_基础, 护盾_加成_固定));
  return eng::to_int(v);
}

float 属性加成类::计算移动速度() const {
  if (加载机型::加载机型ID == 速度转生命机型) {
    // This vehicle turns every speed bonus into maximum life.
    float v = (1.0f + 百分(移动速度_加成_百分百)) * (1.0f + 百分(移动速度_最大_百分比)) *
              static_cast<float>(玩家状态::最大生命);
    // This scales the stored value in place, so it relies on 计算生命 having just rewritten it; a
    // second call would multiply again. With life 100 and bonuses of 50 and 25, 1.5 × 1.25 × 100 =
    // 187.5 is stored as 187. Slowdowns play no part.
    玩家状态::最大生命 = std::max(1, eng::to_int(v));
    return 移动速度_基础;
  }
  float v = 移动速度_基础 * (1.0f + 百分(移动速度_加成_百分百)) * (1.0f + 百分(移动速度_最大_百分比)) *
            (1.0f - 百分(移动速度_减少_百分百));
  return v > 0.0f ? v : 0.0f;
}

int 属性加成类::计算生命回复() const {
  int64_t 乘积 = static_cast<int64_t>(玩家状态::最大生命) * 生命回复_最大生命百分百;
  return eng::sat_int(static_cast<int64_t>(生命回复_固定) + eng::to_int(static_cast<float>(乘积) * 0.01f));
}

int 属性加成类::计算护盾回复() const {
  int64_t 乘积 = static_cast<int64_t>(玩家状态::最大护盾) * 护盾回复_最大护盾百分百;
  return eng::sat_int(static_cast<int64_t>(护盾回复_固定) + eng::to_int(static_cast<float>(乘积) * 0.01f));
}

float 属性加成类::计算攻击力加成() const {
  float v = 攻击力_基础 * (1.0f + 百分(攻击力_加成_百分百)) * (1.0f - 百分(攻击力_减少_百分百));
  return v >= 0.1f ? v : 0.1f;
}

float 属性加成类::计算伤害免疫() const { return 百分(std::clamp(伤害免疫, 0, 100)); }

int 属性加成类::计算最大能量() const {
  // The two percentages multiply rather than add: 50 and 50 give 1.5 × 1.5 = 2.25 times the sum,
  // not 2.
  float v = (1.0f + 百分(最大能量_百分百)) * 和(最大能量_基础, 最大能量_固定值) * (1.0f + 百分(最大能量_总百分百));
  return std::max(0, eng::to_int(v));
}

int 属性加成类::计算能量生成() const {
  float v = (1.0f + 百分(能量生成_百分百)) * 和(能量生成_基础, 能量生成_固定值) * (1.0f + 百分(能量生成_总百分百));
  return std::max(0, eng::to_int(v));
}

float 属性加成类::计算生命回复率() const {
  float v = (1.0f + 百分(生命回复率_百分百)) * (1.0f + 百分(生命回复率_总百分百));
  return v > 0.0f ? v : 0.0f;
}

float 属性加成类::计算攻击速度() const {
  float v = (1.0f + 百分(攻速_百分百)) * (1.0f + 百分(攻速_总百分百));
  return v >= 0.1f ? v : 0.1f;
}

// The order matters: 计算移动速度 may rescale 最大生命, and 计算生命回复 then takes its share of the rescaled
// value.
void 属性加成类::计算玩家属性() const {
  玩家状态::最大生命 = 计算生命();
  玩家状态::最大护盾 = 计算护盾();
  玩家状态::移动速度 = 计算移动速度();
  玩家状态::生命回复 = 计算生命回复();
  玩家状态::护盾回复 = 计算护盾回复();
  玩家状态::攻击力加成 = 计算攻击力加成();
  玩家状态::伤害免疫 = 计算伤害免疫();
  玩家状态::最大能量 = 计算最大能量();
  玩家状态::能量生成 = 计算能量生成();
  玩家状态::生命回复率 = 计算生命回复率();
  玩家状态::攻击速度 = 计算攻击速度();
}
