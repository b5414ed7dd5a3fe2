/*
 * Dashes by adding one forward push to the body, leaving a one-second effect at the starting
 * point.
 */
#include "game/combat/机型_战机1.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/player/技能按钮.h"
#include "game/player/玩家状态.h"

void 机型_战机1::on_enable() {
  if (首次领取())
    技能脚本->设置技能初始化_充能模式(&object(), 技能图片, 冷却时间, 最大充能, 充能时间, 能量消耗);
}

void 机型_战机1::使用技能() {
  eng::Object& v = 车体();
  // A movement speed of 10 adds 5 + 15 = 20.
  if (eng::Body* b = v.get<eng::Body>()) b->add_velocity(v.up() * (玩家状态::移动速度 * 0.5f + 15));
  if (const eng::Object* fx = 闪现阶段一.get())
    if (eng::Object* o = eng::instantiate(*fx, v.position(), v.angle())) eng::destroy(o, 1.0);
}
