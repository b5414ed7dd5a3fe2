// The base of hooks run when their flight projectile's lifetime runs out: it
// keeps the record and, when it first runs, subscribes its action to the
// end-of-life event of the flight projectile on its object.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/message.h"
#include "game/combat/伤害参数类.h"

class 生命周期结束事件基础 : public eng::Comp<生命周期结束事件基础> {
 public:
  std::shared_ptr<伤害参数类> 伤害参数;

  static void messages(eng::MessageTable& t) {
    t.on<&生命周期结束事件基础::设置子弹伤害>("设置子弹伤害");
  }

  virtual void 设置子弹伤害(std::shared_ptr<伤害参数类> 参数) { 伤害参数 = std::move(参数); }
  /// Subscribes 事件 to 列表 (tied to this component); true when subscribed.
  bool 添加事件(eng::Event<>& 列表);
  /// The action; kinds override it.
  virtual void 事件() {}

  void on_first_run() override;
  void on_destroy() override;

 protected:
  void 退订();

 private:
  eng::Event<>* 订阅_ = nullptr;
  eng::Ref<eng::Component> 订阅来源_;
};
