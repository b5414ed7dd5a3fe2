// Escape: when the player's shield breaks, outside a use, the player runs
// faster for 持续时间 + n seconds: the speed rises at once by 提速百分比 percent
// and the maximum-speed bonus holds it every attribute period of the use; an
// effect (特效, set with the template) rides on the player meanwhile. At the
// end of the use one unit is given up and the cooldown runs.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/items/道具_计时使用.h"

class 事件_破盾类;

class 道具_逃脱 : public eng::Comp<道具_逃脱, 道具_计时使用> {
 public:
  int 提速百分比 = 30;
  /// The effect template.
  eng::Ref<eng::Object> 特效;

  道具_逃脱() { 被动冷却时间 = 10; 持续时间 = 3; }

  void on_frame() override;
  void 事件(事件_破盾类& e);
  /// The use's bonus for one attribute period.
  void 玩家属性提升(属性加成类& 加成);
  void 刷新描述() override;
  float 本次时长() const { return 持续时间 + static_cast<float>(道具数量); }

 protected:
  void 启动效果() override;
};
