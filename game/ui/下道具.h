// The slot bar along the bottom of the screen: one slot (a child of the bar,
// in order) per entry of the vehicle's row 玩家属性::道具组, each showing the
// item's icon ("Image"), "Lv." and level ("Text") and name ("名称显示"). The
// bar follows the row on its own: it redraws whenever the row differs from
// what it shows. Pressing a slot takes its item onto the cursor (选中炮台);
// while one is held the weapon slots light up, and the next left press either
// installs it into the weapon slot under the pointer (a chip into any slot, a
// turret only into a slot of its position) or lays it down as a crate where
// the pointer is. One press acts once: whatever it did, holding ends. While
// a panel other than the management one is open (pause menu, death panel,
// codex) the presses are that panel's and the item stays held.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/炮台属性类.h"

class 武器槽;

class 下道具 : public eng::Comp<下道具> {
 public:
  /// Layers the pointer's ray finds weapon slots on.
  uint32_t 射线层 = 10;
  /// Icon of an empty slot.
  std::string 空图片;
  /// The player's vehicle (set with the scene; the bar does not need it).
  eng::Ref<eng::Object> player;
  eng::Ref<eng::Object> 配件实体;
  /// A slot under the pointer that carries no volume of its own is found within this
  /// distance of its centre (world units: the size of its placement highlight).
  float 槽拾取半径 = 0.5f;

  /// The item on the cursor; ID 0: nothing held.
  static inline 炮台属性类 选中炮台;
  /// The marker that follows the pointer while an item is held, or none.
  static inline eng::Ref<eng::Object> 部件;
  /// The row as last shown.
  std::vector<炮台属性类> 道具组;

  void on_create() override;
  void on_first_run() override;
  void on_frame() override;
  void on_destroy() override;

  /// Shows every entry of 组 in its slot.
  void 刷新道具(const std::vector<炮台属性类>& 组);
  void 道具刷新(int 格子ID, 炮台属性类 val);
  /// Takes the entry of 格子 (a slot of the bar) onto the cursor.
  void 安装部件(eng::Object* 格子);
  /// On a left press while holding: install into the weapon slot under the pointer, or drop.
  void 寻找武器槽();
  /// The marker follows the pointer; a press still holding lays the item down.
  void 拖拽部件();
  /// A part pickup installed a turret: the marker is no longer ours to move.
  static void 已安装();
  /// Program-start values: nothing held, no marker.
  static void 重置为初始值();

  /// The weapon slot under a world point: found by the ray on 射线层, else the nearest
  /// live slot within 槽拾取半径.
  武器槽* 槽位于(eng::Vec2 世界坐标) const;

 private:
  /// Lays the held item down as a crate at 世界坐标 and ends holding.
  void 放下(eng::Vec2 世界坐标);
  void 结束持有();
  std::vector<eng::Object*> 格子() const;
  /// The press that took an item out of a slot must not also place it.
  bool 本次按下已用_ = false;
};
