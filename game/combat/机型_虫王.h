// The insect king, a charges skill: every use grows one body segment between
// the head's last segment and its tail (the chain lives under the scene object
// "虫王身体列表", so it trails through the world instead of turning with the
// head). Passive: the king takes half damage (伤害免疫 +50 every attribute
// period).
#pragma once
#include <vector>

#include "game/combat/机型技能.h"

class 机型_虫王 : public eng::Comp<机型_虫王, 机型技能> {
 public:
  float 冷却时间 = 1;
  int 能量消耗 = 80;
  int 最大充能 = 5;
  float 充能时间 = 4;
  /// Templates of the tail and of a segment (each carries a 机型_虫王身体移动).
  eng::Ref<eng::Object> 尾巴样式;
  eng::Ref<eng::Object> 身体样式;
  std::vector<eng::Ref<eng::Object>> 身体组;
  eng::Ref<eng::Object> 尾巴;

  void on_enable() override;
  void on_destroy() override;
  void 使用技能() override;
  /// The segment the next one follows: the last segment, or the head.
  eng::Object& 最后一节();

 private:
  eng::Object* 生成(const eng::Object& 样式, eng::Object& 跟随);
  eng::TimerId 计时_ = 0;
  bool 已建尾_ = false;
};
