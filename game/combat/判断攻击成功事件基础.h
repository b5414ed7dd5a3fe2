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
#include "game/core/伤害参数类.h"
#include "game/combat/子弹钩子基础.h"

/// Filled by a damaging component that raises its own valid-hit event, as the answer
/// to the named message "取攻击判定成功事件" (set 列表 only while it is still empty).
struct 攻击判定成功事件请求 {
  eng::Event<>* 列表 = nullptr;
  /// The component owning 列表.
  eng::Component* 来源 = nullptr;
};

class 判断攻击成功事件基础 : public eng::Comp<判断攻击成功事件基础, 子弹钩子基础> {
 public:
  void on_first_run() override;
};
