// The item crate a drop leaves in the world ("物体/道具箱"). It grows in from
// nothing (to a third of its size while a panel is open), may be picked up
// 1.5 s after it appears (in the endless modes it then flies to the player at
// once), flies to the player when the player comes within 6 units, when the
// player's vehicle touches it with room on the slot bar, or when the player
// clicks it, and is taken when it reaches the player. Ten seconds after it
// appears it is taken wherever the player is; at 30 s it goes in any case.
//
// Taking a crate happens once, however many of those ways coincide in one
// frame: the item is granted (five turrets held and a sixth taken merge into
// one of the next level, cascading), the crate counts toward the run's
// crates, the pickup event is raised with its ID and the crate goes.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "game/core/消息.h"
#include "game/core/炮台属性类.h"
#include "game/core/配件类.h"

namespace eng {
class Volume;
}

class 道具箱 : public eng::Comp<道具箱> {
 public:
  /// Seconds after it appears: pickable, taken wherever the player is, gone in any case.
  static constexpr double 可拾取时间 = 1.5;
  static constexpr double 直接获得时间 = 10;
  static constexpr double 存在时间 = 30;
  /// The player nearer than this sets it flying; nearer than 获得距离 takes it.
  static constexpr float 飞行距离 = 6;
  static constexpr float 获得距离 = 1;
  /// It aims this far beyond the player, so it passes through rather than slowing down.
  static constexpr float 越过距离 = 2;

  int ID = 1;
  /// The item's level: ID mod 10, or 10 when that is 0.
  int 等级 = 1;
  ::道具种类 道具种类 = ::道具种类::被动道具;
  /// The player's vehicle, remembered when the crate starts.
  eng::Ref<eng::Object> player;
  /// Flying to the player.
  bool 跟随 = false;
  /// Full scale: the template's, taken when the crate starts.
  eng::Vec3 size{1, 1, 1};
  /// May be picked up.
  bool 启用 = false;

  static void messages(eng::MessageTable& t) { t.on<&道具箱::拾取>(消息::拾取); }

  /// Gives the crate its item: level, icon on "sprite", tier colour on "颜色背景".
  void 设置ID(int 物品ID, ::道具种类 种类);
  /// The crate as a slot bar entry.
  炮台属性类 属性() const { return 炮台属性类{ID, 等级}; }
  /// The click: starts flying when pickable.
  void 拾取();
  /// Whether the crate has been taken (it then goes at the end of the frame).
  bool 已获得() const { return 已获得_; }

  void on_first_run() override;
  void on_frame() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

  /// Grants one of id, first trading every five held for one of the next level
  /// as long as the catalogue's merge chain goes on.
  static void 武器升级(int id);

 private:
  /// Taken: grant, count, raise the pickup event, go. Once only.
  void 获得();
  void 生长();
  /// Sets it flying to the player; its volume goes off.
  void 开始飞行();
  void 拾取移动();
  bool 已获得_ = false;
};
