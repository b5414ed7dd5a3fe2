// The damage volume: a trigger volume that hits whatever valid target touches
// it (explosions, beam segments, saw blades, ramming bodies, the middle stage
// of a three-stage projectile). It takes its camp's tag from its record,
// switches its volume on and off by mode, ignores a second contact in a row
// with the same object until it forgets it (every 0.1 s), can attach a buff
// to each target hit, and raises 攻击判定成功事件 at every delivered hit (the
// spawn-on-hit hooks listen to it).
#pragma once
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "game/core/伤害参数类.h"
#include "game/combat/判断攻击成功事件基础.h"
#include "game/combat/子弹属性.h"
#include "game/core/消息.h"

class 近战伤害 : public eng::Comp<近战伤害, 子弹属性> {
 public:
  /// How the volume is switched (shared with 近战伤害_非子弹).
  enum class 触发方式 : int {
    一直开 = 0,      // always on
    开后一直关 = 1,  // on for 0.1 s, then off for good
    频闪 = 2,        // on 0.1 s, off 触发器动态开关频率 s, repeated
  };
  /// Where the damage number of a hit appears.
  enum class 伤害显示方式 : int { 在自身 = 0, 在敌人 = 1, 二者之间 = 2 };

  /// How long the volume stays on in each pulse, and the forget interval.
  static constexpr double 开启时长 = 0.1;

  /// Raised at every delivered hit.
  eng::Event<> 攻击判定成功事件;
  伤害显示方式 伤害显示 = 伤害显示方式::在自身;
  触发方式 方式 = 触发方式::一直开;
  /// Off time of the strobe, s.
  float 触发器动态开关频率 = 0;
  // The record the volume builds for itself when nobody hands it one.
  ::阵营 阵营 = ::阵营::Player;
  int 伤害 = 0;
  伤害参数类型 类型 = 伤害参数类型::物理伤害;
  /// Push of each hit.
  float 推力 = 0;
  /// Buff template attached to each target hit (none: no buff).
  eng::Ref<eng::Object> Buff附加;
  /// Chance of attaching the buff; 1 or more attaches it at every hit.
  float 附加几率 = 1;
  /// Stacks added to a buff the target already carries.
  int Buff层数 = 0;
  /// Its trigger volume (found at start-up).
  eng::Ref<eng::Volume> coll;
  /// The last object hit; a second contact with it in a row is ignored.
  eng::Ref<eng::Object> 攻击的物体;

  static void messages(eng::MessageTable& t) {
    t.on<&近战伤害::取攻击判定成功事件>(消息::取攻击判定成功事件);
  }

  /// Offers 攻击判定成功事件 to a spawn-on-hit hook on the same object (when none was offered yet).
  void 取攻击判定成功事件(攻击判定成功事件请求& 请求);

  /// Start-up, each time it becomes active (creation included): its volume, its
  /// own record when it has none, the switching, and the forgetting.
  void on_enable() override;
  void on_disable() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

  /// One contact with 目标: debounce, hit, buff, event. True when a hit was delivered.
  bool 接触(eng::Object* 目标);
  /// The hit point of a contact with 目标 by 伤害显示.
  eng::Vec3 判断点(const eng::Object& 目标) const;

  /// The pending timers of one switching run.
  struct 开关计时 {
    eng::TimerId 关 = 0;
    eng::TimerId 开 = 0;
  };
  /// Switches 体积 by 方式 with timers owned by 主人; 关闭时 runs at each strobe
  /// switch-off. A missing volume is skipped at every step.
  static 开关计时 开始开关(eng::Component& 主人, eng::Ref<eng::Volume> 体积, 触发方式 方式, float 关闭时间,
                          std::function<void()> 关闭时 = {});
  /// Cancels what 开始开关 started.
  static void 停止开关(eng::Component& 主人, 开关计时& 计时);

 private:
  /// Timers of the running start-up; a copy starts its own.
  struct 运行计时 {
    开关计时 开关;
    eng::TimerId 遗忘 = 0;
    运行计时() = default;
    运行计时(const 运行计时&) {}
    运行计时& operator=(const 运行计时&) = delete;
  };
  运行计时 计时_;
  void 停止();
};
