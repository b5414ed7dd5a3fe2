// A spawn generator placed in a scene on its own: scene events and messages
// ask it for one wave, one set of waves, or endless waves (optionally from a
// given point), which run on this component.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "game/core/消息.h"
#include "game/enemies/敌人刷新_生成.h"

class 敌人刷新_生成组件 : public eng::Comp<敌人刷新_生成组件> {
 public:
  /// The generator's settings (placement, template, waves, frequency, count, reference).
  敌人刷新_生成 生成;

  void 刷怪一次() { 生成.刷怪一次(*this); }
  void 刷怪一次(eng::Vec3 pos) {
    生成.pos = pos;
    刷怪一次();
  }
  void 刷怪一轮次() { 生成.刷怪一轮次(*this); }
  void 刷怪一轮次(eng::Vec3 pos) {
    生成.pos = pos;
    刷怪一轮次();
  }
  void 开启持续刷怪() { 生成.开启持续刷怪(*this); }
  void 开启持续刷怪(eng::Vec3 pos) {
    生成.pos = pos;
    开启持续刷怪();
  }
  void 关闭持续刷怪() { 生成.关闭持续刷怪(); }

  static void messages(eng::MessageTable& t) {
    using C = 敌人刷新_生成组件;
    t.on<static_cast<void (C::*)()>(&C::刷怪一次)>(消息::刷怪一次);
    t.on<static_cast<void (C::*)(eng::Vec3)>(&C::刷怪一次)>(消息::刷怪一次_位置);
    t.on<static_cast<void (C::*)()>(&C::刷怪一轮次)>(消息::刷怪一轮次);
    t.on<static_cast<void (C::*)(eng::Vec3)>(&C::刷怪一轮次)>(消息::刷怪一轮次_位置);
    t.on<static_cast<void (C::*)()>(&C::开启持续刷怪)>(消息::开启持续刷怪);
    t.on<static_cast<void (C::*)(eng::Vec3)>(&C::开启持续刷怪)>(消息::开启持续刷怪_位置);
    t.on<&C::关闭持续刷怪>(消息::关闭持续刷怪);
  }
};
