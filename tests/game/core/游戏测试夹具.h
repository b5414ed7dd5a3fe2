// A headless engine with the game's process-wide statics at their
// program-start values before and after each test, and a stand-in player object.
#pragma once
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/headless/headless_app.h"
#include "game/core/生物列表.h"
#include "game/core/生物登记表.h"
#include "game/core/触发事件.h"
#include "game/core/游戏设置.h"
#include "game/enemies/敌人死亡后.h"
#include "game/core/物品缓存.h"
#include "game/player/个人战绩存档.h"
#include "game/player/玩家状态.h"
#include "game/ui/界面表现端口.h"
#include "运行重置守卫.h"

struct 游戏测试 : ::testing::Test {
  运行重置守卫 守卫;  // first: before the engine is made and after it is gone
  eng::HeadlessApp app;
  eng::Engine& e = app.engine();

  /// Live instances of an earlier engine must not leak into this one; also for
  /// tests that start over within one case.
  static void 清空静态() {
    运行重置::全部重置();
    界面表现端口::安装();
  }

  /// An object tagged "Player" carrying the live player state.
  eng::Object& 创建玩家(eng::Vec3 pos = {}) {
    eng::Object& p = e.create("Player");
    p.set_tag("Player");
    p.add<玩家状态>();
    p.set_position(pos);
    return p;
  }

  eng::Object& 创建(const char* name, const char* tag, eng::Vec3 pos = {}) {
    eng::Object& o = e.create(name);
    o.set_tag(tag);
    o.set_position(pos);
    return o;
  }
};
