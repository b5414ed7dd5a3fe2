// Pursuit rockets: a kill sends n rockets after the enemies, each of
// int(伤害 × n × 1.1) damage, from the player's position; then the launcher
// cools down for 10 s, and kills in that time fire nothing. The rockets are
// unparented copies of 子弹_火箭 and find their own targets. A regained item
// starts ready.
#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/事件记录.h"
#include "game/core/伤害参数类.h"
#include "game/items/被动道具.h"

class 道具_追击火箭 : public eng::Comp<道具_追击火箭, 被动道具> {
 public:
  /// Seconds between volleys.
  static constexpr float k冷却 = 10;

  /// The rocket template.
  eng::Ref<eng::Object> 子弹_火箭;
  int 伤害 = 10;
  伤害参数类型 类型 = 伤害参数类型::物理伤害;
  /// The record every rocket copies (launcher the item, attacker the player); built at start.
  std::shared_ptr<伤害参数类> 伤害参数;
  /// Seconds until the next volley may fire.
  float 冷却时间 = 0;
  bool 启用 = true;
  float 攻击速度 = 1;

  道具_追击火箭() = default;
  道具_追击火箭(const 道具_追击火箭& o)
      : eng::Comp<道具_追击火箭, 被动道具>(o),
        子弹_火箭(o.子弹_火箭),
        伤害(o.伤害),
        类型(o.类型),
        启用(o.启用),
        攻击速度(o.攻击速度) {}

  /// Builds the record and listens to the kills.
  void on_first_run() override;
  void on_destroy() override;
  void on_frame() override;

  /// A kill: a volley when ready.
  void 事件(事件_敌人死亡类& e);
  /// The damage of each rocket at the current quantity.
  int 单发伤害() const;
  void 刷新描述() override;

 private:
  bool 已订阅_ = false;
};
