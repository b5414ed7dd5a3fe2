/*
 * Turns a frame-to-frame drop of the watched life into a timed flash on the sprites gathered at
 * the first run.
 */
#include "game/combat/受击闪光.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/core/生物属性.h"
#include "game/player/玩家状态.h"

namespace {
void 收集(eng::Object& o, std::vector<eng::Ref<eng::SpriteRenderer>>& out) {
  std::vector<eng::SpriteRenderer*> 图;
  o.get_all(图);
  for (eng::SpriteRenderer* s : 图) out.emplace_back(s);
  for (const auto& r : o.children())
    if (eng::Object* c = r.get(); c && c->active_self()) 收集(*c, out);
}
}  // namespace

int 受击闪光::生命() const {
  if (看玩家) return 玩家状态::生命 + 玩家状态::护盾;
  const 生物属性* a = object().get<生物属性>();
  return a ? a->当前生命() : 0;
}

void 受击闪光::涂(float k) {
  for (const auto& r : 图_)
    if (eng::SpriteRenderer* s = r.get()) s->flash = k;
}

void 受击闪光::on_first_run() {
  图_.clear();
  收集(object(), 图_);
  上次_ = 生命();
  看过_ = true;
}

void 受击闪光::on_frame() {
  if (!看过_) return;
  // Expiry comes before the comparison, so a loss in this same frame starts a fresh flash that
  // isn't wiped at once.
  if (剩余_ > 0) {
    剩余_ -= eng::dt();
    if (剩余_ <= 0) 涂(0);
  }
  const int now = 生命();
  // Only the net change counts: 5 lost and 5 healed between two frames shows nothing.
  if (now < 上次_) {
    剩余_ = 闪光时长;
    涂(强度);
  }
  上次_ = now;
}

void 受击闪光::on_disable() {
  剩余_ = 0;
  涂(0);
}
