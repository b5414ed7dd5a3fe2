/*
 * Drives a projectile through its stages by messages the object sends to itself. The first run
 * looks up missing stage objects, starts the front stage and sets the lifetime timer; the front
 * stage schedules the middle one. A valid contact or the timer, whichever is first, brings the
 * rear stage, and 已结束_ makes later triggers do nothing. Without an attack pattern the object is
 * then destroyed at once; with one it waits for the salvo.
 */
#include "game/combat/子弹基础_前中后.h"

#include "game/core/消息.h"
#include "game/core/物理层.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/line_renderer.h"
#include "engine/core/log.h"
#include "engine/core/sprite.h"
#include "game/combat/攻击方式.h"
#include "game/core/自动销毁.h"

namespace {

void 找阶段(eng::Object& 自身, eng::Ref<eng::Object>& 阶段, const char* 名) {
  if (阶段) return;
  if (eng::Object* c = 自身.find_child(名)) {
    阶段 = c;
    return;
  }
  eng::log_warning("警告:" + 自身.name + " 物体作为子弹没有阶段物体:" + 名);
}

/// An effect left behind by the projectile ends by itself.
void 确保自动销毁(eng::Object& o) {
  if (!o.get<自动销毁>()) o.add<自动销毁>();
}

}  // namespace

void 子弹基础_前中后::on_first_run() {
  object().set_layer(物理层::子弹);
  找阶段(object(), 前, "前");
  找阶段(object(), 中, "中");
  找阶段(object(), 后, "后");
  eng::send(&object(), 消息::阶段_前);
  const float 寿命 = eng::rng().range(生命周期范围.x, 生命周期范围.y);
  after(寿命, [this] { eng::send(&object(), 消息::阶段_后); });
}

void 子弹基础_前中后::阶段_前() {
  if (eng::Object* f = 前.get()) {
    eng::Object* 发射器 = 伤害参数 ? 伤害参数->发射器.get() : nullptr;
    if (发射器) {
      f->set_parent(发射器);
      确保自动销毁(*f);  // a muzzle flash left on the launcher must not stay there
    }
    f->set_position(object().position());
  }
  if (eng::Object* r = 后.get()) r->set_active(false);
  if (eng::Object* m = 中.get()) m->set_active(false);
  // With 前段延迟 0.5 the middle stage is due after 0.49 s. The end can come earlier, so the flag is
  // tested again when the timer fires.
  after(前段延迟 - 0.01, [this] {
    if (!已结束_) eng::send(&object(), 消息::阶段_中);
  });
}

void 子弹基础_前中后::阶段_中() {
  if (已结束_) return;
  if (eng::Object* 发射器 = 伤害参数 ? 伤害参数->发射器.get() : nullptr) {
    object().set_position(发射器->position());
    if (跟随发射器角度) object().set_angle(发射器->angle());
  }
  if (eng::Object* m = 中.get()) m->set_active(true);
}

void 子弹基础_前中后::on_trigger_enter(eng::Volume& /*self*/, eng::Volume& other) {
  if (是否穿透 || 已结束_) return;
  if (判断攻击(&other.object())) eng::send(&object(), 消息::阶段_后);
}

void 子弹基础_前中后::阶段_后() {
  if (已结束_) return;
  // Set before anything else because the lifetime timer still runs after a contact and may fire
  // while the object waits for its salvo.
  已结束_ = true;
  if (eng::Object* m = 中.get()) m->set_active(false);
  if (eng::Object* r = 后.get()) {
    r->set_parent(nullptr);  // stays where the projectile ended
    确保自动销毁(*r);
    r->set_active(true);
  }
  std::vector<eng::Volume*> 碰撞体;
  object().get_all(碰撞体);
  for (eng::Volume* v : 碰撞体) v->set_enabled(false);

  if (object().get<攻击方式>()) {
    // Hidden while the attached pattern fires from here, not from the turret.
    std::vector<eng::SpriteRenderer*> 图;
    object().get_all(图);
    for (eng::SpriteRenderer* s : 图) s->set_enabled(false);
    std::vector<eng::LineRenderer*> 线;
    object().get_all(线);
    for (eng::LineRenderer* l : 线) l->set_enabled(false);

    auto 记录 = 伤害参数 ? std::make_shared<伤害参数类>(*伤害参数)
                        : std::make_shared<伤害参数类>(0, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player);
    // The pattern must fire from this object. Only the copy gets the new launcher, as the original
    // record may be shared.
    记录->发射器 = object().ref();
    // The message can also replace this component's own 伤害参数, hence the save here and the restore
    // after sending.
    auto 自身记录 = 伤害参数;
    eng::send(&object(), 消息::设置子弹伤害, 记录);
    伤害参数 = 自身记录;  // the projectile keeps its own record
    eng::send(&object(), 消息::攻击);
    start(等待攻击结束());
    return;
  }
  eng::destroy(&object());
}

eng::Routine 子弹基础_前中后::等待攻击结束() {
  // A pattern that never reports its end cannot keep the hidden object alive beyond this time.
  const double 截止 = eng::time().now() + 最长攻击等待;
  for (;;) {
    bool 进行中 = false;
    std::vector<攻击方式*> 方式;
    object().get_all(方式);
    for (攻击方式* p : 方式) 进行中 = 进行中 || p->攻击中();
    if (!进行中 || eng::time().now() >= 截止) break;
    co_await eng::next_frame();
  }
  eng::destroy(&object());
}
