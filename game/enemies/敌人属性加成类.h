// An enemy's bonus accumulator for one attribute period. Slows, buffs and
// controls write into it during the period; the enemy folds it into its
// current values once per period and starts a fresh one, so an effect that
// stops writing lapses at the next recomputation.
#pragma once

class 敌人属性加成类 {
 public:
  /// Attack bonus in percent points.
  float 攻击力加成 = 0;
  /// Move-speed bonus in percent points.
  float 移动加成_百分百 = 0;
  /// Overall move-speed factor as a fraction; −1 means standstill.
  float 移速加成_总百分比 = 0;
  /// Attack-speed bonus in percent points.
  float 攻击速度加成 = 0;
  /// May move freely during this period.
  bool 是否自由移动 = true;

  /// 基础攻击力 × (1 + 攻击力加成 / 100).
  float 计算_攻击力(float 基础攻击力) const { return 基础攻击力 * (1 + 攻击力加成 / 100); }
  /// (1 + 移速加成_总百分比) × 基础移速 × (1 + 移动加成_百分百 / 100); not clamped.
  float 计算_移速(float 基础移速) const { return (1 + 移速加成_总百分比) * (基础移速 * (1 + 移动加成_百分百 / 100)); }
  /// 基础攻击速度 × (1 + 攻击速度加成 / 100).
  float 计算_攻击速度(float 基础攻击速度) const { return 基础攻击速度 * (1 + 攻击速度加成 / 100); }
};
