/*
 * Shows held items as pressable entries and carries out what a press means in the current use. 打开
 * stores the use, the receiver and the price flag, and 刷新显示 then sorts the items, fills one child
 * of 内容列表 for each and records its ID at the same index in 列出_. 显示页 depends on that shared index
 * to choose which children are active. A press reaches 物品按钮, which either opens the discard window
 * or sends the ID to 触发物体. Code that changes the holdings has to refill the list afterwards, as 丢弃
 * does.
 */
#include "game/ui/武器列表.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/player/玩家状态.h"
#include "game/ui/UI管理.h"
#include "game/ui/武器槽显示.h"
#include "game/ui/道具升级菜单.h"

namespace {

constexpr int k炮台ID上限 = 10000;

void 写文字(eng::Object& 项, const char* 子, const std::string& 文本) {
  if (eng::Object* c = 项.find_child(子))
    if (auto* t = c->get<eng::UiText>(); t && t->text != 文本) t->text = 文本;
}

void 写文字(const eng::Ref<eng::Object>& o, const std::string& 文本) {
  if (eng::Object* p = o.get())
    if (auto* t = p->get<eng::UiText>()) t->text = 文本;
}

}  // namespace

// ---- what is listed ----

std::vector<std::pair<int, int>> 武器列表::排序(const 道具组类型& 道具组) {
  std::vector<std::pair<int, int>> out;
  out.reserve(道具组.size());
  auto 可显示 = [](int ID) { return 字典::道具.find(ID) != nullptr; };
  // Up to the bound, the last digit of an ID is its level, and one pass per level keeps map order
  // inside it. With 21, 12, 11 in map order, pass 1 emits 21 and 11, pass 2 emits 12. An ID in
  // this range ending in 0 matches no pass.
  for (int 等级 = 1; 等级 <= 9; ++等级)
    for (const auto& [ID, n] : 道具组)
      if (ID <= k炮台ID上限 && ID % 10 == 等级 && 可显示(ID)) out.emplace_back(ID, n);
  for (const auto& [ID, n] : 道具组)
    if (ID > k炮台ID上限 && 可显示(ID)) out.emplace_back(ID, n);
  return out;
}

武器列表::道具组类型 武器列表::全部持有() {
  道具组类型 out;
  for (const auto& [ID, n] : 玩家状态::玩家武器)
    if (n > 0) out[ID] = n;
  // Assigns instead of adding, so an ID present in both maps would end up with its 玩家道具 count.
  for (const auto& [ID, n] : 玩家状态::玩家道具)
    if (n > 0) out[ID] = n;
  return out;
}

int 武器列表::持有数量(int ID) {
  const 配件类* row = 字典::道具.find(ID);
  if (!row) return 0;
  // The catalogue kind decides which map is asked, so an ID without a catalogue row counts as 0
  // whatever the maps hold.
  const bool 道具类 = row->道具种类 == 道具种类::被动道具 || row->道具种类 == 道具种类::主动道具;
  const int* n = 道具类 ? 玩家状态::玩家道具.find(ID) : 玩家状态::玩家武器.find(ID);
  return n ? std::max(0, *n) : 0;
}

int 武器列表::页数() const {
  if (每页数量 <= 0) return 1;
  // Rounds up: 7 entries at 3 per page give (7 + 3 - 1) / 3 = 3 pages. An empty list still has one
  // page, which keeps the clamp range in 显示页 valid.
  return std::max<int>(1, (static_cast<int>(列出_.size()) + 每页数量 - 1) / 每页数量);
}

void 武器列表::上一页() {
  页 = 页 > 0 ? 页 - 1 : 页数() - 1;
  显示页();
}

void 武器列表::下一页() {
  页 = 页 + 1 < 页数() ? 页 + 1 : 0;
  显示页();
}

void 武器列表::显示页() {
  // Entries of other pages wait inactive; the list itself is all of them.
  页 = std::clamp(页, 0, 页数() - 1);
  eng::Object* 列表 = 内容列表.get();
  if (列表) {
    // Page 1 with 4 entries per page covers indices 4 to 7. Children beyond 列出_ are not touched
    // here, because 刷新显示 has already switched them off.
    const size_t 首 = 每页数量 > 0 ? static_cast<size_t>(页 * 每页数量) : 0;
    const size_t 尾 = 每页数量 > 0 ? 首 + static_cast<size_t>(每页数量) : 列出_.size();
    for (size_t i = 0; i < 列表->child_count() && i < 列出_.size(); ++i)
      if (eng::Object* 项 = 列表->child(i)) {
        const bool 显示 = i >= 首 && i < 尾;
        if (项->active_self() != 显示) 项->set_active(显示);
      }
  }
  写文字(页码, std::to_string(页 + 1) + "/" + std::to_string(页数()));
}

// ---- display ----

eng::Animator* 武器列表::动画() {
  if (eng::Animator* a = anim.get()) return a;
  return object().get<eng::Animator>();
}

// ID must be in the catalogue, since the row is dereferenced unchecked; 排序 filters out the others
// beforehand.
void 武器列表::填写(eng::Object& 项, int ID, int 数量) {
  const 配件类& row = *字典::道具.find(ID);
  项.name = std::to_string(ID);
  if (eng::Object* 图标 = 项.find_child("图标"))
    if (auto* img = 图标->get<eng::UiImage>()) {
      img->sprite = row.图片;
      // An item without a picture gets a fully transparent image, and a reused entry becomes
      // opaque again.
      img->color.a = row.图片.empty() ? 0.0f : 1.0f;
    }
  写文字(项, "名称", row.Name);
  写文字(项, "描述", row.描述);
  写文字(项, "数量", "x" + std::to_string(数量));
  if (eng::Object* 材料 = 项.find_child("材料")) {
    if (材料->active_self() != 打开价格) 材料->set_active(打开价格);
    if (打开价格) 写文字(项, "材料", std::to_string(row.所需材料数));
  }
  if (auto* btn = 项.get<eng::UiButton>()) {
    // A clone carries the first entry's subscription: each entry is bound to itself here.
    btn->on_click.clear();
    // Holds a handle instead of a reference, so a press after the entry is gone does nothing. The
    // ID is read from the name at press time, which lets an entry be refilled with another item.
    btn->on_click.add(this, btn, [this, r = 项.ref()] {
      if (eng::Object* e = r.get()) 物品按钮(*e);
    });
  }
  if (!项.active_self()) 项.set_active(true);
}

void 武器列表::刷新显示(const 道具组类型& 道具组, int 最大道具数量) {
  (void)最大道具数量;  // the capacity is not enforced; both counts show the total held
  eng::Object* 列表 = 内容列表.get();
  const auto 项目 = 排序(道具组);
  int64_t 总数 = 0;
  size_t i = 0;
  列出_.clear();
  if (列表) {
    for (const auto& [ID, n] : 项目) {
      eng::Object* 项 = 列表->child(i);
      if (!项) {
        eng::Object* 首项 = 列表->child(0);
        // With no first entry there is nothing to clone. Stopping here keeps the unshown items out
        // of both 列出_ and the total.
        if (!首项) break;
        项 = eng::instantiate(*首项, 首项->position(), 首项->angle(), 列表);
        if (!项) break;
      }
      填写(*项, ID, n);
      列出_.push_back(ID);
      总数 += n;
      ++i;
    }
    // Surplus children are only deactivated, so a later, longer list can use them again.
    for (; i < 列表->child_count(); ++i)
      if (eng::Object* 项 = 列表->child(i); 项 && 项->active_self()) 项->set_active(false);
  } else {
    // Without a container the IDs and the total are still kept, so the counters and the page count
    // stay correct.
    for (const auto& [ID, n] : 项目) {
      列出_.push_back(ID);
      总数 += n;
    }
  }
  写文字(武器数量, std::to_string(总数));
  写文字(道具数量, std::to_string(总数));
  显示页();
}

void 武器列表::打开(eng::Object* 物体, 武器列表用途 用途_, const 道具组类型& 道具组, int 最大道具数量,
                    bool 打开价格_) {
  if (eng::Animator* a = 动画()) a->set_bool("激活", true);
  触发物体 = 物体 ? 物体->ref() : eng::Ref<eng::Object>{};
  用途 = 用途_;
  // Has to be set before 刷新显示, because 填写 reads it to show or hide the price.
  打开价格 = 打开价格_;
  页 = 0;
  static const char* const 提示[] = {"点击物品: 按价格出售", "点击炮台: 装到选中的武器槽", "点击物品: 选择"};
  写文字(用途提示, 提示[static_cast<int>(用途) % 3]);
  显示丢弃窗口(false);
  刷新显示(道具组, 最大道具数量);
}

void 武器列表::刷新武器列表_默认数据() {
  打开(&object(), 武器列表用途::丢弃, 全部持有(), 玩家状态::最大道具数量, false);
}

// Asks whoever opened the list to recompute its content, which keeps the current page as far as it
// still exists. If the receiver is gone or does not fit the use, the list falls back to the
// discard use and page 0.
void 武器列表::刷新当前内容() {
  eng::Object* 接收 = 触发物体.get();
  if (用途 == 武器列表用途::安装武器 && 接收)
    if (auto* 标记 = 接收->get<武器槽UI显示>()) {
      标记->显示武器列表();
      return;
    }
  if (用途 == 武器列表用途::选中 && 接收)
    if (auto* 菜单 = 接收->get<道具升级菜单>()) {
      菜单->刷新显示();
      return;
    }
  if (用途 == 武器列表用途::选中 && 接收 && 接收 != &object()) {
    // The shop and other select receivers sell or take from everything held.
    刷新显示(全部持有(), 玩家状态::最大道具数量);
    return;
  }
  刷新武器列表_默认数据();
}

void 武器列表::关闭() {
  if (eng::Animator* a = 动画()) a->set_bool("激活", false);
  显示丢弃窗口(false);
}

void 武器列表::开关控制(bool 打开) {
  // Called each frame, so only a change of the flag may act; otherwise 关闭 would run on every frame
  // outside management mode. The content is not filled here but by the 打开界面事件 subscription made in
  // on_create.
  if (打开 == b) return;
  b = 打开;
  if (打开) {
    if (eng::Animator* a = 动画()) a->set_bool("激活", true);
  } else {
    关闭();
  }
}

// ---- entries and discarding ----

void 武器列表::物品按钮(eng::Object& 项) {
  int ID = 0;
  // std::stoi throws on a name that is not a number or does not fit an int; such an entry ignores
  // the press.
  try {
    ID = std::stoi(项.name);
  } catch (...) {
    return;
  }
  if (用途 == 武器列表用途::丢弃) {
    if (!字典::道具.find(ID) || 持有数量(ID) <= 0) return;
    // Set before the window is shown, because 显示丢弃窗口 reads it for the name and price.
    丢弃物品ID = ID;
    显示丢弃窗口(true, &项);
    return;
  }
  // The install and select uses hand the choice on; a receiver gone or switched off gets nothing.
  eng::Object* 接收 = 触发物体.get();
  if (!接收 || 接收->destroyed_pending() || !接收->active_in_hierarchy()) return;
  eng::send(接收, 消息::武器列表选中武器, ID);
}

void 武器列表::丢弃(int 数量上限) {
  const int ID = 丢弃物品ID;
  const 配件类* row = 字典::道具.find(ID);
  const int 之前 = 持有数量(ID);
  if (!row || 之前 <= 0) return;
  const int 数量 = std::min(之前, 数量上限);
  玩家状态::道具数量变化(ID, -数量);
  // Only what really left the holdings is paid for.
  const int 给出 = 之前 - 持有数量(ID);
  // Giving up all 5 units at a price of 30 pays 150, and nothing is paid if the count did not
  // drop. The product is formed in 64 bits so that it cannot overflow before it is narrowed.
  if (给出 > 0) 玩家状态::材料变化(eng::sat_int(static_cast<int64_t>(row->所需材料数) * 给出));
  刷新显示(全部持有(), 玩家状态::最大道具数量);
  显示丢弃窗口(false);
}

void 武器列表::按钮_丢弃一个() { 丢弃(1); }

void 武器列表::按钮_丢弃全部() { 丢弃(持有数量(丢弃物品ID)); }

void 武器列表::按钮_取消丢弃() { 显示丢弃窗口(false); }

void 武器列表::显示丢弃窗口(bool 显示, const eng::Object* 项) {
  eng::Object* w = 丢弃窗口.get();
  if (!w) return;
  if (显示 && 项) {
    // Beside the entry pressed: the window takes the entry's height on screen.
    eng::Vec3 p = w->position();
    p.y = 项->position().y;
    w->set_position(p);
    if (eng::Object* t = w->find_child("名称"))
      if (auto* text = t->get<eng::UiText>())
        if (const 配件类* row = 字典::道具.find(丢弃物品ID))
          text->text = "丢弃 " + row->Name + " (每个 " + std::to_string(row->所需材料数) + " 材料)";
  }
  if (w->active_self() != 显示) w->set_active(显示);
}

// ---- life ----

void 武器列表::on_create() {
  // The first instance keeps the static handle; on_destroy clears it only if it still points to
  // this one.
  if (!脚本) 脚本 = eng::Ref<武器列表>(this);
  UI管理::打开界面事件.add(this, this, [this] { 刷新武器列表_默认数据(); });
}

void 武器列表::on_destroy() {
  // The subscribed lambda captures this, so it must not outlive the list.
  UI管理::打开界面事件.remove(this, this);
  if (脚本.get() == this) 脚本.reset();
}

void 武器列表::on_frame() { 开关控制(UI管理::是否打开UI); }
