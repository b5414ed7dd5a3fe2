// The item codex: one entry for every passive item and every first-level
// turret of the catalogue (in catalogue order), a page at a time. An item the
// player has ever picked up shows its icon in white, its name, description
// and price, and its button hands the player a crate of it for free, dropped
// near the vehicle; an item not yet found shows a black icon, "未知" and
// "你还没拾取到", and its button is off. Entries are the children of 列表:
// the first one is the pattern the others are cloned from.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class 左道具 : public eng::Comp<左道具> {
 public:
  /// Entries per page.
  int 每页数量 = 20;
  int 当前页 = 0;
  /// Holds the entries; its first child is the entry pattern.
  eng::Ref<eng::Object> 列表;
  /// The page number label ("1 / 3").
  eng::Ref<eng::Object> 页码;

  void on_enable() override;

  /// The IDs the codex lists: passive items (above 10000) and first-level turrets.
  static std::vector<int> 列出ID();
  /// Fills the entries of the current page.
  void 显示();
  /// Entry 序号 shows item ID.
  void 显示道具(int ID, int 序号);
  /// A crate of the entry's item near the player, free; only for an item already found.
  void 购买配件(eng::Object* 条目);
  void 翻页(int 步);
  int 页数() const;

 private:
  eng::Object* 条目(int 序号);
  bool 首绑定_ = false;
};
