/*
 * Tints the listed renderers once, at the first run; a mine without a record gets the enemy
 * colour.
 */
#include "game/combat/子弹_地雷.h"

void 子弹_地雷::on_first_run() {
  const bool 玩家方 = 伤害参数 && 伤害参数->阵营 == 阵营::Player;
  for (const eng::Ref<eng::SpriteRenderer>& r : 需要修改颜色的渲染器)
    if (eng::SpriteRenderer* s = r.get()) s->color = 玩家方 ? 友方颜色 : 敌方颜色;
}
