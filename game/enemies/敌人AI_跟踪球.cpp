/*
 * Re-aims every frame before moving, then ends itself on the first contact whose tag matches 标签.
 */
#include "game/enemies/敌人AI_跟踪球.h"

#include "engine/core/engine.h"
#include "game/core/物体相关处理.h"

void 敌人AI_跟踪球::on_first_run() { 初始化(); }

void 敌人AI_跟踪球::on_frame() {
  eng::Object& 自身 = object();
  if (eng::Object* t = 当前目标()) 物体相关处理::立刻转向(自身, t->position());
  物体相关处理::移动_平移(自身, eng::Vec3{自身.up()}, 移速());
}

void 敌人AI_跟踪球::on_trigger_enter(eng::Volume&, eng::Volume& other) {
  eng::Object& 自身 = object();
  if (标记_.引爆 || 自身.destroyed_pending()) return;
  const eng::Object& 对方 = other.object();
  bool 命中 = false;
  for (寻敌标签 t : 标签) 命中 = 命中 || 对方.tag() == 标签名(t);
  if (!命中) return;
  标记_.引爆 = true;
  for (const eng::Ref<eng::Object>& 子 : 自身.children())
    if (eng::Object* c = 子.get(); c && c->name == "死亡特效") {
      c->set_active(true);
      // Detached before the ball is destroyed, so the effect outlives it; the loop stops here
      // because detaching changes the child list.
      c->set_parent(nullptr, true);
      break;
    }
  eng::destroy(&自身, 0.1);
}
