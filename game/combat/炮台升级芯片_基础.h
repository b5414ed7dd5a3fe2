// Turret upgrade chips: small objects mounted in a weapon slot beside the
// turret. A chip reports its parameters to its slot once every attribute
// period; the slot adds them up and hands the sum to its attack patterns and
// its own target search.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "game/combat/芯片强化参数.h"
#include "game/core/消息.h"

/// How a chip reports itself to its weapon slot for the current period. The weapon slot
/// implements it next to 武器槽接口.
class 芯片注册接口 {
 public:
  virtual ~芯片注册接口() = default;
  virtual void 芯片注册(eng::Object& 芯片, const 芯片强化参数& 参数) = 0;
};

class 炮台升级芯片_基础 : public eng::Comp<炮台升级芯片_基础> {
 public:
  /// What the chip adds (set with the template).
  芯片强化参数 参数;
  /// The slot it sits in (its parent's component implementing 芯片注册接口).
  eng::Ref<eng::Component> 槽;

  炮台升级芯片_基础() = default;
  /// Copies the parameters; a copy links its own slot on "初始化".
  炮台升级芯片_基础(const 炮台升级芯片_基础& o) : eng::Comp<炮台升级芯片_基础>(o), 参数(o.参数) {}

  static void messages(eng::MessageTable& t) { t.on<&炮台升级芯片_基础::初始化>(消息::初始化); }

  /// 槽 = the parent's slot; then registers now and every attribute period. A chip whose
  /// parent carries no slot does not register.
  virtual void 初始化();
  /// One registration with the slot (nothing once the slot is gone).
  void 注册();

 private:
  eng::TimerId 计时_ = 0;
};
