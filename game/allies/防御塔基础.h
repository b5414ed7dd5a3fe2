// The behaviour base of towers and other summoned allied objects: it knows
// the player's vehicle, its camp and the item that deployed it. A summoner
// tells it its camp with "初始化" (the object takes the camp's name as its
// tag: "Player", "敌人" or "友方"), and its volume stays off for 0.2 s so
// that it does not collide with the summoner on the frame it appears.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "game/allies/友军AI基础.h"
#include "game/core/伤害参数类.h"
#include "game/core/消息.h"

class 防御塔基础 : public eng::Comp<防御塔基础, 友军AI基础> {
 public:
  /// The player's vehicle (taken at the first run).
  eng::Ref<eng::Object> player;
  ::阵营 阵营 = ::阵营::Player;
  /// The item object that deployed it.
  eng::Ref<eng::Object> 召唤道具;

  /// How long the volume stays off after 初始化(阵营).
  static constexpr double k碰撞关闭时间 = 0.2;

  防御塔基础() = default;
  防御塔基础(const 防御塔基础& o)
      : eng::Comp<防御塔基础, 友军AI基础>(o), 阵营(o.阵营), 召唤道具(o.召唤道具) {}

  static void messages(eng::MessageTable& t) {
    t.on<&防御塔基础::初始化_阵营>(消息::初始化_阵营);
    t.on<&防御塔基础::初始化_召唤道具>(消息::初始化_召唤道具);
    t.on<&防御塔基础::友方死亡>(消息::友方死亡);
  }

  void on_first_run() override { 防御塔开始(); }

  /// The tower's start: player = the player's vehicle.
  void 防御塔开始();
  /// The camp, its tag, and the volume off for 0.2 s.
  void 初始化_阵营(::阵营 c);
  void 初始化_召唤道具(eng::Ref<eng::Object> 道具) { 召唤道具 = std::move(道具); }
  /// Heard when its own attributes end; a tower does nothing with it.
  void 友方死亡() {}

  /// The tag a camp gives an object.
  static const char* 阵营标签(::阵营 c);
};
