// A deployable: the item-bar entry of a wingman, a turret or a structure
// the player sets down by pressing the item's control ("生成僚机"). Each
// press deploys one unit of 僚机 at the player (told which item deployed
// it, fighting for the player's camp under its own "友方" tag), detached
// from everything, and gives up one unit of the item. The last unit takes
// the entry out of the bar, once the deployment is complete; what was
// deployed stays in the world and keeps fighting.
#pragma once
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/items/被动道具.h"

class 道具_僚机 : public eng::Comp<道具_僚机, 被动道具> {
 public:
  /// How far ahead of the player a unit is made before it is set down on the player.
  static constexpr float k生成高度 = 10;

  /// The deployable template.
  eng::Ref<eng::Object> 僚机;
  /// What this entry has deployed, in order.
  std::vector<eng::Ref<eng::Object>> 僚机组;
  eng::Ref<eng::Object> player;
  /// Units lost before they could be removed by hand.
  int 已坠毁 = 0;

  道具_僚机() = default;
  道具_僚机(const 道具_僚机& o) : eng::Comp<道具_僚机, 被动道具>(o), 僚机(o.僚机) {}

  static void messages(eng::MessageTable& t);

  void on_first_run() override;

  /// Deploys one unit when one is held.
  void 生成僚机();
  /// Takes one unit back: a crashed one is given up, else the oldest deployed one goes.
  void 删除僚机();
  void 已坠毁僚机(int i) { 已坠毁 += i; }
  void 刷新道具数量() override;
  /// Forgets what was deployed and removes the entry (once).
  void 销毁() override;
  void 刷新描述() override { 描述.clear(); }

 private:
  /// Set while a deployment runs: the entry's removal waits for its end.
  bool 部署中_ = false;
  bool 待销毁_ = false;
  bool 已销毁_ = false;
};
