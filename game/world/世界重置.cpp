#include "game/world/世界重置.h"

#include "game/core/运行重置.h"
#include "game/world/区块.h"
#include "game/world/区块建筑生成.h"
#include "game/world/地图区块_宝箱刷新.h"
#include "game/world/地图区块_抽奖机刷新.h"
#include "game/world/地图区块_自由移动块.h"
#include "game/world/地图边界限制.h"
#include "game/world/随机生成区块.h"

void 登记世界重置() {
  // The block map is renewed by the map scene itself when it builds its 区块.
  运行重置::登记("区块", &区块::重置为初始值);
  运行重置::登记("区块建筑生成", [] {
    区块建筑生成::已知区块建筑.clear();
    区块建筑生成::区块建筑数据列表.清空();
  });
  运行重置::登记("地图边界限制", [] {
    地图边界限制::是否超出地图 = false;
    地图边界限制::脚本.reset();
  });
  运行重置::登记("地图区块_宝箱刷新", [] { 地图区块_宝箱刷新::par.reset(); });
  运行重置::登记("地图区块_抽奖机刷新", [] { 地图区块_抽奖机刷新::par.reset(); });
  运行重置::登记("随机生成区块", [] { 随机生成区块::par.reset(); });
  运行重置::登记("地图区块_自由移动块", [] { 地图区块_自由移动块::所在区块.reset(); });
}
