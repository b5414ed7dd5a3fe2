#include "content/scenes/自动购物.h"

#include <climits>


#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/items/商店系统.h"
#include "game/player/玩家状态.h"

namespace content {

void 自动购物::on_first_run() { every(k间隔, k间隔, [this] { 逛商店(); }); }

void 自动购物::逛商店() {
  商店系统* 商店 = 商店系统::脚本.get();
  if (!商店 || 游戏设置::游戏模式 == ::游戏模式::无尽梦魇) return;
  // The cheapest passive item on offer; it saves up for one it cannot pay for yet.
  int 选中 = 0, 最低 = INT_MAX;
  for (int ID : 商店->商店物品) {
    const 配件类* 行 = 字典::道具.find(ID);
    if (!行 || 行->道具种类 != 道具种类::被动道具) continue;
    const int 价 = 商店系统::价格(ID);
    if (价 < 最低) {
      最低 = 价;
      选中 = ID;
    }
  }
  if (选中 == 0) {
    // No item offered: a refresh when something could still be bought after it.
    if (玩家状态::材料 >= 2 * 商店->当前刷新_花费) 商店->按钮_刷新();
    return;
  }
  if (最低 <= 玩家状态::材料 && 商店->按钮_购买(选中)) ++购买[选中];
}

}  // namespace content
