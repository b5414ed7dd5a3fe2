/*
 * Counts building time up or down once a second, steered by a flag that the trigger callbacks set
 * and clear as the player's volume enters and leaves. 建筑 makes the product, and 已生产_ blocks a
 * second one.
 */
#include "game/allies/生产机.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {
/// The player's own volume (not a turret's or a shield's under it).
bool 是玩家(const eng::Volume& v) { return v.object().has_tag("Player") && !v.trigger; }
}  // namespace

void 生产机::on_first_run() {
  显示特效(false);
  every(1.0, 1.0, [this] { 建筑(); });
}

void 生产机::on_trigger_enter(eng::Volume&, eng::Volume& other) {
  if (是玩家(other)) 开始建筑 = true;
}

void 生产机::on_trigger_exit(eng::Volume&, eng::Volume& other) {
  if (是玩家(other)) 开始建筑 = false;
}

void 生产机::建筑() {
  if (!开始建筑) {
    if (当前建筑时间 > 0) 当前建筑时间 -= 1;
    显示特效(false);
    return;
  }
  if (已生产_) {
    显示特效(false);
    return;
  }
  显示特效(true);
  当前建筑时间 += 1;
  // With 建筑时间 3, the ticks that reach 1, 2 and 3 return here and the fourth builds.
  if (当前建筑时间 <= 建筑时间) return;
  // Set before the template check, so a missing template is logged once and not every second.
  已生产_ = true;
  eng::Object& self = object();
  if (!生产机_样式) {
    eng::log_warning("生产机: " + self.name + " 没有产品样式");
    return;
  }
  eng::Object* 产品 = eng::instantiate(*生产机_样式, self.position(), self.angle(), &self);
  if (!产品) return;
  产品->set_active(true);
  当前生产机 = 产品->ref();
}

void 生产机::显示特效(bool on) {
  if (eng::Object* e = 特效.get()) e->set_active(on);
}
