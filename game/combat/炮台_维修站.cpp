#include "game/combat/炮台_维修站.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/player/玩家状态.h"

void 炮台_维修站::on_enable() { 开始脉冲(); }
void 炮台_维修站::初始化() { 开始脉冲(); }
void 炮台_维修站::on_first_run() { 开始脉冲(); }

void 炮台_维修站::开始脉冲() {
  if (!coll)
    if (eng::Volume* v = object().get<eng::Volume>()) coll = eng::Ref<eng::Volume>(v);
  if (例程_) stop(例程_);
  例程_ = start(脉冲());
}

eng::Routine 炮台_维修站::脉冲() {
  for (;;) {
    if (eng::Volume* v = coll.get()) v->set_enabled(true);
    co_await eng::wait(0.05);
    if (eng::Volume* v = coll.get()) v->set_enabled(false);
    double 等待 = 治疗间隔;
    if (std::isfinite(攻击速度) && 攻击速度 > 0) 等待 = 治疗间隔 / 攻击速度;
    if (!(等待 > 0)) 等待 = 0.05;
    co_await eng::wait(等待);
  }
}

void 炮台_维修站::on_trigger_enter(eng::Volume&, eng::Volume& other) {
  // Objects tagged "友方" would be healed through their allied attributes, which the game
  // does not have yet; only the player's vehicle is healed for now.
  if (other.object().tag() != "Player") return;
  const double v = std::trunc(static_cast<double>(治疗值) * 玩家状态::攻击力加成);
  玩家状态::回复_生命(eng::sat_int(static_cast<int64_t>(std::isfinite(v) ? v : 0)));
}
