// The attribute bonus record. Every lasting change to the player's attributes
// (items, turret upkeep, vehicle traits, slowdowns, penalties) is added into
// the live record 玩家状态::玩家属性加成 once per attribute period; once per
// period the player state computes its attributes from the record and
// replaces it by a fresh one built from the vehicle's base values, so a
// contribution lasts exactly as long as its contributor keeps adding it.
// "%" fields are whole percent.
#pragma once

class 属性加成类 {
 public:
  int 生命_基础 = 0;
  int 生命_加成_固定 = 0;
  int 生命_加成_百分百 = 0;
  int 生命_减少_百分百 = 0;
  int 护盾_基础 = 0;
  int 护盾_加成_固定 = 0;
  int 护盾_加成_百分百 = 0;
  int 护盾_减少_百分百 = 0;
  float 移动速度_基础 = 0;
  int 移动速度_加成_百分百 = 0;
  /// Slowdowns.
  int 移动速度_减少_百分百 = 0;
  /// A second, independent speed bonus.
  int 移动速度_最大_百分比 = 0;
  int 生命回复_固定 = 0;
  int 生命回复_最大生命百分百 = 0;
  int 护盾回复_固定 = 0;
  int 护盾回复_最大护盾百分百 = 0;
  float 攻击力_基础 = 0;
  int 攻击力_加成_百分百 = 0;
  int 攻击力_减少_百分百 = 0;
  int 最大能量_基础 = 0;
  int 最大能量_固定值 = 0;
  int 最大能量_百分百 = 0;
  /// A second, multiplicative maximum-energy bonus.
  int 最大能量_总百分百 = 0;
  int 能量生成_基础 = 0;
  /// Turret upkeep subtracts here.
  int 能量生成_固定值 = 0;
  int 能量生成_百分百 = 0;
  int 能量生成_总百分百 = 0;
  int 生命回复率_百分百 = 0;
  int 生命回复率_总百分百 = 0;
  /// Percent of incoming damage ignored.
  int 伤害免疫 = 0;
  int 攻速_百分百 = 0;
  int 攻速_总百分百 = 0;

  属性加成类() = default;
  /// The base values come from the chosen vehicle; every other field starts at 0.
  属性加成类(int 生命_基础, int 护盾_基础, float 移动速度_基础, float 攻击力_基础, int 基础最大能量, int 基础能量生成);

  /// Writes the player's attributes from this record, in this order: 最大生命,
  /// 最大护盾, 移动速度, 生命回复, 护盾回复, 攻击力加成, 伤害免疫, 最大能量,
  /// 能量生成, 生命回复率, 攻击速度. Current life, shield and energy are not touched.
  void 计算玩家属性() const;

  // ---- one computation per attribute (single precision, truncation toward zero) ----
  /// 1 at a reduction of 100 % or more; never below 1.
  int 计算生命() const;
  /// 0 at a reduction of 100 % or more.
  int 计算护盾() const;
  /// The speed for every vehicle but 501, never below 0. With vehicle 501
  /// chosen the speed bonuses turn into maximum life (玩家状态::最大生命 is
  /// scaled) and the base speed comes back unchanged.
  float 计算移动速度() const;
  /// Flat part plus the share of the player's current 最大生命.
  int 计算生命回复() const;
  /// Flat part plus the share of the player's current 最大护盾.
  int 计算护盾回复() const;
  /// At least 0.1.
  float 计算攻击力加成() const;
  /// 伤害免疫 clamped to 0–100, as a fraction.
  float 计算伤害免疫() const;
  /// Never below 0.
  int 计算最大能量() const;
  /// Never below 0.
  int 计算能量生成() const;
  /// Never below 0.
  float 计算生命回复率() const;
  /// At least 0.1.
  float 计算攻击速度() const;

  /// The vehicle whose speed bonuses become life.
  static constexpr int 速度转生命机型 = 501;
};
