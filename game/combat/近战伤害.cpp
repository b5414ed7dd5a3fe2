#include "game/combat/近战伤害.h"

#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "game/combat/Buff基础.h"
#include "game/player/玩家状态.h"

近战伤害::开关计时 近战伤害::开始开关(eng::Component& 主人, eng::Ref<eng::Volume> 体积, 触发方式 方式, float 关闭时间,
                                      std::function<void()> 关闭时) {
  开关计时 计时;
  auto 开 = [体积] {
    if (eng::Volume* v = 体积.get()) v->set_enabled(true);
  };
  auto 关 = [体积] {
    if (eng::Volume* v = 体积.get()) v->set_enabled(false);
  };
  开();
  switch (方式) {
    case 触发方式::一直开:
      break;
    case 触发方式::开后一直关:
      计时.关 = 主人.after(开启时长, 关);
      break;
    case 触发方式::频闪: {
      // On for 0.1 s, off for 关闭时间 s, from the start-up on, without drift.
      const double 关闭 = std::isfinite(关闭时间) && 关闭时间 > 0 ? 关闭时间 : 0.0;
      const double 周期 = 开启时长 + 关闭;
      计时.关 = 主人.every(开启时长, 周期, [关, 关闭时] {
        关();
        if (关闭时) 关闭时();
      });
      计时.开 = 主人.every(周期, 周期, 开);
      break;
    }
  }
  return 计时;
}

void 近战伤害::停止开关(eng::Component& 主人, 开关计时& 计时) {
  if (计时.关) 主人.cancel_timer(计时.关);
  if (计时.开) 主人.cancel_timer(计时.开);
  计时 = {};
}

void 近战伤害::on_enable() {
  // 1.
  coll = object().get<eng::Volume>();
  // 2. A spawner's record that arrives afterwards replaces this one.
  if (!伤害参数)
    设置子弹伤害(std::make_shared<伤害参数类>(伤害, 类型, object().ref(), 玩家状态::Player, nullptr, 阵营));
  // 3. One switching run per activation.
  停止();
  计时_.开关 = 开始开关(*this, coll, 方式, 触发器动态开关频率, [this] { 攻击的物体.reset(); });
  // 4.
  攻击的物体.reset();
  计时_.遗忘 = every(开启时长, 开启时长, [this] { 攻击的物体.reset(); });
}

void 近战伤害::on_disable() { 停止(); }

void 近战伤害::停止() {
  停止开关(*this, 计时_.开关);
  if (计时_.遗忘) cancel_timer(计时_.遗忘);
  计时_.遗忘 = 0;
}

void 近战伤害::取攻击判定成功事件(攻击判定成功事件请求& 请求) {
  if (请求.列表) return;
  请求.列表 = &攻击判定成功事件;
  请求.来源 = this;
}

void 近战伤害::on_trigger_enter(eng::Volume& /*self*/, eng::Volume& other) { 接触(&other.object()); }

eng::Vec3 近战伤害::判断点(const eng::Object& 目标) const {
  switch (伤害显示) {
    case 伤害显示方式::在自身: return object().position();
    case 伤害显示方式::在敌人: return 目标.position();
    case 伤害显示方式::二者之间: return (object().position() + 目标.position()) * 0.5f;
  }
  return object().position();
}

bool 近战伤害::接触(eng::Object* 目标) {
  if (!目标) return false;
  // 1.
  const eng::Vec3 点 = 判断点(*目标);
  // 2. The second contact in a row with the same object only clears the memory.
  if (攻击的物体.get() == 目标) {
    攻击的物体.reset();
    return false;
  }
  // 3. A rejected contact leaves the memory as it was.
  if (!判断攻击(目标, 点, 推力)) return false;
  // 4.
  攻击的物体 = 目标;
  // 5.
  if (const eng::Object* buff = Buff附加.get())
    if (eng::rng().chance(附加几率)) Buff基础::生成Buff(目标, buff, Buff层数);
  // 6.
  攻击判定成功事件.raise();
  return true;
}
