// One segment (or the tail) of the insect king: it keeps 保持距离 from the
// segment ahead, moving at the king's throttle speed and facing it, takes hits
// for the player once it has left the spawn point (tagged "Player" after a
// second), collides exactly while the king does, and raises the king's maximum
// life every attribute period (+1 % and +100).
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace eng {
class Volume;
}

class 机型_虫王身体移动 : public eng::Comp<机型_虫王身体移动> {
 public:
  float 保持距离 = 1.2f;
  /// The segment (or head) followed.
  eng::Ref<eng::Object> 上级;
  eng::Ref<eng::Volume> 自身碰撞器;
  eng::Ref<eng::Volume> 玩家碰撞器;

  void on_enable() override;
  void on_frame() override;
  /// One frame of following: moves by the speed factor and turns to face 上级.
  void 跟随(float dt);
  /// The speed factor for a distance: d / (0.9 × 保持距离), 1 when that is not defined.
  float 速度系数(float d) const;

 private:
  bool 已启动_ = false;
};
