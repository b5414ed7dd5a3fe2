/*
 * Runs the merge menu: the player picks a target and materials from the shared weapon list, and a
 * merge trades them plus currency for the target's next item. Each pick arrives through 武器列表选中武器
 * and goes to the target or the materials depending on 模式. Button handlers and picks change the
 * state and then call 刷新显示, which redraws the preview, cost and slots and sends the list a new
 * offer. Cost, text and button state all derive from 升级结果, where 0 means there is nothing to merge
 * into.
 */
#include "game/ui/道具升级菜单.h"

#include <algorithm>
#include <string>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/player/玩家状态.h"
#include "game/ui/UI管理.h"
#include "game/ui/武器列表.h"
#include "game/ui/确认面板.h"

namespace {

eng::Object* 子(const eng::Ref<eng::Object>& o, const char* 路径) {
  eng::Object* p = o.get();
  return p ? p->find_child(路径) : nullptr;
}

void 写文字(eng::Object* o, const std::string& 文本) {
  if (o)
    if (auto* t = o->get<eng::UiText>()) t->text = 文本;
}

void 写图片(eng::Object* o, const std::string& 图片) {
  if (!o) return;
  if (auto* img = o->get<eng::UiImage>()) {
    img->sprite = 图片;
    // No picture: the slot stays empty rather than showing a bare white square.
    img->color.a = 图片.empty() ? 0.0f : 1.0f;
  }
}

void 可交互(eng::Object* o, bool 可以) {
  if (o)
    if (auto* b = o->get<eng::UiButton>()) b->interactable = 可以;
}

// An unknown item and one priced 0 both return 0, which the callers treat as not mergeable.
int 价格(int ID) {
  const 配件类* row = 字典::道具.find(ID);
  return row ? row->所需材料数 : 0;
}

}  // namespace

void 道具升级菜单::messages(eng::MessageTable& t) {
  t.on<&道具升级菜单::武器列表选中武器>(消息::武器列表选中武器);
}

eng::Animator* 道具升级菜单::动画() {
  if (eng::Animator* a = anim.get()) return a;
  return object().get<eng::Animator>();
}

// ---- the numbers ----

int 道具升级菜单::升级结果() const {
  if (!有目标()) return 0;
  const int* r = 字典::道具升级.find(待升级物品);
  // A chain entry whose result is missing from the catalogue counts as no result, so callers may
  // look up a nonzero result without a null check.
  return r && 字典::道具.find(*r) ? *r : 0;
}

float 道具升级菜单::费用() const {
  const int R = 升级结果();
  if (R == 0) return 0;
  // With the default factor 2.5, a result priced 300 costs 750, or 1500 in 无尽梦魇.
  float c = 材料费用倍数 * static_cast<float>(价格(R));
  if (游戏设置::游戏模式 == 游戏模式::无尽梦魇) c *= 2;
  return c;
}

bool 道具升级菜单::可合成() const {
  const int R = 升级结果();
  return R != 0 && 价格(R) != 0 && static_cast<float>(玩家状态::材料) >= 费用();
}

std::string 道具升级菜单::合成文字() const {
  const int R = 升级结果();
  if (R == 0) return "不可用";
  // Tested before the amount, since a price of 0 would otherwise show a cost of 0.
  if (价格(R) == 0) return "特殊道具无法升级";
  if (可合成()) return "升级";
  return std::to_string(玩家状态::材料) + " / " + std::to_string(eng::to_int(费用()));
}

// ---- the lists offered ----

eng::OrderedMap<int, int> 道具升级菜单::剔除已添加(eng::OrderedMap<int, int> 道具组) const {
  // Works on the by-value copy, and an ID absent from the group is ignored. With 3 held, one as
  // target and one as material, 1 is still offered.
  auto 减一 = [&](int ID) {
    if (int* n = 道具组.find(ID)) --*n;
  };
  if (有目标()) 减一(待升级物品);
  for (int m : 材料) 减一(m);
  eng::OrderedMap<int, int> out;
  for (const auto& [ID, n] : 道具组)
    if (n > 0) out[ID] = n;
  return out;
}

eng::OrderedMap<int, int> 道具升级菜单::寻找可升级道具() const {
  eng::OrderedMap<int, int> 可升级;
  for (const auto& [ID, n] : 武器列表::全部持有())
    if (const int* r = 字典::道具升级.find(ID); r && 字典::道具.find(*r)) 可升级[ID] = n;
  return 剔除已添加(std::move(可升级));
}

eng::OrderedMap<int, int> 道具升级菜单::寻找材料() const { return 剔除已添加(武器列表::全部持有()); }

// ---- modes and choices ----

void 道具升级菜单::打开UI() {
  已打开_ = true;
  if (eng::Animator* a = 动画()) a->set_bool("激活", true);
  // Target and materials must be cleared before the list opens, because 寻找可升级道具 subtracts whatever
  // is still placed.
  待升级物品 = -1;
  材料.clear();
  if (武器列表* l = 武器列表::脚本.get()) l->打开(&object(), 武器列表用途::选中, 寻找可升级道具(), 0, true);
  按钮_待升级();
}

void 道具升级菜单::关闭UI() {
  已打开_ = false;
  if (eng::Animator* a = 动画()) a->set_bool("激活", false);
  // The list is shared: it is reset only while this menu is its 触发物体, so another user's list is
  // left alone.
  if (武器列表* l = 武器列表::脚本.get(); l && l->触发物体.get() == &object()) l->刷新武器列表_默认数据();
}

void 道具升级菜单::按钮_待升级() {
  可交互(目标槽.get(), false);
  可交互(材料槽.get(), true);
  模式 = 按下按钮::目标槽;
  // Going back to target mode discards the chosen materials; 按钮_材料 keeps both them and the target.
  材料.clear();
  刷新显示();
}

void 道具升级菜单::按钮_材料() {
  可交互(目标槽.get(), true);
  可交互(材料槽.get(), false);
  模式 = 按下按钮::材料槽;
  刷新显示();
}

void 道具升级菜单::武器列表选中武器(int ID) {
  if (模式 == 按下按钮::材料槽) {
    // A pick beyond 最大材料数 is dropped without a message.
    if (static_cast<int>(材料.size()) < 最大材料数) 材料.push_back(ID);
  } else {
    待升级物品 = ID;
  }
  刷新显示();
}

void 道具升级菜单::按钮_单个材料(eng::Object& 槽) {
  size_t i = 0;
  if (eng::Object* 组 = 材料槽.get())
    for (size_t k = 0; k < 组->child_count(); ++k)
      if (组->child(k) == &槽) i = k;
  // Slot k displays 材料[k], so the child's position is the index to erase; later materials move up
  // one slot on the refresh.
  if (i < 材料.size()) 材料.erase(材料.begin() + static_cast<std::ptrdiff_t>(i));
  刷新显示();
}

// ---- display ----

void 道具升级菜单::设置合成(const std::string& 文本, float 进度, bool 可用) {
  if (eng::Object* img = 子(合成, "概率/概率"))
    if (auto* i = img->get<eng::UiImage>()) i->fill_amount = std::clamp(进度, 0.0f, 1.0f);
  写文字(子(合成, "概率/Text"), 文本);
  可交互(合成.get(), 可用);
}

void 道具升级菜单::刷新显示() {
  const int R = 升级结果();
  if (R != 0) {
    写图片(子(目标槽, "图标"), 字典::道具.find(待升级物品)->图片);
    const 配件类& r = *字典::道具.find(R);
    写图片(子(描述, "图标"), r.图片);
    写文字(子(描述, "名称"), r.Name);
    写文字(子(描述, "描述"), r.描述);
    // A price of 0 must not reach the division below. With 1499 held and a cost of 1500, the bar
    // fills to about 0.999.
    if (r.所需材料数 != 0) {
      const float c = 费用();
      设置合成(合成文字(), static_cast<float>(玩家状态::材料) / c, 可合成());
    } else {
      设置合成(合成文字(), 0, false);
    }
  } else {
    // Without a valid result no materials are kept, so picks made in material mode before choosing
    // a target vanish here. The slots and the list are refreshed afterwards to match.
    材料.clear();
    写图片(子(目标槽, "图标"), 默认图片);
    写图片(子(描述, "图标"), 默认图片);
    写文字(子(描述, "名称"), "");
    写文字(子(描述, "描述"), "");
    设置合成("不可用", 0, false);
  }
  刷新材料槽();
  刷新列表();
}

void 道具升级菜单::刷新材料槽() {
  eng::Object* 组 = 材料槽.get();
  if (!组) return;
  for (size_t k = 0; k < 组->child_count(); ++k) {
    eng::Object* 槽 = 组->child(k);
    if (!槽) continue;
    const bool 有 = k < 材料.size();
    if (有) {
      槽->name = std::to_string(材料[k]);
      if (const 配件类* row = 字典::道具.find(材料[k])) 写图片(槽->find_child("Image"), row->图片);
    }
    // Touches the active state only when it changes.
    if (槽->active_self() != 有) 槽->set_active(有);
  }
}

void 道具升级菜单::刷新列表() {
  武器列表* l = 武器列表::脚本.get();
  if (!l || l->触发物体.get() != &object()) return;
  l->刷新显示(模式 == 按下按钮::目标槽 ? 寻找可升级道具() : 寻找材料(), 0);
}

// ---- the merge ----

void 道具升级菜单::按钮_合成() {
  const int R = 升级结果();
  if (R != 0 && 价格(R) != 0) {
    const int 花费 = eng::to_int(费用());
    // Everything placed must still be held (the list offered only what was).
    eng::OrderedMap<int, int> 需要;
    // Units are summed per ID because the target and materials may be the same item: a target and
    // two materials of one ID require 3 held, which separate checks would miss.
    需要[待升级物品] += 1;
    for (int m : 材料) 需要[m] += 1;
    bool 都有 = true;
    for (const auto& [ID, n] : 需要) 都有 = 都有 && 武器列表::持有数量(ID) >= n;
    // Payment is attempted only once all units are confirmed held. The branch below therefore
    // reports a failed payment, while missing units produce no message.
    if (都有 && 玩家状态::材料变化(-花费)) {
      // Given up first: a result granted before could complete a six-merge with
      // units that are about to leave, and the player would keep them.
      玩家状态::道具数量变化(待升级物品, -1);
      for (int m : 材料) 玩家状态::道具数量变化(m, -1);
      玩家状态::道具数量变化(R, 1);
    } else if (都有) {
      确认面板::打开("合成失败", "合成失败,材料不足", 确认面板::面板类型::确认);
    }
  }
  // Reached after a failed merge too, so the selection is emptied either way. 0 means no target,
  // just like -1.
  待升级物品 = 0;
  材料.clear();
  按钮_待升级();
}

// ---- life ----

void 道具升级菜单::on_create() {
  // The first live menu keeps the shared handle; a second one does not replace it.
  if (!脚本) 脚本 = eng::Ref<道具升级菜单>(this);
  // Must happen before the first refresh, which overwrites the target slot's icon.
  if (默认图片.empty())
    if (eng::Object* i = 子(目标槽, "图标"))
      if (auto* img = i->get<eng::UiImage>()) 默认图片 = img->sprite;
}

void 道具升级菜单::on_frame() {
  // 已打开_ turns false in 关闭UI, so the closing runs once and not on every later frame.
  if (已打开_ && !UI管理::是否打开UI) 关闭UI();
}

void 道具升级菜单::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}
