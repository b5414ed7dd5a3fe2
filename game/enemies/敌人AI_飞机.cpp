#include "game/enemies/敌人AI_飞机.h"

#include "engine/core/engine.h"
#include "game/core/物体相关处理.h"

void 敌人AI_飞机::on_first_run() {
  初始化();
  // The heading it appears with is the one it keeps: toward the player at that moment.
  if (eng::Object* p = 玩家()) 物体相关处理::立刻转向(object(), p->position());
  建立连射(eng::Ref<eng::Object>());
  连射->持续 = true;
  start(连射->连发弹幕_持续());
}

void 敌人AI_飞机::on_frame() {
  eng::Object& 自身 = object();
  eng::Object* t = 当前目标();
  if (t) {
    距离 = eng::distance(t->position(), 自身.position());
    if (eng::Object* 炮口 = 发射器.get()) 物体相关处理::立刻转向(*炮口, t->position());
  }
  // A burst under way ends; the next one waits until the target is back in range.
  if (连射) 连射->持续 = t && 距离 < 攻击距离;
  if (是否自由移动) 物体相关处理::移动_平移(自身, eng::Vec3{自身.up()}, 移动速度 * 移速());
}
