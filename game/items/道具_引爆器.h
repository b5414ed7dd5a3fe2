// The detonator: when an enemy's tinder ("火种") reaches its trigger, the
// stacks are cleared and an explosion (特效, set with the template; it deals
// its own damage) goes off at the enemy, larger with every unit held
// (scale 1 + 0.2 n).
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/items/被动道具.h"

class 事件_buff_火种;

class 道具_引爆器 : public eng::Comp<道具_引爆器, 被动道具> {
 public:
  /// The explosion template.
  eng::Ref<eng::Object> 特效;

  void 事件(事件_buff_火种& e);
  void 刷新描述() override;
  float 爆炸缩放() const { return 1 + 0.2f * static_cast<float>(道具数量); }

 protected:
  void 启动效果() override;
};
