// The achievements page of the main menu: every achievement of the game with
// its picture, title, description and whether this device has earned it, and
// how many of them are earned. It reads the live achievement system each time
// it opens, so an achievement earned in a run shows on the next visit.
#pragma once
#include <string>

#include "engine/core/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class 成就面板 : public eng::Comp<成就面板> {
 public:
  static inline eng::Ref<成就面板> 脚本;
  static constexpr const char* k已获得 = "已获得";
  static constexpr const char* k未获得 = "未获得";

  /// The window's animator ("激活" trigger, "是否打开" flag).
  eng::Ref<eng::Animator> 窗口;
  /// The visible part, shown while the page is open.
  eng::Ref<eng::Object> 面板;
  /// The rows' container; its first child is the (inactive) model row with the children
  /// "图标", "标题", "描述" and "状态".
  eng::Ref<eng::Object> 列表;
  /// "已获得 n / m".
  eng::Ref<eng::Object> 统计;

  void on_create() override;
  void on_destroy() override;

  void 打开();
  void 关闭();
  /// Fills one row per achievement, in the system's order, and hides the rest.
  void 刷新();
};
