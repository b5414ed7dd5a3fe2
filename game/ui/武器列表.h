// The weapon list of management mode: one list per run scene showing held
// turrets and passive items with icon, name, description, count and (when
// asked) price. It has three uses:
//  - 丢弃: the default content; pressing an entry offers to give the item up
//    for its price (one unit or all of them) in the discard window;
//  - 安装武器: a slot marker opened it with the turrets its slot takes; a
//    press sends 消息::武器列表选中武器 to that marker;
//  - 选中: the merge menu or the shop opened it; a press sends the same
//    message to them.
// Entries are the children of 内容列表, named by the item ID; a missing one
// is cloned from the first. Turrets come first, level 1 before level 2 and
// so on, each level in the holdings' order, then the passive items.
// The list follows the management mode: it shows (animator bool "激活") when
// the mode turns on and closes when it turns off.
#pragma once
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "game/core/武器列表用途.h"

namespace eng {
class Animator;
}

class 武器列表 : public eng::Comp<武器列表> {
 public:
  using 道具组类型 = eng::OrderedMap<int, int>;

  static inline eng::Ref<武器列表> 脚本;

  /// The discard confirmation window (its buttons call the 按钮_ functions).
  eng::Ref<eng::Object> 丢弃窗口;
  /// Entry container: each entry has "图标", "名称", "描述", "数量", "材料" and a button.
  eng::Ref<eng::Object> 内容列表;
  /// Both show the total number of units listed.
  eng::Ref<eng::Object> 武器数量;
  eng::Ref<eng::Object> 道具数量;
  /// Kept for the layout; the list never writes it.
  eng::Ref<eng::Object> 升级数量;
  /// Bool "激活" shows the list; none: the list's own animator.
  eng::Ref<eng::Animator> anim;
  /// Receives the selections of the install and select uses.
  eng::Ref<eng::Object> 触发物体;
  武器列表用途 用途 = 武器列表用途::丢弃;
  bool 打开价格 = false;
  /// The management mode as last seen by 开关控制.
  bool b = false;
  /// The item the discard window is about.
  int 丢弃物品ID = 0;
  /// Entries shown at once (0: all); the rest are on further pages.
  int 每页数量 = 0;
  int 页 = 0;
  /// "1/3" (optional).
  eng::Ref<eng::Object> 页码;
  /// A line telling what a press does in the current use (optional).
  eng::Ref<eng::Object> 用途提示;

  /// Turrets (IDs up to 10000) by level 1..9, each level in map order, then the rest in
  /// map order; IDs missing from the catalogue are left out.
  static std::vector<std::pair<int, int>> 排序(const 道具组类型& 道具组);
  /// Every held turret and passive item with its count (turrets first).
  static 道具组类型 全部持有();
  /// How many units of ID the holdings count (passive and active kinds in 玩家道具,
  /// turrets and chips in 玩家武器).
  static int 持有数量(int ID);

  void 打开(eng::Object* 物体, 武器列表用途 用途_, const 道具组类型& 道具组, int 最大道具数量, bool 打开价格_);
  void 刷新显示(const 道具组类型& 道具组, int 最大道具数量);
  /// The 丢弃 use with everything held, the list itself as receiver, prices hidden.
  void 刷新武器列表_默认数据();
  /// Shows the current use's content again (a slot changed, a merge happened).
  void 刷新当前内容();
  void 关闭();
  /// Called every frame with the management flag.
  void 开关控制(bool 打开);
  /// An entry was pressed (its name is the ID).
  void 物品按钮(eng::Object& 项);
  void 按钮_丢弃一个();
  void 按钮_丢弃全部();
  void 按钮_取消丢弃();
  /// The IDs listed, in order, on every page.
  std::vector<int> 显示中的ID() const { return 列出_; }
  void 上一页();
  void 下一页();
  int 页数() const;

  void on_create() override;
  void on_destroy() override;
  void on_frame() override;

 private:
  eng::Animator* 动画();
  void 填写(eng::Object& 项, int ID, int 数量);
  void 丢弃(int 数量上限);
  void 显示丢弃窗口(bool 显示, const eng::Object* 项 = nullptr);
  void 显示页();
  std::vector<int> 列出_;
};
