// The base-vehicle panel: lists the base vehicles (IDs ending in 01), shows
// a lock marker on locked ones, and opens the variant panel for the pressed
// vehicle; a locked one opens the "载具未解锁" panel with its unlock text.
//
// Rows are children of 列表; the first one is the model for more. A row has
// the children "名称"/"Text" (name), "Image" (icon) and "锁定" (lock marker),
// and a button; the panel wires the button when it fills the row.
#pragma once
#include <string>

#include "engine/core/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class 机型参数类;
class 选择机型皮肤;

/// The vehicle rows both panels share.
namespace 机型列表 {
/// Row i of a container: the existing child i, or a copy of the first row added at the end;
/// null when the container has no row at all.
eng::Object* 取行(eng::Object& 列表, size_t i);
/// Names the row after the vehicle's ID, shows its name, icon and lock marker, activates it.
void 填行(eng::Object& 行, const 机型参数类& v);
/// Deactivates the rows from index `from` on.
void 隐藏其余行(eng::Object& 列表, size_t from);
/// The vehicle ID a row is named after (0 when the name is no number).
int 行ID(const eng::Object& 行);
/// Shows the "载具未解锁" panel: child "标题" reads "载具未解锁", child "内容" reads
/// "解锁条件:" and the vehicle's unlock condition.
void 打开未解锁面板(eng::Object* 面板, const 机型参数类& v);
/// Sets an animator flag and shows or hides the panel's visible part.
void 设置显示(eng::Animator* anim, const char* 标志, eng::Object* 面板, bool on);
}  // namespace 机型列表

class 加载与选择机型 : public eng::Comp<加载与选择机型> {
 public:
  static inline constexpr const char* k标志 = "机型选择UI";

  /// Row container.
  eng::Ref<eng::Object> 列表;
  eng::Ref<eng::Animator> anim;
  /// The variant panel.
  eng::Ref<选择机型皮肤> 选择皮肤;
  /// The visible part, shown while the flag is on (none: the animator alone shows it).
  eng::Ref<eng::Object> 面板;
  /// The "载具未解锁" confirmation panel.
  eng::Ref<eng::Object> 未解锁面板;
  /// The vehicle pressed last.
  int 选中载具 = 0;

  static inline eng::Ref<加载与选择机型> 脚本;

  void on_create() override;
  void on_destroy() override;

  /// Flag on, then the list.
  void 打开UI();
  /// One row per base vehicle of the table, in table order.
  void 加载机型列表();
  /// A locked vehicle shows its unlock condition; another becomes the chosen vehicle and
  /// opens its variants.
  void 选择机型(eng::Object& 行);
  void 按钮_返回();
  void 关闭UI();
};
