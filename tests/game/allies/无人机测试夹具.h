// What the drone tests share: the player's vehicle with its state, enemies
// and allies the drones' searches can find, a counted bullet template, and
// a drone told its camp the way the launcher's summon tells it.
#pragma once
#include <string>

#include "../core/游戏测试夹具.h"
#include "engine/core/physics.h"
#include "game/core/消息.h"
#include "game/core/生物属性.h"
#include "game/player/玩家状态.h"

namespace 无人机测试 {

/// A bullet that counts how many were fired.
struct 计数子弹 : eng::Comp<计数子弹> {
  static inline int 发射数 = 0;
  void on_create() override { ++发射数; }
};

/// An allied unit's attributes, as far as a healer sees them: health below a maximum, heals
/// capped at it.
struct 测试友方属性 : eng::Comp<测试友方属性, 生物属性> {
  int 生命 = 100;
  int 最大生命 = 100;
  int 治疗次数 = 0;
  bool 是友方属性() const override { return true; }
  int 生命上限() const override { return 最大生命; }
  int 当前生命() const override { return 生命; }
  void 生命回复(int val) override {
    ++治疗次数;
    生命 = 生命 + val < 最大生命 ? 生命 + val : 最大生命;
  }
};

struct 无人机夹具 : 游戏测试 {
  eng::Object* 玩家 = nullptr;

  无人机夹具() {
    计数子弹::发射数 = 0;
    eng::define_template("测试/无人机/子弹", [](eng::Builder& b) { b.root().add<计数子弹>(); });
  }

  static eng::Ref<eng::Object> 子弹模板() { return eng::load("测试/无人机/子弹"); }

  /// The player's vehicle with a volume, at full health (the player state's statics only:
  /// its component would reset them when it starts).
  eng::Object& 放玩家(eng::Vec3 pos = {}) {
    eng::Object& p = 创建("Player", "Player", pos);
    p.add<eng::Volume>(eng::Volume::circle(0.5f));
    玩家状态::Player = p.ref();
    玩家状态::最大生命 = 2000;
    玩家状态::生命 = 2000;
    玩家 = &p;
    return p;
  }

  /// Something a search finds by its tag and volume.
  eng::Object& 放物体(const char* tag, eng::Vec3 pos, float r = 0.3f) {
    eng::Object& o = 创建(tag, tag, pos);
    o.add<eng::Volume>(eng::Volume::circle(r));
    return o;
  }

  /// An allied unit tagged "友方" with 生命 of 最大生命.
  测试友方属性& 放友方(eng::Vec3 pos, int 生命, int 最大生命 = 100) {
    eng::Object& o = 放物体("友方", pos);
    auto* a = o.add<测试友方属性>();
    a->生命 = 生命;
    a->最大生命 = 最大生命;
    return *a;
  }

  /// A drone component on a fresh object at pos, given 设置 and then told the camp as a
  /// summon does.
  template <class T, class F>
  T& 放无人机(eng::Vec3 pos, 阵营 c, F 设置) {
    eng::Object& o = e.create("无人机");
    o.set_position(pos);
    T* d = o.add<T>();
    设置(*d);
    eng::send(&o, 消息::初始化_阵营, c);
    return *d;
  }
  template <class T>
  T& 放无人机(eng::Vec3 pos, 阵营 c = 阵营::Player) {
    return 放无人机<T>(pos, c, [](T&) {});
  }
};

}  // namespace 无人机测试
