#include "content/templates/被动道具_效果.h"

#include <string>

#include "content/templates/被动道具.h"
#include "content/templates/近战与buff.h"
#include "content/templates/道具箱.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "engine/core/ui_widgets.h"
#include "game/allies/友方属性.h"
#include "game/allies/防御塔基础.h"
#include "game/combat/受击闪光.h"
#include "game/core/物理层.h"
#include "game/core/自动销毁.h"
#include "game/core/配件类.h"
#include "game/items/道具_备用能源.h"
#include "game/items/道具_回复.h"
#include "game/items/道具_引爆器.h"
#include "game/items/道具_属性加成.h"
#include "game/items/道具_补给掉落.h"
#include "game/items/道具_诱饵.h"
#include "game/items/道具_连击.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

using namespace 界面;

/// The square with the item's component C, set up by 设置 when given.
template <class C, class F>
void 定义(const char* 名, F 设置) {
  eng::define_template(配件类::模板前缀(道具种类::被动道具) + 名, [设置](eng::Builder& b) {
    道具格外观(b);
    C* c = b.root().add<C>();
    设置(b, *c);
  });
}
template <class C>
void 定义(const char* 名) {
  定义<C>(名, [](eng::Builder&, C&) {});
}

/// The cooldown sweep, the use fill and the seconds over the icon of a timed-use item.
void 计时显示(eng::Builder& b) {
  eng::Object& root = b.root();
  auto& 冷却 = 图片(root, "冷却", 中心, {0, 0}, {k道具格尺寸, k道具格尺寸}, eng::Color{0, 0, 0, 0.6f});
  冷却.raycast_target = false;
  冷却.fill = eng::UiImage::Fill::Radial360;
  冷却.fill_amount = 0;
  auto& 使用 = 图片(root, "使用", 中心, {0, 0}, {k道具格尺寸, k道具格尺寸}, eng::Color{0.3f, 0.9f, 0.5f, 0.35f});
  使用.raycast_target = false;
  使用.fill = eng::UiImage::Fill::Vertical;
  使用.object().set_active(false);
  auto& 数值 = 文字(root, "数值", "", 中心, {0, 4}, {k道具格尺寸 - 8, 48}, 36, 颜色::文字);
  数值.rich_text = false;
}

void 诱饵模板() {
  eng::define_template(k诱饵, [](eng::Builder& b) {
    eng::Object& root = b.root();
    // A dummy of the player's vehicle: enemies find it on the friendly list and shoot it.
    root.add<eng::Body>()->kinematic = true;
    root.add<eng::Volume>(eng::Volume::circle(0.6f));
    auto* s = root.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{1.2f, 1.4f},
                                             eng::Color{0.25f, 0.55f, 0.9f, 0.75f});
    s->sorting_order = 8;
    s->outline_width = 0.08f;
    s->outline_color = eng::Color{0.3f, 0.85f, 0.8f, 1};
    auto* a = root.add<友方属性>();
    a->生命 = 200;
    // It soaks a share of the player's own health, then goes.
    a->玩家血量倍数 = 1;
    root.add<受击闪光>();
    root.add<防御塔基础>();
    auto* 寿命 = root.add<自动销毁>();
    寿命->生命周期 = k诱饵寿命;
  });
}

}  // namespace

void 定义_被动道具_效果() {
  // Defining again only puts the same builders back (tests that swapped one call it).
  诱饵模板();
  定义<道具_推进器>("推进器");
  定义<道具_装甲板>("装甲板");
  定义<道具_武装>("武装");
  定义<道具_维修包>("维修包");
  定义<道具_攻击吸血>("饮血");
  定义<道具_零件>("零件");
  定义<道具_S>("S");
  定义<道具_M>("M");
  定义<道具_引爆器>("引爆器", [](eng::Builder& b, 道具_引爆器& c) { c.特效 = b.load(k引爆器爆炸); });
  定义<道具_血包>("血包", [](eng::Builder& b, 道具_血包& c) { c.血包 = b.load(k血包路径); });
  定义<道具_能量包>("能量包", [](eng::Builder& b, 道具_能量包& c) { c.能量包 = b.load(k能量包路径); });
  定义<道具_快速射击>("快速射击");
  定义<道具_玻璃装甲>("玻璃装甲");
  定义<道具_重型装甲>("重型装甲");
  定义<道具_献血存储>("献血存储");
  定义<道具_备用能源>("备用能源", [](eng::Builder& b, 道具_备用能源&) { 计时显示(b); });
  定义<道具_诱饵>("诱饵", [](eng::Builder& b, 道具_诱饵& c) {
    计时显示(b);
    c.诱饵实体 = b.load(k诱饵);
  });
  定义<道具_作弊属性>("作弊属性");
}

}  // namespace content
