// The shop's tiers: the game's tier configuration, an item's tier, price and
// colour, the odds upgrade's probability move and how the panel shows odds.
#include <cmath>

#include "game/core/字典.h"
#include "game/items/商店系统.h"
#include "game/player/玩家状态.h"

std::vector<::道具等级划分> 商店系统::标准等级划分() {
  // Bounds follow the catalogue: the first-level turrets are cheap, the
  // passive items start at 5000, the third and fourth levels of the turrets
  // and the rare items climb past 50000 and 150000. The currency item (1000)
  // lies in the lowest tier until the shop takes it out.
  struct 行 {
    const char* 名称;
    eng::Color 颜色;
    int 最低, 最高;
    float 概率;
  };
  const 行 行组[] = {
      {"普通", eng::Color::rgb8(200, 204, 210), 1, 3000, 0.45f},
      {"精良", eng::Color::rgb8(92, 204, 102), 3000, 15000, 0.30f},
      {"稀有", eng::Color::rgb8(76, 143, 242), 15000, 50000, 0.15f},
      {"史诗", eng::Color::rgb8(178, 102, 235), 50000, 150000, 0.07f},
      {"传说", eng::Color::rgb8(250, 158, 46), 150000, 1000000, 0.03f},
  };
  std::vector<::道具等级划分> out;
  for (const 行& r : 行组) {
    ::道具等级划分 t;
    t.等级名称 = r.名称;
    t.颜色 = r.颜色;
    t.最低价格 = r.最低;
    t.最高价格 = r.最高;
    t.当前刷新概率 = r.概率;
    out.push_back(std::move(t));
  }
  return out;
}

int 商店系统::道具等级(int ID) {
  const 配件类* 行 = 字典::道具.find(ID);
  if (!行) return 0;
  return ::道具等级划分::等级(道具等级划分, 行->所需材料数);
}

eng::Color 商店系统::等级颜色(int ID) {
  if (!字典::道具.contains(ID)) return {1, 1, 1, 1};
  const int k = 道具等级(ID);
  return k < static_cast<int>(道具等级划分.size()) ? 道具等级划分[static_cast<size_t>(k)].颜色 : eng::Color{1, 1, 1, 1};
}

int 商店系统::价格(int ID) {
  const 配件类* 行 = 字典::道具.find(ID);
  return 行 ? 行->所需材料数 : 0;
}

eng::OrderedMap<int, int> 商店系统::持有物品() {
  eng::OrderedMap<int, int> m;
  for (const auto& [id, n] : 玩家状态::玩家武器) m[id] = n;
  for (const auto& [id, n] : 玩家状态::玩家道具) m[id] = n;
  return m;
}

bool 商店系统::提升概率(std::vector<float>& 概率) {
  constexpr float 下限 = 0.1f, 一点 = 0.01f;
  if (概率.size() < 2) return false;
  std::vector<float> p = 概率;
  float c = 一点;
  size_t 首个接收 = 0;
  // The givers are the tiers below the last: a tier gives only what it has
  // above the floor, and the walk ends when the point is whole or no giver is left.
  for (size_t i = 0; i + 1 < p.size() && c > 0; ++i) {
    const float 可给 = std::max(0.0f, p[i] - 下限);
    if (可给 <= 0) continue;
    const float 给 = std::min(可给, c);
    p[i] -= 给;
    c -= 给;
    首个接收 = i + 1;
  }
  if (首个接收 == 0) return false;
  const float 移动 = 一点 - c;
  float 合计 = 0;
  for (size_t i = 首个接收; i < p.size(); ++i) 合计 += p[i];
  const float 份数 = static_cast<float>(p.size() - 首个接收);
  for (size_t i = 首个接收; i < p.size(); ++i) p[i] += 合计 > 0 ? p[i] / 合计 * 移动 : 移动 / 份数;
  概率 = std::move(p);
  return true;
}

std::string 商店系统::概率文本(float 概率) {
  // Truncated to a tenth of a percent; float noise a millionth under the
  // next tenth does not cost the shown digit.
  const int 千分 = eng::to_int(概率 * 1000.0f + 0.001f);
  const int a = 千分 < 0 ? -千分 : 千分;
  return std::string(千分 < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10) + "%";
}
