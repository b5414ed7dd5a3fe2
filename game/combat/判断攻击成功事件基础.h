// The base of hooks run at every valid hit of their projectile: it keeps the
// record the projectile receives and, when it first runs, subscribes its
// action to the valid-hit event of the flight projectile on its object, or
// else to that of a damaging component answering "取攻击判定成功事件" (the
// melee damage volume). Removing or destroying the hook unsubscribes it.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/message.h"
#include "game/combat/伤害参数类.h"

/// Filled by a damaging component that raises its own valid-hit event, as the answer
/// to the named message "取攻击判定成功事件" (set 列表 only while it is still empty).
struct 攻击判定成功事件请求 {
  eng::Event<>* 列表 = nullptr;
  /// The component owning 列表.
  eng::Component* 来源 = nullptr;
};

class 判断攻击成功事件基础 : public eng::Comp<判断攻击成功事件基础> {
 public:
  /// The record of the projectile, unchanged.
  std::shared_ptr<伤害参数类> 伤害参数;

  static void messages(eng::MessageTable& t) {
    t.on<&判断攻击成功事件基础::设置子弹伤害>("设置子弹伤害");
  }

  virtual void 设置子弹伤害(std::shared_ptr<伤害参数类> 参数) { 伤害参数 = std::move(参数); }
  /// Subscribes 事件 to 列表 (tied to this component); true when subscribed.
  bool 添加事件(eng::Event<>& 列表);
  /// The action; kinds override it.
  virtual void 事件() {}

  void on_first_run() override;
  void on_destroy() override;

 protected:
  /// Takes the hook out of its list (a once-only hook after its first use).
  void 退订();

 private:
  eng::Event<>* 订阅_ = nullptr;
  eng::Ref<eng::Component> 订阅来源_;
};
