/*
 * Makes the vehicle's body kinematic and registers a charges skill; each use starts its own
 * routine, which does not stop one still running.
 */
#include "game/combat/机型_猎手.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/消息.h"
#include "game/player/技能按钮.h"

void 机型_猎手::on_enable() {
  if (已领取_) return;
  if (eng::Body* b = 车体().get<eng::Body>()) b->kinematic = true;
  if (首次领取())
    技能脚本->设置技能初始化_充能模式(&object(), 技能图片, 冷却时间, 最大充能, 充能时间, 能量消耗);
}

void 机型_猎手::使用技能() { start(齐射()); }

eng::Routine 机型_猎手::齐射() {
  for (int 轮 = 0; 轮 < 2; ++轮) {
    for (size_t i = 0; i < 导弹发射器.size(); ++i) {
      // A launcher that is gone still takes its 0.1 s, so the rhythm stays the same.
      if (eng::Object* o = 导弹发射器[i].get()) eng::send(o, 消息::攻击);
      co_await eng::wait(0.1);
    }
    co_await eng::wait(0.3);
  }
}
