// The reaper ship, a boss that circles its target at a distance behind a
// spinning protective ring. The ring is renewed every 防护圈重启时间 s and
// now and then leaves the ship to close round the player instead, and back;
// it shrinks once the ship is below half health and spins faster the more
// the ship is hurt, as the ship itself flies faster. Every 30 to 60 s the
// ship stops circling for a rotating salvo from its launch slots, and 10 s
// after it appears its small-plane launcher opens.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/消息.h"
#include "game/enemies/敌人AI_基础.h"

class 伤害参数类;

class 敌人AI_Boss_死神飞船 : public eng::Comp<敌人AI_Boss_死神飞船, 敌人AI_基础> {
 public:
  float 保持距离_距离 = 10;
  /// Seconds between ring renewals.
  float 防护圈重启时间 = 100;
  /// The ring's spin when the ship is unhurt, degrees per second.
  float 防护圈基础旋转速度 = 60;
  /// The ring template; the live ring; what the ring follows.
  eng::Ref<eng::Object> 防护圈参照;
  eng::Ref<eng::Object> 防护圈;
  eng::Ref<eng::Object> 防护圈跟随目标;
  /// Activated 10 s after the ship appears.
  eng::Ref<eng::Object> 小飞机发射器;
  /// The rotating salvo's emitters, fired in order.
  std::vector<eng::Ref<eng::Object>> 旋转发射槽;
  /// The rotating salvo is running (the ship holds still).
  bool 技能_旋转射击中 = false;
  eng::Ref<eng::Object> player;
  float 基础移速 = 0;
  int 最大生命 = 0;
  /// The ring's current spin, degrees per second.
  float 防护圈旋转速度 = 0;

  void on_first_run() override;
  void on_frame() override;
  /// A hit landed (after the attributes took it): the ring reacts.
  void 生命变化(std::shared_ptr<伤害参数类> 伤害参数);

  /// Ends the old ring and makes a new one on the ship.
  eng::Routine 重启防护圈();
  /// Switches what the ring follows, at once and then every 33 to 49 s.
  eng::Routine 防护圈变化();
  /// Forever: a pause of 30 to 60 s, then six rounds through the launch slots.
  eng::Routine 技能_旋转射击();

  /// The ring shrinks below half health.
  static bool 防护圈缩小(int 生命, int 最大生命);
  /// The ring's spin factor at that health: 2 − 生命 / 最大生命.
  static float 受伤倍率(int 生命, int 最大生命);

  static void messages(eng::MessageTable& t) { t.on<&敌人AI_Boss_死神飞船::生命变化>(消息::生命变化); }

 private:
  /// "缩小" or "放大" to the ring and its spin set by the ship's health.
  void 防护圈反应();
  int 当前生命() const;
};
