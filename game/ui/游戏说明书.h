// The picture manual: pages sorted into groups, one button per group. The
// manual's object is shown by 打开 and hidden by 关闭 (Escape closes it too).
// A picture is a page template (a small UI tree); 选择组 lays the chosen
// group's pages out in 图鉴列表, each inside a frame cloned from 图鉴样式.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/ui_controls.h"

/// One group of the manual: its button text and its pages.
struct 说明书图鉴组 {
  std::string 组名称;
  std::vector<eng::Ref<eng::Object>> 图鉴组;
};

class 游戏说明书 : public eng::Comp<游戏说明书> {
 public:
  std::vector<说明书图鉴组> 说明书组;
  /// The group buttons; its first child is the (inactive) button template.
  eng::Ref<eng::Object> 组列表;
  /// Where the current group's pages are shown.
  eng::Ref<eng::Object> 图鉴列表;
  /// The frame a page is shown in; a page becomes its child "图鉴".
  eng::Ref<eng::Object> 图鉴样式;
  int 当前说明书组编号 = 0;

  /// Makes one button per group that has pages, then shows the current group.
  void on_create() override;
  void on_frame() override;

  void 打开();
  void 关闭();
  /// The button's name is a group index: a valid one becomes current. Every other group
  /// button becomes interactable, then the current group's pages fill 图鉴列表.
  void 选择组(eng::UiButton* 按钮);

 private:
  void 显示当前组();
  bool 已建按钮_ = false;
};
