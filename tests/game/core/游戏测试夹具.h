// A headless engine with the game's process-wide statics cleared before and
// after each test, and a stand-in player object.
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

struct 游戏测试 : ::testing::Test {
  eng::HeadlessApp app;
  eng::Engine& e = app.engine();

  游戏测试() { 清空静态(); }
  ~游戏测试() override { 清空静态(); }

  /// Live instances of an earlier engine must not leak into this one.
  static void 清空静态() {
    // The view as the game installs it; a test that records installs its own.
    界面表现端口::安装();
    玩家状态::重置为初始值();
    个人战绩存档::重置();
    触发事件::脚本.reset();
    生物列表::脚本.reset();
    游戏设置::切换场景事件.clear();
    生物登记表::生物表.clear();
    敌人死亡后::积分池.clear();
    // Spawners of an earlier test hooked the after-death spawning to themselves.
    敌人死亡后::刷新敌人_随机 = nullptr;
    物品缓存::普通缓存组.clear();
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
