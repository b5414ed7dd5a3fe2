// The debug panel of the test scene (build index 3): money, a practice
// dummy, and two pages. The enemy page has one row per spawnable enemy and
// buttons that place allied units (a tower, a wingman, a producer) beside the
// player: at creation it lists 刷怪 in 怪物列表 (row i shows entry i's name and
// icon and is registered under key i in 字典.怪物); a row's button spawns that
// enemy just outside the view. The item page lists every catalogue item, a
// page of 每页道具 at a time, in catalogue order; a row's button grants one
// unit of its item the way every grant goes (玩家状态::道具数量变化).
// It is shown only while the test scene is loaded and management mode is
// closed; otherwise it is transparent and lets every click through.
#pragma once
#include <vector>

#include "engine/core/ui_widgets.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/刷怪内容.h"

class 调试界面 : public eng::Comp<调试界面> {
 public:
  static constexpr int k测试场景 = 3;
  static constexpr int k加钱数量 = 100000;
  /// The dummy appears this far above the player.
  static constexpr float k靶子高度 = 5;
  /// Allied units appear this far to the player's right.
  static constexpr float k友军距离 = 4;

  std::vector<刷怪内容> 刷怪;
  /// The practice dummy template (its root inactive until it is placed).
  eng::Ref<eng::Object> 靶子;
  /// Row containers; each one's first child is the row template.
  eng::Ref<eng::Object> 道具列表;
  eng::Ref<eng::Object> 怪物列表;
  /// The allied unit templates the panel can place, in button order.
  std::vector<eng::Ref<eng::Object>> 友军;
  /// What each page shows (the other page's objects are hidden).
  std::vector<eng::Ref<eng::Object>> 敌人页;
  std::vector<eng::Ref<eng::Object>> 道具页;
  /// The two page tabs; the open page's tab shows 选中颜色, the other 未选颜色.
  eng::Ref<eng::UiImage> 敌人页签;
  eng::Ref<eng::UiImage> 道具页签;
  eng::Color 选中颜色{0.20f, 0.42f, 0.78f, 1};
  eng::Color 未选颜色{0.28f, 0.30f, 0.36f, 1};
  /// The item page's "page / pages" label.
  eng::Ref<eng::UiText> 道具页码;
  int 每页道具 = 12;

  void on_create() override;
  void on_destroy() override;
  void on_frame() override;

  void 按钮_加钱();
  /// The dummy, 5 units above the player, registered in the creature list, active; none
  /// without a template or a player.
  eng::Object* 按钮_靶子();
  /// Spawns the enemy of row 行 (its name is the entry's key); none for an unknown row.
  eng::Object* 按钮_生成怪物(eng::Object* 行);
  /// An instance of allied template i, 4 units to the player's right, active; none for an
  /// unknown index or without a player. It keeps the camp its template gives it.
  eng::Object* 按钮_放置友军(size_t i);
  /// Grants one unit of the item of row 行 (its name is the item ID); false for a row that
  /// names no catalogue item.
  bool 按钮_生成道具(eng::Object* 行);
  /// Shows the item page (true) or the enemy page.
  void 显示道具页(bool 道具);
  bool 道具页中() const { return 道具页中_; }
  /// Turns the item page by 步 pages, round the ends.
  void 翻道具页(int 步);
  int 当前道具页() const { return 道具页码_; }
  int 道具页数() const;

  /// Shown in the test scene only (through a canvas group on the panel).
  void 场景加载完成(int 场景);
  bool 显示中() const;

 private:
  void 列出怪物();
  void 列出道具();
  void 刷新显示();
  bool 道具页中_ = false;
  int 道具页码_ = 0;
  bool 在测试场景_ = false;
  bool 管理模式中_ = false;
};
