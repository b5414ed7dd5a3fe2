// Burning: periodic fire damage, faster with more stacks (the next tick
// follows 伤害间隔 / 当前层数 s after the last). Every refresh at full stacks
// raises the tinder event on the event bus.
#pragma once
#include "game/combat/Buff基础.h"
#include "game/core/伤害参数类.h"

class Buff_灼烧 : public eng::Comp<Buff_灼烧, Buff基础> {
 public:
  /// Time between ticks at one stack, s.
  float 伤害间隔 = 0.5f;
  int 每次伤害 = 10;
  伤害参数类型 类型 = 伤害参数类型::火伤害;

  void on_first_run() override;
  void 刷新() override;
  /// One tick of damage on the target.
  void 灼烧();
  /// Seconds until the next tick at the current stacks.
  double 当前间隔() const;

 private:
  /// Due time of the next tick; a copy starts its own.
  struct 节拍 {
    double 下次 = 0;
    节拍() = default;
    节拍(const 节拍&) {}
    节拍& operator=(const 节拍&) = delete;
  };
  节拍 节拍_;
  void 下一次();
};
