// The display object of a held item in the item bar, and the base of every
// item's own component: it takes its place under the bar when it is made for
// a grant (named after the item, replacing a same-named leftover), shows the
// item's icon on its child "道具", the quantity on its child "数量" and, when it
// has one, the item's name on its child "名称"; it follows
// the holding on every "刷新道具数量" and removes itself once nothing is held.
// A pointer over it opens the shared tooltip "道具说明" with the item's name
// and 描述 (rebuilt by 刷新描述, which each item fills in); leaving closes it.
// The bar and the tooltip are found by their scene paths; without them (a
// headless run) the object still follows the holding and still runs.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class 道具基础 : public eng::Comp<道具基础> {
 public:
  static constexpr const char* 道具栏路径 = "Canvas/UI/界面/道具显示/被动道具";
  static constexpr const char* 道具说明路径 = "Canvas/UI/界面/道具显示/道具说明";
  /// Where the closed tooltip waits: off screen at any window size.
  static constexpr eng::Vec3 隐藏位置{5000, 5000, 0};
  /// The first refresh after creation comes this late, once the grant that made it is settled.
  static constexpr double 延迟时间 = 0.5;

  /// The quantity last copied from the holding.
  int 道具数量 = 0;
  int ID = 0;
  /// The tooltip's text, rebuilt by 刷新描述.
  std::string 描述;
  eng::Ref<eng::Object> 道具说明;

  static void messages(eng::MessageTable& t);

  void on_create() override;

  /// Takes its place under 父 (none: stays where it is), shows icon and quantity and
  /// refreshes itself again after 延迟时间.
  void 创建道具(eng::Object* 父);
  void 延迟();
  /// Follows the holding: shows the owned quantity, or removes the object when none is owned.
  virtual void 刷新道具数量();
  void 刷新数量();
  void 删除道具();
  /// Closes the tooltip and destroys the object; items with companions remove them first.
  virtual void 销毁();
  /// Rebuilds 描述; the base has nothing to say.
  virtual void 刷新描述() {}

  void 指针进入();
  void 指针离开();

 protected:
  /// The catalogue name of ID, or the object's own name.
  std::string 名称() const;
};
