// A headless game (the map's shared state at program start, as all the game's),
// a plain ordinary block template, and a scripted noise field: the listed
// blocks are special, every other block is ordinary.
#pragma once
#include <set>

#include "../core/游戏测试夹具.h"
#include "engine/core/engine.h"
#include "game/world/区块.h"
#include "game/world/区块建筑生成.h"
#include "game/world/地图区块_宝箱刷新.h"
#include "game/world/地图区块_抽奖机刷新.h"
#include "game/world/地图区块_自由移动块.h"
#include "game/world/地图边界限制.h"
#include "game/enemies/敌人刷新_区块持续刷新.h"

struct 地图测试 : 游戏测试 {
  地图测试() {
    // Only the ordinary kind has a template here; special kinds are missing on purpose,
    // whatever another test of this process defined.
    eng::define_template("地图区块/普通区块", [](eng::Builder&) {});
    eng::undefine_template("地图区块/特殊区块1");
  }

  /// No noise offset, threshold 0.5, crest 1 on the listed blocks and 0 elsewhere; every
  /// region takes the given kind.
  void 脚本地图(std::set<区块坐标> 特殊, 区块类型 群类型 = 区块类型::普通区块) {
    区块::设置随机生成属性({0, 0}, 0.01f, 0.5f, {}, {});
    区块::区块类型组 = {群类型};
    区块::波峰覆盖 = [特殊](区块坐标 b) { return 特殊.contains(b) ? 1.0f : 0.0f; };
  }
};
