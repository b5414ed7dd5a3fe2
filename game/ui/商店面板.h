// The shop's panel in management mode, bound to the live shop model
// (商店系统::脚本): the row of offers (tier-coloured, with name, icon and
// price; pressing one buys it), the refresh, odds-upgrade and expansion
// buttons with their prices, the tier odds row, the materials and the
// capacity. Selling goes through the weapon list, which the shop opens in
// its select use. The panel binds the shop's texts and tier swatches when it
// is created and redraws its offers whenever the shop raises
// 显示刷新事件; leaving management mode closes the shop.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace eng {
class Animator;
}
class 商店系统;

class 商店面板 : public eng::Comp<商店面板> {
 public:
  /// Offer entries (children, named by the offered ID): an image tinted with the tier
  /// colour and a button, with children "名称", "图标", "材料".
  eng::Ref<eng::Object> 列表;
  eng::Ref<eng::Object> 材料数, 容量数, 升级价格, 扩容价格, 刷新价格;
  /// One child per tier, each with "颜色" (image), "名称" and "概率" (texts).
  eng::Ref<eng::Object> 等级行;
  /// Shown when the shop cannot open (the nightmare mode) or is missing.
  eng::Ref<eng::Object> 不可用提示;
  /// Shown while the row holds no offer (after a purchase, until the next refresh).
  eng::Ref<eng::Object> 空货架提示;
  /// Bool "激活"; none: the panel's own animator.
  eng::Ref<eng::Animator> anim;

  /// The live shop, or null.
  static 商店系统* 商店();
  bool 已打开() const;
  void 打开();
  void 关闭();
  void 按钮_刷新();
  void 按钮_升级();
  void 按钮_扩容();
  /// Buys the offer the entry shows.
  void 购买(eng::Object& 项);
  /// Redraws the offer entries from the shop.
  void 刷新条目();
  /// The IDs the entries show, in order.
  std::vector<int> 显示中的ID() const;

  void on_create() override;
  void on_destroy() override;
  void on_frame() override;

 private:
  eng::Animator* 动画();
  void 绑定(商店系统& s);
  eng::Ref<商店系统> 已绑定_;
};
