// The purple egg, a boss that never stops: it picks an action by weight
// (hops 30, fire barrage 20, focused fire 20, clone dash 20), runs it, and
// picks again. Hops bound it around the player; the barrage jumps it to a
// few points around the player and sprays the machine guns with recoil,
// closing with the cannons; focused fire creeps it toward the player with the
// flame guns on; the clone dash lays lines of 11 fading clones across the
// player's path, which then dash straight ahead. Every attack aims at the
// player; it does not search for targets and is never removed for distance.
#pragma once
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "engine/core/routine.h"
#include "engine/core/sprite.h"
#include "game/combat/攻击方式_连射.h"
#include "game/enemies/敌人AI_基础.h"

class 敌人AI_Boss_紫蛋 : public eng::Comp<敌人AI_Boss_紫蛋, 敌人AI_基础> {
 public:
  enum class 行动 : int { 移动 = 0, 火力倾泻 = 1, 聚焦射击 = 2, 分身冲击 = 3 };

  eng::Ref<eng::SpriteRenderer> 图片;
  /// Target of every attack (the player when it is gone).
  eng::Ref<eng::Object> player;
  /// Hops are allowed.
  bool 是否移动 = true;
  /// It moves by changing this body's velocity.
  eng::Ref<eng::Body> rig;
  /// Seconds between hops (lower bound; up to 1.3 times as long).
  float 弹跳频率 = 5;
  /// Distance range of a hop's aim point from the player.
  eng::Vec2 移动目标与玩家的距离{5, 8};
  /// Speed range a hop adds.
  eng::Vec2 弹跳力度{10, 20};
  /// The clone template of the clone dash.
  eng::Ref<eng::Object> 分身;
  /// One burst per call each.
  std::vector<eng::Ref<攻击方式_连射>> 机枪炮台;
  std::vector<eng::Ref<攻击方式_连射>> 大炮;
  /// Fire while their 持续 flag is set.
  std::vector<eng::Ref<攻击方式_连射>> 火机枪;

  /// [hop, fire barrage, focused fire, clone dash].
  static const std::vector<int>& 攻击权重();

  void on_first_run() override;

  /// Picks the next action by weight and starts it.
  void 计算攻击();
  /// 2 to 9 hops, then the next action.
  eng::Routine 移动();
  /// 5 to 7 points around the player, 5 to 9 volleys each; the cannons last.
  eng::Routine 攻击_火力倾泻();
  /// 5 to 15 s creeping at the player with the flame guns on.
  eng::Routine 攻击方式_聚焦射击();
  /// 次数 dashes, each a line of 11 clones across the player's path (a pair every 0.2 s).
  eng::Routine 攻击方式_分身冲击(int 次数);

  行动 当前行动() const { return 运行_.当前; }

 private:
  eng::Object* 目标玩家();
  /// The player's position, or its own without a player.
  eng::Vec3 玩家位置();
  /// Jumps to a random point 10 to 15 from the player; the direction from the player.
  eng::Vec2 跳到玩家周围();
  void 生成分身(eng::Vec3 位置);
  void 加速度(eng::Vec2 v);
  void 设置速度(eng::Vec2 v);

  struct 运行状态 {
    行动 当前 = 行动::移动;
    运行状态() = default;
    运行状态(const 运行状态&) {}
    运行状态& operator=(const 运行状态&) = delete;
  };
  运行状态 运行_;
};
