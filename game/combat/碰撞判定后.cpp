#include "game/combat/碰撞判定后.h"

#include "engine/core/engine.h"
#include "game/core/物品缓存.h"

void 碰撞判定后::on_trigger_enter(eng::Volume& /*self*/, eng::Volume& other) { 碰撞(&other.object()); }

void 碰撞判定后::碰撞(eng::Object* 目标) {
  if (!启用) return;
  eng::Object* 命中 = 判断攻击(目标);
  if (!命中) return;
  const eng::Vec3 位置 = 生成位置 == 生成位置类型::在碰撞点生成 ? 命中->position() : object().position();
  // The zero position stands for "nowhere": nothing is spawned there.
  if (位置 == eng::Vec3{} || !物体) return;
  物品缓存::取_普通缓存组(物体.get(), 位置, {0, 0, object().angle()}, nullptr);
  if (生成方式 == 生成方式类型::只一次) 启用 = false;
}
