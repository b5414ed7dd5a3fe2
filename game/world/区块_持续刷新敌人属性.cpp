/*
 * Ensures a block-sized volume exists, then settles the block name before registering, since the
 * rows are stored under it.
 */
#include "game/world/区块_持续刷新敌人属性.h"

#include "engine/core/physics.h"
#include "game/core/游戏设置.h"
#include "game/enemies/敌人刷新_区块持续刷新.h"

void 区块_持续刷新敌人属性::on_first_run() {
  eng::Object& o = object();
  if (!o.get<eng::Volume>()) {
    const float s = static_cast<float>(游戏设置::区块大小);
    o.add<eng::Volume>(eng::Volume::box({s, s}, true));
  }
  if (区块名称.empty()) 区块名称 = o.name;
  敌人刷新_区块持续刷新::添加区块持续刷新敌人(区块名称, 随机);
}
