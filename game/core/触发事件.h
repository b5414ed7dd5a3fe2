// The in-run event bus between combat and the item effects: nine ordered
// subscriber lists, one per event. Subscribers are called synchronously,
// inside the raise, in subscription order over a snapshot of the list; a
// callback subscribed twice is called twice; unsubscribing removes its last
// subscription; a subscriber whose component was destroyed is skipped.
// The lists are emptied at the start of every run.
#pragma once
#include <functional>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "game/core/事件记录.h"

class 触发事件 : public eng::Comp<触发事件> {
 public:
  using 攻击类委托 = std::function<void(事件_攻击类&)>;
  using 拾取道具类委托 = std::function<void(事件_拾取道具类&)>;
  using 敌人死亡类委托 = std::function<void(事件_敌人死亡类&)>;
  using 发起攻击类委托 = std::function<void(事件_发起攻击类&)>;
  using 攻击判定成功类委托 = std::function<void(事件_攻击判定成功类&)>;
  using 受伤类委托 = std::function<void(事件_受伤类&)>;
  using 破盾类委托 = std::function<void(事件_破盾类&)>;
  using buff_火种委托 = std::function<void(事件_buff_火种&)>;
  using 生命回复类委托 = std::function<void(事件_生命回复&)>;

  // ---- the nine lists, in this order ----
  // Subscribe a component's member with `受伤.add<&类::方法>(组件)` and leave with
  // `受伤.remove<&类::方法>(组件)`, or a callback tied to a component with
  // `add(组件, 键, 委托)` / `remove(组件, 键)`.
  eng::Event<事件_攻击类&> 攻击;
  eng::Event<事件_拾取道具类&> 拾取道具;
  eng::Event<事件_敌人死亡类&> 敌人死亡;
  eng::Event<事件_发起攻击类&> 发起攻击;
  eng::Event<事件_攻击判定成功类&> 攻击判定成功;
  eng::Event<事件_受伤类&> 受伤;
  eng::Event<事件_破盾类&> 破盾;
  eng::Event<事件_buff_火种&> buff_火种;
  eng::Event<事件_生命回复&> 生命回复;

  static inline eng::Ref<触发事件> 脚本;

  void on_create() override;
  void on_destroy() override;

  // ---- the named wrappers of the attack list ----
  template <auto F, class C>
  void 注册_攻击事件(C* c) { 攻击.add<F>(c); }
  template <auto F, class C>
  void 取消_攻击事件(C* c) { 攻击.remove<F>(c); }
  void 注册_攻击事件(eng::Component* 目标, const void* 键, 攻击类委托 委托) { 攻击.add(目标, 键, std::move(委托)); }
  void 取消_攻击事件(eng::Component* 目标, const void* 键) { 攻击.remove(目标, 键); }

  // ---- raising: every subscriber of the list, in order, with the one record ----
  void 执行_攻击事件(事件_攻击类& e) { 攻击.raise(e); }
  void 执行_拾取道具事件(事件_拾取道具类& e) { 拾取道具.raise(e); }
  void 执行_敌人死亡事件(事件_敌人死亡类& e) { 敌人死亡.raise(e); }
  void 执行_发起攻击事件(事件_发起攻击类& e) { 发起攻击.raise(e); }
  void 执行_攻击判定成功事件(事件_攻击判定成功类& e) { 攻击判定成功.raise(e); }
  void 执行_受伤事件(事件_受伤类& e) { 受伤.raise(e); }
  void 执行_破盾事件(事件_破盾类& e) { 破盾.raise(e); }
  void 执行_buff_火种事件(事件_buff_火种& e) { buff_火种.raise(e); }
  void 执行_生命回复事件(事件_生命回复& e) { 生命回复.raise(e); }
  // A record built in the call itself; the raiser does not read it back.
  void 执行_攻击事件(事件_攻击类&& e) { 执行_攻击事件(e); }
  void 执行_拾取道具事件(事件_拾取道具类&& e) { 执行_拾取道具事件(e); }
  void 执行_敌人死亡事件(事件_敌人死亡类&& e) { 执行_敌人死亡事件(e); }
  void 执行_发起攻击事件(事件_发起攻击类&& e) { 执行_发起攻击事件(e); }
  void 执行_攻击判定成功事件(事件_攻击判定成功类&& e) { 执行_攻击判定成功事件(e); }
  void 执行_受伤事件(事件_受伤类&& e) { 执行_受伤事件(e); }
  void 执行_破盾事件(事件_破盾类&& e) { 执行_破盾事件(e); }
  void 执行_buff_火种事件(事件_buff_火种&& e) { 执行_buff_火种事件(e); }
  void 执行_生命回复事件(事件_生命回复&& e) { 执行_生命回复事件(e); }

  /// Empties all nine lists of the live bus, in field order (start of every run).
  static void 初始化();

  /// The list that carries records of type 记录.
  template <class 记录>
  eng::Event<记录&>& 列表();

  /// Subscribes c's handler `事件(记录&)` to the list of that record on the live bus
  /// (items subscribe when first enabled). Without a live bus nothing happens.
  template <class 记录, class C>
  static void 订阅(C* c) {
    触发事件* bus = 脚本.get();
    if (!bus) {
      eng::log_warning("触发事件: 没有事件总线, 订阅被忽略");
      return;
    }
    bus->列表<记录>().template add<static_cast<void (C::*)(记录&)>(&C::事件)>(c);
  }
  /// Removes the last subscription of c's `事件(记录&)`; nothing when the bus is gone.
  template <class 记录, class C>
  static void 退订(C* c) {
    if (触发事件* bus = 脚本.get())
      bus->列表<记录>().template remove<static_cast<void (C::*)(记录&)>(&C::事件)>(c);
  }
};

template <class 记录>
eng::Event<记录&>& 触发事件::列表() {
  if constexpr (std::is_same_v<记录, 事件_攻击类>) return 攻击;
  else if constexpr (std::is_same_v<记录, 事件_拾取道具类>) return 拾取道具;
  else if constexpr (std::is_same_v<记录, 事件_敌人死亡类>) return 敌人死亡;
  else if constexpr (std::is_same_v<记录, 事件_发起攻击类>) return 发起攻击;
  else if constexpr (std::is_same_v<记录, 事件_攻击判定成功类>) return 攻击判定成功;
  else if constexpr (std::is_same_v<记录, 事件_受伤类>) return 受伤;
  else if constexpr (std::is_same_v<记录, 事件_破盾类>) return 破盾;
  else if constexpr (std::is_same_v<记录, 事件_buff_火种>) return buff_火种;
  else if constexpr (std::is_same_v<记录, 事件_生命回复>) return 生命回复;
  else static_assert(sizeof(记录) == 0, "no event list carries this record");
}
