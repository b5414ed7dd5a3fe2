// The merge menu of management mode: one held turret or passive item (the
// target) becomes the next one of its chain (字典::道具升级) for materials.
// The weapon list, opened in its select use, offers the targets in target
// mode and everything held in material mode; an item already put in the
// target slot or a material slot is offered one unit less. The cost is
// 材料费用倍数 × the result's price, doubled in the nightmare mode; chosen
// material items do not lower it. A merge gives up the target and the
// materials before the result is granted, so the result can never complete
// a six-merge with units that are about to leave. Without the materials
// the message panel says so and nothing changes hands.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"

namespace eng {
class Animator;
}

enum class 按下按钮 : int { 目标槽 = 0, 材料槽 = 1 };

class 道具升级菜单 : public eng::Comp<道具升级菜单> {
 public:
  static inline eng::Ref<道具升级菜单> 脚本;

  /// Material slots: its children, each with a child "Image"; its own button enters material mode.
  eng::Ref<eng::Object> 材料槽;
  /// The target slot (child "图标"); its button enters target mode.
  eng::Ref<eng::Object> 目标槽;
  /// The result preview: children "图标", "名称", "描述".
  eng::Ref<eng::Object> 描述;
  /// The merge button; child "概率" holds the progress image "概率" and the text "Text".
  eng::Ref<eng::Object> 合成;
  /// Bool "激活"; none: the menu's own animator.
  eng::Ref<eng::Animator> anim;
  /// The empty icon (taken from the target slot at creation when unset).
  std::string 默认图片;
  int 最大材料数 = 4;
  按下按钮 模式 = 按下按钮::目标槽;
  /// −1 or 0: none.
  int 待升级物品 = -1;
  /// One unit each.
  std::vector<int> 材料;
  float 材料费用倍数 = 2.5f;

  static void messages(eng::MessageTable& t);

  /// The result of the target's chain, or 0.
  int 升级结果() const;
  /// 材料费用倍数 × the result's price (× 2 in 无尽梦魇); 0 without a result.
  float 费用() const;

  void 打开UI();
  void 关闭UI();
  void 按钮_待升级();
  void 按钮_材料();
  void 按钮_合成();
  void 按钮_单个材料(eng::Object& 槽);
  void 武器列表选中武器(int ID);
  void 刷新显示();
  /// Held turrets and passive items that have a next item, minus what is already placed.
  eng::OrderedMap<int, int> 寻找可升级道具() const;
  /// Every held turret and passive item, minus what is already placed.
  eng::OrderedMap<int, int> 寻找材料() const;
  /// One unit less for the target and for each material; entries at 0 go.
  eng::OrderedMap<int, int> 剔除已添加(eng::OrderedMap<int, int> 道具组) const;
  /// The progress text ("升级", "1499 / 1500", "特殊道具无法升级", "不可用").
  std::string 合成文字() const;
  bool 可合成() const;

  bool 已打开() const { return 已打开_; }

  void on_create() override;
  void on_destroy() override;
  /// Leaving management mode closes the menu.
  void on_frame() override;

 private:
  bool 已打开_ = false;
  eng::Animator* 动画();
  bool 有目标() const { return 待升级物品 > 0; }
  void 设置合成(const std::string& 文本, float 进度, bool 可用);
  void 刷新材料槽();
  void 刷新列表();
};
