/*
 * Sets the cannon's button up on the first claim, then fires through the launcher object by
 * message.
 */
#include "game/combat/机型_坦克.h"

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/消息.h"
#include "game/player/技能按钮.h"

void 机型_坦克::on_enable() {
  if (已领取_) return;
  if (eng::Body* b = 车体().get<eng::Body>()) b->kinematic = true;
  if (首次领取())
    技能脚本->设置技能初始化_充能模式(&object(), 技能图片, 冷却时间, 最大充能, 充能时间, 能量消耗);
}

void 机型_坦克::使用技能() {
  if (eng::Animator* a = 动画.get()) a->set_bool("攻击_火炮", true);
  if (eng::Object* o = 火炮发射器.get()) eng::send(o, 消息::攻击);
  // The animator is looked up again because it may be gone a second later.
  after(1, [this] {
    if (eng::Animator* a = 动画.get()) a->set_bool("攻击_火炮", false);
  });
}
