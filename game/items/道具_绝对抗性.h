// Absolute resistance: while held, the player's vehicle is not pushed
// (免疫击退: its body turns kinematic) or collides with nothing (免疫碰撞: its
// volume turns into a trigger). The flag it changed is put back the way it
// was when the item goes, whether it is given up or destroyed with the run,
// so the next run never starts with a vehicle that cannot be pushed.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/physics.h"
#include "game/items/被动道具.h"

enum class 抗性类型 : int { 免疫击退 = 0, 免疫碰撞 = 1 };

class 道具_绝对抗性 : public eng::Comp<道具_绝对抗性, 被动道具> {
 public:
  抗性类型 类型 = 抗性类型::免疫击退;

  道具_绝对抗性() = default;
  /// A copy remembers nothing of the original's vehicle.
  道具_绝对抗性(const 道具_绝对抗性& o) : eng::Comp<道具_绝对抗性, 被动道具>(o), 类型(o.类型) {}

  void 销毁() override;
  void on_destroy() override;
  void 刷新描述() override;

 protected:
  void 启动效果() override;

 private:
  /// Puts the remembered flag back (once).
  void 恢复();
  eng::Ref<eng::Body> 刚体_;
  eng::Ref<eng::Volume> 体积_;
  bool 原值_ = false;
};
