// What an attack pattern asks of the weapon it fires for. The turret on the
// launcher and the weapon slot that carries the launcher implement these
// next to their component base (`class 武器槽 : public eng::Comp<武器槽>,
// public 武器槽接口`); the pattern finds them among the object's components.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/combat/炮台攻击事件.h"
#include "game/combat/芯片强化参数.h"

/// The turret a burst follows at every salvo: whether it fires and how fast.
class 炮台接口 {
 public:
  virtual ~炮台接口() = default;
  virtual bool 炮台_启用() const = 0;
  virtual float 炮台_攻击速度() const = 0;
};

/// The weapon slot a launcher is mounted in.
class 武器槽接口 {
 public:
  virtual ~武器槽接口() = default;
  /// The slot's live chip record, the same object every period.
  virtual std::shared_ptr<芯片强化参数> set芯片强化参数() = 0;
  /// Hands a turret attack event on to the slot's chips.
  virtual void 事件(const 炮台攻击事件& 事件) = 0;
};

/// The first component of the object that implements I (in attach order), or null.
template <class I>
I* 查找接口(const eng::Object* 物体, eng::Component** 组件 = nullptr) {
  if (!物体) return nullptr;
  for (eng::Component* c : 物体->components()) {
    if (!c || c->destroyed_pending()) continue;
    if (I* i = dynamic_cast<I*>(c)) {
      if (组件) *组件 = c;
      return i;
    }
  }
  return nullptr;
}
