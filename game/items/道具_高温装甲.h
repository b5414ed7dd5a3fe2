// Heat armour: an aura around the player that burns the player's own life
// to scorch what stands close. From 1 s after it is gained and every 1.2 s,
// while life is above 5 % of the maximum, c = int(max life × 0.01 × n) is
// taken from the player (a final hit: no hurt event) and the aura strikes
// for int(c × 1.5); at or below 5 % the aura goes quiet. The aura by
// itself never takes the player below 5 % of the maximum, nor to 0: at high
// quantities one strike would otherwise end the run from just above the
// line. The aura grows with the quantity (1.2 + 0.1n) and goes with the
// item.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "game/items/被动道具.h"
#include "game/items/道具_高温装甲_近战伤害.h"

class 道具_高温装甲 : public eng::Comp<道具_高温装甲, 被动道具> {
 public:
  static constexpr double k首次打击 = 1.0;
  static constexpr double k打击间隔 = 1.2;

  /// The aura template.
  eng::Ref<eng::Object> 攻击模块物体;
  /// The live aura, on the player.
  eng::Ref<eng::Object> 攻击模块;
  /// The aura's volume.
  eng::Ref<eng::Volume> coll;
  eng::Ref<eng::Object> player;
  eng::Ref<道具_高温装甲_近战伤害> 近战伤害;

  道具_高温装甲() = default;
  道具_高温装甲(const 道具_高温装甲& o) : eng::Comp<道具_高温装甲, 被动道具>(o), 攻击模块物体(o.攻击模块物体) {}

  /// Puts the aura on the player and starts the strikes.
  void on_first_run() override;
  void on_destroy() override;
  void 刷新道具数量() override;
  void 销毁() override;

  /// One strike (see the header).
  void 打击();
  /// The aura and its first child at 1.2 + 0.1n.
  void 缩放();
  /// The life the next strike would spend: int(max life × 0.01 × n).
  int 消耗() const;
  void 刷新描述() override;

 private:
  void 移除光环();
};
