/*
 * A repeating timer does the work: using the skill only fills the remaining time, and each period
 * spends some of it and adds the attack speed.
 */
#include "game/combat/机型_飞碟.h"

#include "engine/core/math.h"
#include "game/core/游戏设置.h"
#include "game/player/属性加成类.h"
#include "game/player/技能按钮.h"
#include "game/player/玩家状态.h"

void 机型_飞碟::on_enable() {
  if (!计时_) 计时_ = every(0, 游戏设置::属性刷新频率, [this] { 刷新(); });
  if (首次领取()) 技能脚本->设置技能初始化_冷却模式(&object(), 技能图片, 冷却时间, 能量消耗);
}

// Assigned, not added, so a use during the boost restarts its duration.
void 机型_飞碟::使用技能() { 剩余时间 = 技能持续时间; }

void 机型_飞碟::刷新() {
  const bool 开 = 剩余时间 > 0;
  if (开) {
    剩余时间 -= 游戏设置::属性刷新频率;
    if (属性加成类* r = 玩家状态::玩家属性加成.get()) r->攻速_百分百 += eng::to_int(攻速提升 * 100);
  }
  if (eng::Object* fx = 技能特效.get()) fx->set_active(开);
}
