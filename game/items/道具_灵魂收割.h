// Soul harvest: every kill stores a soul, up to 最大存储 (10) whatever the
// quantity; the next time the player is hurt the stored souls fly out at
// once as a barrage of soul projectiles (伤害 each) from the player, and the
// store empties. 总积分 counts every kill while the item is held; a regained
// item starts with an empty store.
#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/combat/攻击方式_连射.h"
#include "game/core/事件记录.h"
#include "game/core/伤害参数类.h"
#include "game/items/被动道具.h"

class 道具_灵魂收割 : public eng::Comp<道具_灵魂收割, 被动道具> {
 public:
  int 最大存储 = 10;
  /// The soul projectile template.
  eng::Ref<eng::Object> 释放目标;
  int 伤害 = 10;
  /// Stored souls.
  int 积分 = 0;
  /// Kills while held.
  int 总积分 = 0;
  /// The barrage (built at start; its routines run on this item).
  std::shared_ptr<攻击方式_连射> 攻击;
  bool 启用 = true;
  float 攻击速度 = 1;

  道具_灵魂收割() = default;
  道具_灵魂收割(const 道具_灵魂收割& o)
      : eng::Comp<道具_灵魂收割, 被动道具>(o),
        最大存储(o.最大存储),
        释放目标(o.释放目标),
        伤害(o.伤害),
        启用(o.启用),
        攻击速度(o.攻击速度) {}

  /// Builds the record and the barrage; listens to kills and to the player's hurts.
  void on_first_run() override;
  void on_destroy() override;

  /// A kill stores a soul.
  void 事件(事件_敌人死亡类& e);
  /// A hurt releases the store.
  void 事件(事件_受伤类& e);
  void 刷新描述() override;

 private:
  bool 已订阅_ = false;
};
