/*
 * Flies straight until the first valid hit or the flight timer sends 阶段_后, then stops and stays in
 * place while its rear stage works. The second of those two triggers finds 已触发_ set and is
 * ignored.
 */
#include "game/combat/子弹_黑洞.h"

#include "engine/core/engine.h"
#include "game/core/消息.h"
#include "game/core/物理层.h"
#include "game/combat/子弹_普通.h"

void 子弹_黑洞::on_enable() { object().set_layer(物理层::子弹); }

void 子弹_黑洞::on_first_run() {
  子弹_普通::查找阶段(object(), 前, "前");
  子弹_普通::查找阶段(object(), 中, "中");
  子弹_普通::查找阶段(object(), 后, "后");
  eng::send(&object(), 消息::阶段_前);
  after(飞行时间, [this] { eng::send(&object(), 消息::阶段_后); });
}

void 子弹_黑洞::阶段_前() {
  if (eng::Object* f = 前.get()) {
    f->set_parent(nullptr);
    子弹_普通::确保自动销毁(*f);
    f->set_position(object().position());
  }
  if (eng::Object* r = 后.get()) r->set_active(false);
}

void 子弹_黑洞::on_frame() {
  if (!是否移动) return;
  object().translate(eng::Vec3{object().up() * (移速 * eng::dt()), 0});
}

void 子弹_黑洞::on_trigger_enter(eng::Volume& /*self*/, eng::Volume& other) {
  if (已触发_) return;
  if (判断攻击(&other.object())) eng::send(&object(), 消息::阶段_后);
}

void 子弹_黑洞::阶段_后() {
  if (已触发_) return;
  已触发_ = true;
  是否移动 = false;
  if (eng::Object* m = 中.get()) m->set_active(false);
  子弹_普通::关闭碰撞(object());  // the effect's own volumes do the work from here
  if (eng::Object* r = 后.get()) r->set_active(true);
  // The delay keeps the object alive for the effect: unlike the regular bullet's, the rear stage
  // is not detached here, so as a child it ends together with the black hole.
  eng::destroy(&object(), 触发后销毁时间);
}
