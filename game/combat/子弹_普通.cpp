/*
 * Runs the bullet through its stages by messages to its own object: the first run sends the front
 * one, and a stopping hit or the flight timer leads to the rear one. Either ending may come first,
 * so both paths share 已结束_, and whatever arrives after it is set does nothing.
 */
#include "game/combat/子弹_普通.h"

#include <vector>

#include "engine/core/engine.h"
#include "game/core/消息.h"
#include "game/core/物理层.h"
#include "engine/core/log.h"
#include "game/core/自动销毁.h"

void 子弹_普通::查找阶段(eng::Object& 自身, eng::Ref<eng::Object>& 阶段, const char* 名) {
  if (阶段) return;
  if (eng::Object* c = 自身.find_child(名)) {
    阶段 = c;
    return;
  }
  eng::log_warning("警告:" + 自身.name + " 物体作为子弹没有阶段物体:" + 名);
}

void 子弹_普通::确保自动销毁(eng::Object& 物体) {
  if (!物体.get<自动销毁>()) 物体.add<自动销毁>();
}

void 子弹_普通::关闭碰撞(eng::Object& 物体) {
  std::vector<eng::Volume*> 体积;
  物体.get_all(体积);
  for (eng::Volume* v : 体积) v->set_enabled(false);
}

void 子弹_普通::on_enable() { object().set_layer(物理层::子弹); }

void 子弹_普通::on_first_run() {
  // The stages are looked up before the message goes out, because 阶段_前 works on these references.
  查找阶段(object(), 前, "前");
  查找阶段(object(), 中, "中");
  查找阶段(object(), 后, "后");
  eng::send(&object(), 消息::阶段_前);
  after(飞行时间, [this] { 飞行结束(); });
}

void 子弹_普通::阶段_前() {
  if (eng::Object* f = 前.get()) {
    if (eng::Object* 发射器 = 伤害参数 ? 伤害参数->发射器.get() : nullptr) {
      f->set_parent(发射器);  // the flash follows the turret
      确保自动销毁(*f);       // and must not stay on it for good
    }
    f->set_position(object().position());
  }
  if (eng::Object* r = 后.get()) r->set_active(false);
}

void 子弹_普通::on_frame() {
  if (!是否移动) return;
  object().translate(eng::Vec3{object().up() * (移速 * eng::dt()), 0});
}

void 子弹_普通::on_trigger_enter(eng::Volume& /*self*/, eng::Volume& other) {
  if (已结束_) return;
  if (!判断攻击(&other.object(), object().position(), 推力)) return;
  // The hit is already delivered here, so a piercing bullet still damages what it touches and
  // flies on until its timer.
  if (是否穿透) return;
  是否移动 = false;
  eng::send(&object(), 消息::阶段_后);
}

void 子弹_普通::飞行结束() {
  if (已结束_) return;
  if (飞行结束播放特效)
    eng::send(&object(), 消息::阶段_后);
  else {
    已结束_ = true;
    eng::destroy(&object());
  }
}

void 子弹_普通::阶段_后() {
  if (已结束_) return;
  已结束_ = true;
  是否移动 = false;
  if (eng::Object* m = 中.get()) m->set_active(false);
  if (eng::Object* r = 后.get()) {
    // Detached before the bullet is destroyed, since a child would go with it.
    r->set_parent(nullptr);  // stays where the bullet was
    确保自动销毁(*r);
    r->set_active(true);
  }
  关闭碰撞(object());
  eng::destroy(&object());
}
