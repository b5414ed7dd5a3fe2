// The common base of the attack patterns: bursts, spreads, summons and melee
// strikes. A pattern holds the damage record every projectile it fires
// inherits, and is used in one of two ways:
//
// - held by an owner (a turret, a skill, an item, an enemy, a drone) in a
//   std::shared_ptr, with its parameters given to its constructor; the
//   owner runs the pattern's routines on itself (`start(攻击->连发弹幕_持续())`,
//   or sets `宿主` so that calls like 攻击() know where to run). Each
//   routine keeps its pattern alive while it runs;
// - as a component on a template object (an enemy weapon, a fragmenting
//   projectile), taking its parameters from the template and starting its
//   continuous routine when it first runs.
//
// Named messages: "设置子弹伤害" (std::shared_ptr<伤害参数类>) stores the
// record, "攻击" fires once.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/伤害参数类.h"
#include "game/combat/芯片强化参数.h"
#include "game/core/消息.h"

class 攻击方式 : public eng::Comp<攻击方式>, public std::enable_shared_from_this<攻击方式> {
 public:
  /// The record every projectile of the pattern inherits; empty until set.
  std::shared_ptr<伤害参数类> 伤害参数;
  /// Where the routines of a pattern that is not on an object of its own run
  /// (its owner); a pattern on an object runs them on itself.
  eng::Ref<eng::Component> 宿主;

  攻击方式() = default;
  /// A copied pattern gets its own copy of the record.
  攻击方式(const 攻击方式& o);

  static void messages(eng::MessageTable& t) {
    t.on<&攻击方式::设置子弹伤害>(消息::设置子弹伤害);
    t.on<&攻击方式::攻击>(消息::攻击);
  }

  /// Stores the record (shared with the sender, not copied).
  virtual void 设置子弹伤害(std::shared_ptr<伤害参数类> 参数);
  /// Fires once (kinds that fire in salvos or volleys override it).
  virtual void 攻击() {}
  /// True while a single attack started by a call is still firing (a one-shot salvo, a
  /// summoning); what is fired from a projectile keeps the projectile until then.
  bool 攻击中() const { return 单次进行_ > 0; }

  /// The launcher that gives position and angle to what the pattern fires: the record's
  /// launcher; null without a record or once it is gone.
  eng::Object* 记录发射器() const;

  /// Starts a routine of this pattern on its own component when it is on an object, else on
  /// `宿主`. 0 (and the routine dropped, with a warning) when neither can run it.
  eng::RoutineId 运行(eng::Routine r);

 protected:
  /// What a routine holds to keep a pattern owned through a std::shared_ptr alive (empty
  /// for a pattern that is a component: the engine ends the routine with it).
  std::shared_ptr<攻击方式> 保持() { return weak_from_this().lock(); }

  /// Counts a single attack as running for as long as the routine that declares it lives.
  class 单次守卫 {
   public:
    explicit 单次守卫(攻击方式& p) : p_(p) { ++p_.单次进行_; }
    ~单次守卫() { --p_.单次进行_; }
    单次守卫(const 单次守卫&) = delete;
    单次守卫& operator=(const 单次守卫&) = delete;

   private:
    攻击方式& p_;
  };

  /// Whether an attack speed may divide a wait: positive and finite. Other values skip the
  /// salvo and wait the undivided pause instead.
  static bool 速度可除(float 攻击速度);
  /// The pause between salvos: 攻击间隔 × the chip's interval percentage / 100, divided by the
  /// attack speed when it may divide; an undivided pause of 0 or less becomes 0.5 s.
  static double 攻击间隔等待(float 攻击间隔, const 芯片强化参数* 芯片, float 攻击速度);
  /// A copy of the record with the chip's scaling: trunc(攻击力百分百 × (伤害 + 攻击力固定值) / 100),
  /// in single precision, saturating.
  static std::shared_ptr<伤害参数类> 芯片加成副本(const 伤害参数类& 记录, const 芯片强化参数* 芯片);
  /// The camp's projectile tag: 敌人 gives "敌人子弹", Player "友方子弹"; 友方 keeps the template's.
  static void 按阵营标记(eng::Object& 子弹, ::阵营 阵营);
  /// A pattern on a template object: builds its record when it has none (launcher and
  /// originator its own object, no target), and when 发射器 is given, works on a copy
  /// whose launcher is 发射器.
  void 准备组件记录(int 伤害, 伤害参数类型 类型, ::阵营 阵营, eng::Object* 发射器);
  /// When the launcher's parent carries a weapon slot: 槽 = that slot and 芯片参数 = the
  /// slot's live chip record.
  static void 连接武器槽(const eng::Object* 发射器, eng::Ref<eng::Component>& 槽,
                         std::shared_ptr<芯片强化参数>& 芯片参数);
  /// After a salvo: "事件" with a new 炮台攻击事件(launcher, template) to the launcher, and
  /// the same event to the slot. Nothing when the launcher is gone.
  static void 发送攻击事件(eng::Object* 发射器, const eng::Ref<eng::Object>& 子弹, const eng::Ref<eng::Component>& 槽);

 private:
  int 单次进行_ = 0;
};
