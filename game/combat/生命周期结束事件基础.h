// The base of hooks run when their flight projectile's lifetime runs out: it
// keeps the record and, when it first runs, subscribes its action to the
// end-of-life event of the flight projectile on its object.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/message.h"
#include "game/core/伤害参数类.h"
#include "game/combat/子弹钩子基础.h"

class 生命周期结束事件基础 : public eng::Comp<生命周期结束事件基础, 子弹钩子基础> {
 public:
  void on_first_run() override;
};
