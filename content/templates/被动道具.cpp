/*
 * Builds the plain item-bar square and registers it for each listed passive item. Templates with
 * an effect of their own also start from 道具格外观, then add their component in place of 被动道具.
 */
#include "content/templates/被动道具.h"

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/core/配件类.h"
#include "game/items/被动道具.h"
#include "game/ui/界面构建.h"

namespace content {

const std::vector<std::string>& 被动道具名称() {
  static const std::vector<std::string> 名称 = {
      "推进器",   "装甲板",   "武装",     "齿轮",     "维修包",     "追击火箭", "饮血",
      "零件",     "灵魂收割", "S",        "M",        "引爆器",     "血包",     "能量包",
      "快速射击", "货币1000", "玻璃装甲", "高温装甲", "重型装甲",   "献血存储", "备用能源",
      "诱饵",     "长老之旗", "α战机",    "喷气战斗机", "固定炮台", "零件回收机", "作弊属性",
  };
  return 名称;
}

void 道具格外观(eng::Builder& b) {
  using namespace 界面;
  eng::Object& root = b.root();
  auto* r = root.add<eng::UiRect>();
  r->size = {k道具格尺寸, k道具格尺寸};
  // The square is what the pointer finds; the hover listener opens the tooltip.
  root.add<eng::UiImage>()->color = eng::Color{0.16f, 0.17f, 0.20f, 1};
  root.add<eng::UiHover>();
  // The icon ignores the pointer, so it does not block the hover listener on the root square
  // beneath it.
  图片(root, "道具", 中心, {0, 0}, {k道具格尺寸 - 24, k道具格尺寸 - 24}, {1, 1, 1, 1}).raycast_target = false;
  auto& 数量 = 文字(root, "数量", "0", 右下, {-24, 16}, {44, 30}, 26, 颜色::标题, eng::TextAlign::Right);
  数量.rich_text = false;
}

void 道具格模板(eng::Builder& b) {
  道具格外观(b);
  b.root().add<被动道具>();
}

void 定义_被动道具() {
  const std::string 前缀 = 配件类::模板前缀(道具种类::被动道具);
  // Skipping paths already defined keeps an item's own template when that was registered first.
  for (const std::string& 名 : 被动道具名称())
    if (!eng::template_defined(前缀 + 名)) eng::define_template(前缀 + 名, 道具格模板);
}

}  // namespace content
