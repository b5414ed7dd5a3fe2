// The shop of a run: a row of offers drawn tier by tier from the rarity
// tiers, bought for their price; the refresh, the odds upgrade (one point of
// probability from the cheap tiers toward the dear ones) and the expansion
// (one more offer per refresh) are bought too, each dearer every time; held
// items are sold back at their price through the weapon list.
//
// One shop lives in the kept-alive boot scene (`脚本`). It owns the tiers:
// the static `道具等级划分` are the tiers every pool and crate reads, copied
// from the shop's scene configuration `等级划分` when it is created; their
// item lists are shared with the item pools, so a run start refills them in
// place. The shop is a model: the panel reads offers, prices, capacity and
// tier odds from it, calls its buttons and redraws on `显示刷新事件`; the
// weapon list is reached through the presentation port and answers with
// 消息::武器列表选中武器.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/ordered_map.h"
#include "game/core/消息.h"
#include "game/items/道具等级划分.h"

namespace eng {
class Animator;
class UiText;
}  // namespace eng

class 商店系统 : public eng::Comp<商店系统> {
 public:
  static inline eng::Ref<商店系统> 脚本;
  /// The tiers pools and crates use: copies of the live shop's 等级划分 made
  /// when it was created, sharing their item lists with the pools.
  static inline std::vector<::道具等级划分> 道具等级划分;
  /// Taken out of the tier groups a second after the start: the currency item
  /// is bought as materials elsewhere, never offered.
  static inline const std::vector<int> 排除物品 = {10219};

  /// The tiers of this shop, lowest first, with their current odds.
  std::vector<::道具等级划分> 等级划分 = 标准等级划分();
  int 当前商店容量 = 3;
  int 每次扩容提升 = 1;
  int 每次提升容量增加花费 = 1000;
  int 每次刷新增加花费 = 1000;
  int 每次升级增加花费 = 1000;
  int 当前提升容量_花费 = 1000;
  int 当前刷新_花费 = 1000;
  int 当前升级_花费 = 1000;
  /// Current offers (item IDs; the same ID may be offered twice).
  std::vector<int> 商店物品;
  /// The panel is open ("激活").
  bool 激活 = false;
  /// How many times 初始化 ran (runs started since the program began).
  int 初始化次数 = 0;

  // ---- what the panel binds (each optional) ----
  /// The panel's animator; its bool "激活" follows 激活.
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::UiText> 材料数, 容量数, 升级价格, 扩容价格, 刷新价格;
  /// Raised at the end of every 刷新显示: the panel redraws its offer entries.
  eng::Event<> 显示刷新事件;

  /// Test seam: the refresh's draws, each in [0, 1]; unset, the game's random.
  std::function<float()> 抽签;

  static void messages(eng::MessageTable& t) { t.on<&商店系统::武器列表选中武器>(消息::武器列表选中武器); }
  void on_create() override;
  void on_destroy() override;

  /// The run start: prices and capacity back, no offers, the tier groups
  /// refilled in place from the catalogue, the pools built on them, this
  /// shop's odds back to the start odds, the first refresh made free; one
  /// second later the currency item leaves the tiers and the first refresh runs.
  void 初始化();
  /// Opens the panel (not in the nightmare mode): the weapon list offers the
  /// holdings for selling, with prices.
  void 打开UI();
  /// Closes the panel; the weapon list goes back to discarding the holdings.
  void 关闭UI();
  /// Pays the refresh and draws 当前商店容量 new offers by tier odds. False when refused.
  bool 按钮_刷新();
  /// Buys the offer ID: pays its price, grants one, and the row is emptied until
  /// the next refresh. False (nothing changes) when ID is not offered or too dear.
  bool 按钮_购买(int ID);
  /// Pays the odds upgrade and moves one point of probability upward. False,
  /// and nothing is paid, when too dear or when no tier can give.
  bool 按钮_升级();
  /// Pays the expansion: one more offer from the next refresh on. False when refused.
  bool 按钮_扩容();
  /// Drops offers missing from the catalogue, writes the bound texts and the
  /// tier swatches, raises 显示刷新事件 and, while open, shows the holdings in
  /// the weapon list.
  void 刷新显示();
  /// Sells one unit of ID back (every held unit of the currency item) for its
  /// price per unit actually given up.
  void 武器列表选中武器(int ID);

  /// The item's tier index among the static tiers; 0 for IDs not in the
  /// catalogue, the number of tiers for prices outside every tier.
  static int 道具等级(int ID);
  /// The colour of the item's tier; white when it has none.
  static eng::Color 等级颜色(int ID);
  /// The item's price (所需材料数); 0 for IDs not in the catalogue.
  static int 价格(int ID);
  /// Every held turret and passive item with its count: what the weapon list sells.
  static eng::OrderedMap<int, int> 持有物品();

  /// The game's tiers: five, the lowest from price 1 (price-0 rows are never
  /// offered), with their start odds summing to 1.
  static std::vector<::道具等级划分> 标准等级划分();
  /// Moves one point (0.01) of probability from the lowest tiers that have more
  /// than 0.1 to the tiers above the last one that gave, in proportion to what
  /// they hold (equal shares when they hold nothing). The last tier never gives;
  /// less than a point moves when less can. False, nothing changed, when no
  /// tier can give.
  static bool 提升概率(std::vector<float>& 概率);
  /// A probability as the panel shows it: int(p × 1000) tenths of a percent, "59.0%".
  static std::string 概率文本(float 概率);

 private:
  float 下一签();
  /// The currency item leaves the tier groups (once, from the first group holding it).
  static void 移除排除物品();
  eng::TimerId 开局计时_ = 0;
};
