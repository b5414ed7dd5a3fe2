#include "game/items/商店系统.h"

#include <algorithm>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/ui_graphics.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/core/表现端口.h"
#include "game/items/物品池.h"
#include "game/player/玩家状态.h"

namespace {

void 写(const eng::Ref<eng::UiText>& t, const std::string& s) {
  if (eng::UiText* p = t.get()) p->text = s;
}

}  // namespace

void 商店系统::on_create() {
  if (脚本) return;
  脚本 = eng::Ref<商店系统>(this);
  // The tiers every pool reads are this shop's configuration, sharing its item lists.
  道具等级划分 = 等级划分;
}

void 商店系统::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

// ---- the run start ----

void 商店系统::初始化() {
  当前商店容量 = 3;
  当前提升容量_花费 = 1000;
  当前刷新_花费 = 1000;
  当前升级_花费 = 1000;
  商店物品.clear();
  激活 = false;
  ++初始化次数;

  // The kept-alive shop runs this at every run start, and the pools hold the
  // very same lists: each is emptied in place, never replaced or appended to.
  for (::道具等级划分& t : 道具等级划分) t.物品组->clear();
  const int n = static_cast<int>(道具等级划分.size());
  for (const auto& [id, 行] : 字典::道具) {
    (void)行;
    const int k = 道具等级(id);
    if (k < n) 道具等级划分[static_cast<size_t>(k)].物品组->push_back(id);
  }
  std::vector<物品池::物品组> 组;
  for (const ::道具等级划分& t : 道具等级划分) 组.push_back(t.物品组);
  物品池::构建(组);

  // Back to the start odds, on the same lists.
  等级划分 = 道具等级划分;
  当前刷新_花费 -= 每次刷新增加花费;

  if (开局计时_) cancel_timer(开局计时_);
  开局计时_ = after(1.0, [this] {
    开局计时_ = 0;
    移除排除物品();
    按钮_刷新();
  });
}

void 商店系统::移除排除物品() {
  for (int id : 排除物品)
    for (::道具等级划分& t : 道具等级划分) {
      auto it = std::find(t.物品组->begin(), t.物品组->end(), id);
      if (it == t.物品组->end()) continue;
      t.物品组->erase(it);
      break;
    }
}

// ---- the panel ----

void 商店系统::打开UI() {
  if (游戏设置::游戏模式 == ::游戏模式::无尽梦魇) return;
  表现::端口().打开武器列表(&object(), 武器列表用途::选中, 持有物品(), 玩家状态::最大道具数量, true);
  激活 = true;
  if (eng::Animator* a = anim.get()) a->set_bool("激活", true);
  刷新显示();
}

void 商店系统::关闭UI() {
  激活 = false;
  if (eng::Animator* a = anim.get()) a->set_bool("激活", false);
  表现::端口().打开武器列表(nullptr, 武器列表用途::丢弃, 持有物品(), 玩家状态::最大道具数量, false);
  显示刷新事件.raise();
}

void 商店系统::刷新显示() {
  std::erase_if(商店物品, [](int id) { return !字典::道具.contains(id); });
  写(材料数, std::to_string(玩家状态::材料));
  写(容量数, std::to_string(商店物品.size()) + "/" + std::to_string(当前商店容量));
  写(扩容价格, std::to_string(当前提升容量_花费));
  写(升级价格, std::to_string(当前升级_花费));
  写(刷新价格, std::to_string(当前刷新_花费));
  for (const ::道具等级划分& t : 等级划分) {
    写(t.概率显示, 概率文本(t.当前刷新概率));
    if (eng::UiImage* img = t.等级显示.get()) img->color = t.颜色;
  }
  显示刷新事件.raise();
  if (激活) 表现::端口().刷新武器列表显示(持有物品(), 玩家状态::最大道具数量);
}

// ---- the buttons ----

float 商店系统::下一签() { return 抽签 ? 抽签() : eng::rng().value(); }

bool 商店系统::按钮_刷新() {
  if (!玩家状态::材料变化(-当前刷新_花费)) return false;
  当前刷新_花费 += 每次刷新增加花费;
  商店物品.clear();
  for (int i = 0; i < 当前商店容量; ++i) {
    const float r = 下一签();
    float 累计 = 0;
    for (const ::道具等级划分& t : 等级划分) {
      累计 += t.当前刷新概率;
      if (累计 <= r) continue;
      const std::vector<int>& g = *t.物品组;
      if (!g.empty()) 商店物品.push_back(g[static_cast<size_t>(eng::rng().range(0, static_cast<int32_t>(g.size())))]);
      break;
    }
  }
  // The defence mode always offers its two helpers first, however few were drawn.
  if (游戏设置::游戏模式 == ::游戏模式::防御模式) {
    if (商店物品.size() < 2) 商店物品.resize(2);
    商店物品[0] = 10611;
    商店物品[1] = 10612;
  }
  刷新显示();
  return true;
}

bool 商店系统::按钮_购买(int ID) {
  if (std::find(商店物品.begin(), 商店物品.end(), ID) == 商店物品.end() || !字典::道具.contains(ID)) return false;
  if (!玩家状态::材料变化(-价格(ID))) {
    刷新显示();
    return false;
  }
  玩家状态::道具数量变化(ID, 1);
  // One purchase per refresh: the rest of the row goes with the bought offer.
  商店物品.clear();
  刷新显示();
  return true;
}

bool 商店系统::按钮_升级() {
  std::vector<float> p;
  for (const ::道具等级划分& t : 等级划分) p.push_back(t.当前刷新概率);
  // Checked before paying: an upgrade that moves nothing is not sold.
  if (!提升概率(p)) return false;
  if (!玩家状态::材料变化(-当前升级_花费)) return false;
  当前升级_花费 += 每次升级增加花费;
  for (size_t i = 0; i < p.size(); ++i) 等级划分[i].当前刷新概率 = p[i];
  刷新显示();
  return true;
}

bool 商店系统::按钮_扩容() {
  if (!玩家状态::材料变化(-当前提升容量_花费)) return false;
  当前商店容量 += 每次扩容提升;
  当前提升容量_花费 += 每次提升容量增加花费;
  刷新显示();
  return true;
}

// ---- selling ----

void 商店系统::武器列表选中武器(int ID) {
  const 配件类* 行 = 字典::道具.find(ID);
  if (!行) return;
  auto 持有 = [&]() -> int {
    const int* n = 行->道具种类 == ::道具种类::炮台 || 行->道具种类 == ::道具种类::芯片 ? 玩家状态::玩家武器.find(ID)
                                                                                      : 玩家状态::玩家道具.find(ID);
    return n ? std::max(0, *n) : 0;
  };
  const int 之前 = 持有();
  if (之前 <= 0) return;
  玩家状态::道具数量变化(ID, std::find(排除物品.begin(), 排除物品.end(), ID) != 排除物品.end() ? -之前 : -1);
  // Paid for what really left the holdings, not for what was asked.
  const int64_t 卖出 = 之前 - 持有();
  if (卖出 > 0) 玩家状态::材料变化(eng::sat_int(卖出 * 行->所需材料数));
  刷新显示();
}
