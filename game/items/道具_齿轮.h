// Gears: a ring that follows the player and spins round it, carrying n
// gears spaced evenly at radius 3 + 0.1n; every second the gears are given
// the nearest enemy within 15 of the player (kept while it lives and stays
// in range) and fly at it, and come back to the ring without one. The gear
// count follows the quantity at every refresh, however many units a grant
// brings at once; gears and ring go with the item.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/combat/自动寻敌.h"
#include "game/items/被动道具.h"
#include "game/items/道具_齿轮_动作.h"

class 道具_齿轮 : public eng::Comp<道具_齿轮, 被动道具> {
 public:
  /// The ring template.
  eng::Ref<eng::Object> 齿轮组;
  /// The live ring.
  eng::Ref<eng::Object> 环;
  /// The gear template.
  eng::Ref<eng::Object> 齿轮样式;
  std::vector<eng::Ref<道具_齿轮_动作>> 齿轮列表;
  eng::Ref<eng::Object> player;
  eng::Ref<eng::Object> 当前目标;
  float 攻击最大距离 = 15;
  /// The search around the player (built at start).
  std::shared_ptr<自动寻敌> 寻敌;

  道具_齿轮() = default;
  道具_齿轮(const 道具_齿轮& o)
      : eng::Comp<道具_齿轮, 被动道具>(o), 齿轮组(o.齿轮组), 齿轮样式(o.齿轮样式), 攻击最大距离(o.攻击最大距离) {}

  /// The ring, the search, the gears, and a search every second from 1 s on.
  void on_first_run() override;
  void on_frame() override;
  void on_destroy() override;
  void 刷新道具数量() override;
  void 销毁() override;

  /// One more gear on the ring.
  void 生成齿轮();
  /// Spaces the gears evenly round the ring.
  void 计算默认位置();
  /// As many gears as held: spawns while fewer, removes the last while more; respaces.
  void 同步齿轮();
  /// Keeps or replaces the target and hands it to the gears.
  void 搜索目标();
  /// The ring's radius at the current quantity.
  float 半径() const;
  void 刷新描述() override;

 private:
  void 移除全部();
};
