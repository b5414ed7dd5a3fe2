// Shared set-up of the boss tests: the creature lists and the event bus, a
// player standing still, the difficulty at 0 (template values as given), and
// stand-ins that log the "攻击" an emitter gets and the records projectiles get.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/engine.h"
#include "game/core/消息.h"
#include "game/enemies/敌人属性.h"

/// An emitter that notes when it was told to fire.
class 攻击记录 : public eng::Comp<攻击记录> {
 public:
  std::vector<double> 时刻;
  static void messages(eng::MessageTable& t) { t.on<&攻击记录::攻击>(消息::攻击); }
  void 攻击() { 时刻.push_back(eng::time().now()); }
};

struct Boss测试 : 游戏测试 {
  eng::Object* 玩家 = nullptr;

  void SetUp() override {
    eng::Object& sys = e.create("游戏系统");
    sys.add<触发事件>();
    sys.add<生物列表>();
    e.create("敌人组");
    玩家 = &创建玩家({0, 0, 0});
    玩家状态::困难等级 = 0;
  }

  /// A boss object at pos with attributes (health 生命, move speed 移速).
  eng::Object& 首领(const char* name, eng::Vec3 pos, int 生命 = 1000, float 移速 = 1) {
    eng::Object& o = 创建(name, "敌人", pos);
    auto* a = o.add<敌人属性>();
    a->生命 = 生命;
    a->基础移速 = 移速;
    a->成长移速 = 0;
    a->图标类型 = 图标显示类型::Boss图标;
    return o;
  }
  /// A child emitter that logs its "攻击".
  攻击记录& 发射器(eng::Object& 父, const char* name, eng::Vec3 local = {}) {
    eng::Object& o = e.create(name, &父);
    o.set_local_position(local);
    return *o.add<攻击记录>();
  }
  void 运行到(double t) {
    while (e.time().now() < t - 1e-9) app.run_frames(1);
  }
  double 现在() const { return e.time().now(); }
};
