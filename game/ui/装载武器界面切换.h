// The vehicle switcher of management mode: steps through the player and the
// summoned units registered under 召唤物 (生物登记), wrapping round at both
// ends, shows "i/n" and the entry's picture, the slot markers of the chosen
// one (a unit's own slots) and its status in the panel "载具状态显示" (the
// player's, or an allied unit's own life and energy; children "血量" and "能量",
// each with an image filled to value / max and a text "value/max"; "能量"
// has a child "生成" with the generation). Its list is rebuilt each time
// management mode opens.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class 装载武器界面切换 : public eng::Comp<装载武器界面切换> {
 public:
  static inline eng::Ref<装载武器界面切换> 武器界面切换;
  /// The object whose slots are shown (the player at start).
  static inline eng::Ref<eng::Object> 当前物体;

  eng::Ref<eng::Object> 载具状态UI;
  /// "2/5".
  eng::Ref<eng::Object> 文本;
  eng::Ref<eng::Object> 左按钮;
  eng::Ref<eng::Object> 右按钮;
  eng::Ref<eng::Object> 图标;
  /// Shown while management mode is on; none: the child "内容".
  eng::Ref<eng::Object> 内容;
  /// Object and its picture, player first; empty while the view is closed.
  std::vector<std::pair<eng::Ref<eng::Object>, std::string>> 物体目录;
  int number = 0;

  static void 重置为初始值();

  bool 已打开() const { return 已打开_; }
  void 打开UI();
  void 界面切换();
  void 按下_左按钮();
  void 按下_右按钮();
  /// The player's main slot markers, or a friendly unit's own slots' markers.
  static void 刷新武器槽UI(eng::Object& 物体, bool 显示);
  void 刷新载具状态显示(eng::Object& 物体);

  void on_create() override;
  void on_destroy() override;
  void on_frame() override;

 private:
  eng::Object* 内容物体();
  bool 已打开_ = false;
};
