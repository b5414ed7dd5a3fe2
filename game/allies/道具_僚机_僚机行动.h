// The flight of a deployed wingman: it stays with the player, backing off
// when closer than 2, and otherwise drifts toward the player (or, with a
// target, toward the target until within 攻击半径, nose first). A target is
// searched as any wingman's (僚机基础) and dropped once the wingman is more
// than 独立作战距离 from the player; its weapon slots do the shooting.
#pragma once
#include "game/allies/僚机基础.h"

class 道具_僚机_僚机行动 : public eng::Comp<道具_僚机_僚机行动, 僚机基础> {
 public:
  /// Closer than this to the player, it backs away.
  static constexpr float k最近距离 = 2;
  /// How far it aims to back off, and how quickly.
  static constexpr float k后退距离 = 3;
  static constexpr float k后退插值 = 0.05f;
  /// Turn blend per frame at the standard frame rate.
  static constexpr float k转向插值 = 0.5f;

  void on_frame() override;

 private:
  void 转向(eng::Vec3 点);
};
