// The decoy: a hit that leaves the player below half of the maximum life,
// outside the cooldown, gives up one unit and leaves a friendly unit (诱饵实体,
// set with the template) where the player is, told its camp 友方 with
// "初始化", to draw the enemies' fire. The cooldown shows on the square.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/items/道具_计时使用.h"

class 事件_受伤类;

class 道具_诱饵 : public eng::Comp<道具_诱饵, 道具_计时使用> {
 public:
  /// The friendly unit template.
  eng::Ref<eng::Object> 诱饵实体;
  static constexpr float k触发比例 = 0.5f;

  道具_诱饵() { 被动冷却时间 = 10; }

  void on_frame() override;
  void 事件(事件_受伤类& e);
  void 刷新描述() override;
  /// The last decoy it left.
  eng::Ref<eng::Object> 上个诱饵;

 protected:
  void 启动效果() override;
};
