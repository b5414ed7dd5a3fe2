// The saucer's overdrive, a cooldown skill: for 技能持续时间 seconds, every
// attribute refresh adds 攻速提升 (as percent) to the turrets' attack speed of
// that period's bonus record, with its glow shown meanwhile.
#pragma once
#include "game/combat/机型技能.h"

class 机型_飞碟 : public eng::Comp<机型_飞碟, 机型技能> {
 public:
  float 冷却时间 = 20;
  int 能量消耗 = 500;
  float 技能持续时间 = 10;
  float 攻速提升 = 0.5f;
  float 剩余时间 = 0;
  eng::Ref<eng::Object> 技能特效;

  void on_enable() override;
  void 使用技能() override;
  /// One attribute period: the boost while time remains, the glow following it.
  void 刷新();

 private:
  eng::TimerId 计时_ = 0;
};
