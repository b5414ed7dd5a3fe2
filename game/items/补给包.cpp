/*
 * Moves a pack from its scatter to its pickup. The distance check sets the follow flag, which
 * stays set even if the player moves out of range, and the frame step acts on it.
 */
#include "game/items/补给包.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/游戏设置.h"
#include "game/core/玩家物体.h"

void 补给包::放置(eng::Vec3 坐标) {
  object().set_position(坐标);
  const float r1 = eng::rng().range(-1.0f, 1.0f);
  const float r2 = eng::rng().range(-1.0f, 1.0f);
  const float s = eng::rng().range(1.0f, 5.0f);
  if (auto* body = object().get<eng::Body>()) body->velocity = {r1 * s, r2 * s};
  eng::destroy(&object(), 存在时间);
}

void 补给包::on_first_run() {
  if (eng::Object* p = 玩家::物体()) player = p->ref();
  every(0, 1, [this] { 检查距离(); });
}

void 补给包::检查距离() {
  if (eng::Object* p = player.get(); p && eng::distance(object().position2(), p->position2()) < 发现距离)
    跟随 = true;
}

void 补给包::on_frame() {
  if (!跟随 || 已获得_) return;
  eng::Object* p = player.get();
  if (!p) return;
  const eng::Vec2 玩家位置 = p->position2();
  const eng::Vec2 位置 = object().position2();
  const float d = eng::distance(位置, 玩家位置);
  // Aims past the player: pack at 0, player at 4 and overshoot 5 give 4 + 5 = 9.
  const eng::Vec2 目标 = 玩家位置 - (位置 - 玩家位置).normalized() * 越过距离();
  object().set_position(位置 + (目标 - 位置) * eng::clamp01(eng::dt() * 插值系数() * 游戏设置::标准帧率));
  if (d < 获得距离) {
    // Set before the effect, so a later frame step cannot grant it twice.
    已获得_ = true;
    生效();
    eng::destroy(&object());
  }
}
