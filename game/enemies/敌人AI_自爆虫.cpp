#include "game/enemies/敌人AI_自爆虫.h"

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "game/core/游戏设置.h"
#include "game/core/物体相关处理.h"

void 敌人AI_自爆虫::on_first_run() {
  初始化();
  目标 = 玩家();
}

void 敌人AI_自爆虫::on_frame() {
  if (!是否自由移动) return;
  eng::Object& 自身 = object();
  物体相关处理::移动_平移(自身, eng::Vec3{自身.up()}, 移动速度 * 移速());
  eng::Object* t = 当前目标();
  if (!t) return;
  物体相关处理::转向目标_插值(自身, t->position(), 旋转速度);
  if (eng::distance(自身.position2(), t->position2()) < 攻击距离) 引爆();
}

void 敌人AI_自爆虫::引爆() {
  if (状态_.引爆) return;
  状态_.引爆 = true;
  // It stops for good; the explosion object no longer swells with it.
  是否自由移动 = false;
  if (eng::Object* 爆 = 自爆物体.get(); 爆 && 爆->parent() == &object()) 爆->set_parent(nullptr, true);
  start(膨胀());
}

eng::Routine 敌人AI_自爆虫::膨胀() {
  eng::Object& 自身 = object();
  const eng::Vec3 s = 自身.local_scale();
  const eng::Vec3 目标大小{2 * s.x, 2 * s.y, s.z + 1};
  while (eng::distance(自身.local_scale(), 目标大小) > 0.05f) {
    const float k = eng::clamp01(eng::dt() * 0.2f * 游戏设置::标准帧率);
    自身.set_local_scale(eng::lerp(自身.local_scale(), 目标大小, k));
    co_await eng::next_frame();
  }
  爆炸();
  // A removal, not a death: no drop, no kill events.
  eng::destroy(&自身, 0.1);
}

void 敌人AI_自爆虫::敌人死亡() { 爆炸(); }

void 敌人AI_自爆虫::爆炸() {
  if (状态_.爆炸) return;
  状态_.爆炸 = true;
  eng::Object* 原件 = 自爆物体.get();
  if (!原件 || 原件->destroyed_pending()) return;
  eng::Object& 自身 = object();
  // A root of the scene: it stays where the insect was.
  eng::Object* 爆 = eng::instantiate(*原件, 自身.position(), 自身.angle());
  // Once let go by a swelling insect, the carried original has no owner left to take it along.
  if (原件->parent() != &自身) eng::destroy(原件);
  if (!爆) return;
  爆->set_active(true);
  自爆物体 = 爆->ref();
}
