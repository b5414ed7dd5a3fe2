/*
 * Builds the weapon slot marker once: a button whose root carries the background and the 武器槽UI显示
 * component, with icon, texts and direction indicator as children.
 */
#include "content/templates/武器槽显示.h"

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/界面构建.h"
#include "game/ui/武器槽显示.h"

namespace content {

void 定义_武器槽显示() {
  static bool done = false;
  if (done) return;
  done = true;
  eng::define_template(k武器槽显示路径, [](eng::Builder& b) {
    using namespace 界面;
    constexpr eng::Vec2 尺寸{132, 76};
    eng::Object& root = b.root();
    auto* r = root.add<eng::UiRect>();
    r->set_anchors(中心, 中心);
    r->size = 尺寸;
    auto* 底 = root.add<eng::UiImage>();
    auto* 标记 = root.add<武器槽UI显示>();
    // The background takes the component's own empty-slot colour, so a fresh marker already looks
    // empty.
    底->color = 标记->空槽颜色;
    root.add<eng::UiButton>();

    auto& 图标 = 图片(root, "武器图标", 左, {24, 6}, {36, 36}, {1, 1, 1, 1});
    // Pointer hits pass through the icon to the button beneath.
    图标.raycast_target = false;
    文字(root, "名称", "", 上, {14, -14}, {96, 24}, 18, 颜色::标题);
    文字(root, "炮台名称", "", 下, {0, 16}, {尺寸.x - 8, 26}, 18, 颜色::文字);
    eng::Object& 方向 = 图片(root, "攻击方向", 上, {0, 10}, {16, 16}, 颜色::标题).object();
    方向.set_active(false);
    标记->攻击方向 = 方向.ref();
  });
}

}  // namespace content
