// The map boundary: follows the player, creates the 25 blocks around the
// player's block whenever that block changes, reports the block the player
// is in to the continuous enemy spawner, slows and hurts a player who stays
// off the map, and lets the player buy the block under them with materials.
#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/world/区块坐标.h"

class 地图边界限制 : public eng::Comp<地图边界限制> {
 public:
  /// Set by the free-movement blocks: the player has left the one they were in.
  static inline bool 是否超出地图 = false;
  static inline eng::Ref<地图边界限制> 脚本;

  /// Materials per created block that an unlock costs (the game setting, taken at the first run).
  int 解锁区块价格 = 1000;
  /// The player stands outside every created block.
  bool 超出地图 = false;
  /// The player's vehicle; none = the live player object.
  eng::Ref<eng::Object> player;
  /// The player's block at the last check.
  区块坐标 临时v2{255, 255};
  /// Seconds spent off the free-movement blocks.
  float 超出时间 = 0;

  static void messages(eng::MessageTable& t);
  void on_create() override;
  void on_first_run() override;
  void on_destroy() override;
  void on_frame() override;

  /// Charges the player's block and creates it (or switches it back on). Too few
  /// materials, or a block that cannot be created, changes nothing.
  void 解锁区块();
  /// Counts time off the free-movement blocks; off the map after 0.5 s.
  void 判断是否超出();
  /// Once per attribute period while off the map: half speed and a hit of the time spent off it.
  void 超出地图deBuff();

  eng::Object* 玩家() const;

 private:
  /// Creates the 5 × 5 blocks around the player's block when it changed.
  void 检测周围区块(eng::Object& p);
  /// Whether the player's block exists; reports its name.
  void 检测边界(eng::Object& p);
};
