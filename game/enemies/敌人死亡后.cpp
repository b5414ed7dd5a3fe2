#include "game/enemies/敌人死亡后.h"

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/log.h"

void 敌人死亡后::敌人死亡() {
  if (条件名称 != "null") {
    if (条件名称.empty()) 条件名称 = object().name;
    int& 积分 = 积分池[条件名称];
    积分 = eng::sat_int(int64_t(积分) + 增加积分);
    if (积分 < 所需执行积分) return;
    积分 = eng::sat_int(int64_t(积分) - 所需执行积分);
  }
  执行();
}

void 敌人死亡后::执行() {
  // 1. The template at the reference object's position, unrotated.
  if (eng::Object* 模板 = 实例化物体.物体.get()) {
    if (eng::Object* 参照 = 实例化物体.坐标参照.get()) eng::instantiate(*模板, 参照->position(), 0);
    else eng::log_warning("敌人死亡后: " + object().name + " 的实例化物体没有坐标参照, 未创建");
  }
  // 2. Activations, in list order.
  for (size_t i = 0; i < 激活物体.size(); ++i)
    if (eng::Object* o = 激活物体[i].get()) o->set_active(true);
  // 3. Named messages; nobody needs to receive them.
  for (size_t i = 0; i < 运行函数.size(); ++i) {
    const auto& 项 = 运行函数[i];
    for (size_t j = 0; j < 项.物体.size(); ++j)
      if (eng::Object* o = 项.物体[j].get()) eng::send_dynamic(o, 项.函数名称);
  }
  // 4. The per-template hook.
  事件.raise();
  // 5. Destructions.
  for (size_t i = 0; i < 销毁物体.size(); ++i)
    if (eng::Object* o = 销毁物体[i].get()) eng::destroy(o);
  // 6. One enemy of each template just outside the player's view.
  for (size_t i = 0; i < 生成敌人.size(); ++i) {
    const eng::Object* 模板 = 生成敌人[i].get();
    if (!模板) continue;
    if (刷新敌人_随机) 刷新敌人_随机(*模板);
    else eng::log_warning("敌人死亡后: 没有敌人刷新, " + 模板->name + " 未生成");
  }
}
