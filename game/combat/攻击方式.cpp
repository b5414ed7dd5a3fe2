/*
 * Supplies the steps that attack patterns share: where a routine runs, how long a pause lasts, how
 * damage is scaled and how a finished salvo is reported. A pattern readies its record first and
 * links the weapon slot second, because the link is looked up from the launcher. The slot's chip
 * record then feeds both the pause and the scaled copies.
 */
#include "game/combat/攻击方式.h"

#include <cmath>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/combat/可交互物体标签.h"
#include "game/combat/攻击方式接口.h"
#include "game/combat/炮台攻击事件.h"
#include "game/core/消息.h"

// The shared-ownership base starts fresh and the count of running attacks starts at 0, since no
// routine of the source runs on the copy.
攻击方式::攻击方式(const 攻击方式& o)
    : eng::Comp<攻击方式>(o),
      std::enable_shared_from_this<攻击方式>(),
      伤害参数(o.伤害参数 ? std::make_shared<伤害参数类>(*o.伤害参数) : nullptr),
      宿主(o.宿主) {}

void 攻击方式::设置子弹伤害(std::shared_ptr<伤害参数类> 参数) { 伤害参数 = std::move(参数); }

eng::Object* 攻击方式::记录发射器() const { return 伤害参数 ? 伤害参数->发射器.get() : nullptr; }

eng::RoutineId 攻击方式::运行(eng::Routine r) {
  if (owner()) return start(std::move(r));
  if (eng::Component* h = 宿主.get()) return h->start(std::move(r));
  eng::log_warning("攻击方式: 没有可以运行攻击的组件");
  return 0;
}

bool 攻击方式::速度可除(float 攻击速度) { return std::isfinite(攻击速度) && 攻击速度 > 0; }

double 攻击方式::攻击间隔等待(float 攻击间隔, const 芯片强化参数* 芯片, float 攻击速度) {
  const float 百分比 = 芯片 ? 芯片->攻击间隔百分百 : 100.0f;
  // An interval of 2 at 50 percent is 1 s, and an attack speed of 2 halves that to 0.5 s.
  const float 间隔 = 攻击间隔 * 百分比 / 100.0f;
  if (速度可除(攻击速度)) return 间隔 / 攻击速度;
  return 间隔 > 0 ? 间隔 : 0.5;
}

std::shared_ptr<伤害参数类> 攻击方式::芯片加成副本(const 伤害参数类& 记录, const 芯片强化参数* 芯片) {
  auto 副本 = std::make_shared<伤害参数类>(记录);
  const 芯片强化参数 默认;
  const 芯片强化参数& c = 芯片 ? *芯片 : 默认;
  // Damage 10 with a fixed bonus of 5 at 200 percent gives 200 × 15 / 100 = 30.
  const float 合计 = static_cast<float>(int64_t{记录.伤害} + c.攻击力固定值);
  副本->伤害 = eng::to_int(c.攻击力百分百 * 合计 / 100.0f);
  return 副本;
}

void 攻击方式::按阵营标记(eng::Object& 子弹, ::阵营 阵营) {
  switch (阵营) {
    case ::阵营::敌人: 子弹.set_tag(标签名(可交互物体标签::敌人子弹)); break;
    case ::阵营::Player: 子弹.set_tag(标签名(可交互物体标签::友方子弹)); break;
    case ::阵营::友方: break;
  }
}

void 攻击方式::准备组件记录(int 伤害, 伤害参数类型 类型, ::阵营 阵营, eng::Object* 发射器) {
  if (!伤害参数)
    伤害参数 = std::make_shared<伤害参数类>(伤害, 类型, object().ref(), object().ref(), eng::Ref<eng::Object>(), 阵营);
  // The record may have come with the projectile this pattern sits on, shared with its
  // other components: the launcher changes on this pattern's own copy only.
  if (发射器 && 伤害参数->发射器.get() != 发射器) {
    auto 副本 = std::make_shared<伤害参数类>(*伤害参数);
    副本->发射器 = 发射器;
    伤害参数 = std::move(副本);
  }
}

void 攻击方式::连接武器槽(const eng::Object* 发射器, eng::Ref<eng::Component>& 槽,
                        std::shared_ptr<芯片强化参数>& 芯片参数) {
  if (!发射器) return;
  eng::Component* 组件 = nullptr;
  武器槽接口* s = 查找接口<武器槽接口>(发射器->parent(), &组件);
  if (!s) return;
  槽 = eng::Ref<eng::Component>(组件);
  // The pointer is shared, not copied, so later changes to the slot's chips reach the pattern; a
  // null result keeps the record it already has.
  if (std::shared_ptr<芯片强化参数> 实时 = s->set芯片强化参数()) 芯片参数 = std::move(实时);
}

void 攻击方式::发送攻击事件(eng::Object* 发射器, const eng::Ref<eng::Object>& 子弹, const eng::Ref<eng::Component>& 槽) {
  if (!发射器) return;
  const 炮台攻击事件 事件(发射器->ref(), 子弹);
  eng::send(发射器, 消息::事件, 事件);
  if (auto* s = dynamic_cast<武器槽接口*>(槽.get())) s->事件(事件);
}
