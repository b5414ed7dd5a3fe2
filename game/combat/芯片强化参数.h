// What the chips in a weapon slot add up to: the damage and salvo-interval
// scaling the slot's attack patterns read, and the slot's own aiming. A
// slot keeps one live record that it refills every attribute period, so a
// pattern that holds it sees chip changes at once.
#pragma once
#include <cstdint>
#include <memory>

class 芯片强化参数 {
 public:
  /// The slot aims by itself.
  bool 自动寻敌 = false;
  /// Search radius of the slot.
  float 自动寻敌半径 = 10;
  /// Pause between salvos, in percent.
  float 攻击间隔百分百 = 100;
  /// Damage, in percent.
  float 攻击力百分百 = 100;
  /// Damage added before the percentage.
  int32_t 攻击力固定值 = 0;

  /// Adds one chip's parameters into this running record and returns it: automatic
  /// aiming only ever switches on; the interval percentage falls by the chip's value but
  /// never below 10; the radius grows by the chip's value within [3, 20]; damage
  /// amounts and percentages add up (saturating).
  static 芯片强化参数& 计算属性(芯片强化参数& 自身, const 芯片强化参数& 修改值);
  /// Copies all five fields of 目标 into 自身.
  static void 克隆(芯片强化参数& 自身, const 芯片强化参数& 目标);
};

/// A weapon slot's chip period: the chips register into a running record during a period,
/// and at each period's turn the running record becomes the live one and starts afresh
/// from the slot's base. A chip therefore acts from the period after it first registers,
/// and its effect ends one period after it stops registering.
class 芯片周期 {
 public:
  /// The slot's own values (set with its template).
  芯片强化参数 基础参数;
  /// This period's running sum of registrations.
  芯片强化参数 修改中参数;
  /// The result of the last period: the live record, the same object for the slot's life.
  std::shared_ptr<芯片强化参数> 修改后参数 = std::make_shared<芯片强化参数>();

  芯片周期() = default;
  /// Starts from 基础: both records are copies of it.
  explicit 芯片周期(const 芯片强化参数& 基础);

  /// One chip's registration for the current period.
  void 注册(const 芯片强化参数& 参数);
  /// The turn of a period: the live record takes the running sum, which restarts from the base.
  void 结算();
};
