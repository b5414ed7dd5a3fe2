/*
 * Steers a wingman each frame by its distance to the player: when too close it only backs off,
 * otherwise it follows the player or its target. on_frame does not search for a target, it only
 * drops one.
 */
#include "game/allies/道具_僚机_僚机行动.h"

#include "engine/core/engine.h"
#include "game/core/物体相关处理.h"

void 道具_僚机_僚机行动::转向(eng::Vec3 点) { 物体相关处理::转向目标_插值(object(), 点, k转向插值); }

void 道具_僚机_僚机行动::on_frame() {
  eng::Object* p = player.get();
  if (!p) return;
  eng::Object& self = object();
  const float dt = eng::dt();
  const eng::Vec2 我 = self.position2();
  const eng::Vec2 玩家点 = p->position2();
  距离 = (我 - 玩家点).length();
  if (距离 < k最近距离) {
    // Right on top of the player there is no way out; its nose decides.
    const eng::Vec2 离 = 距离 > 0 ? (我 - 玩家点) * (1.0f / 距离) : self.up();
    const eng::Vec2 去 = 我 + 离 * k后退距离;
    // Five percent of 3 units moves it 0.15 units a frame.
    self.set_position(eng::Vec3{eng::lerp(我.x, 去.x, k后退插值), eng::lerp(我.y, 去.y, k后退插值), self.position().z});
    return;
  }
  if (距离 > 独立作战距离) 目标 = eng::Ref<eng::Object>();
  eng::Object* t = 目标.get();
  // A target about to be destroyed counts as none, so the wingman heads for the player at once.
  if (t && t->destroyed_pending()) t = nullptr;
  const float 插值 = eng::clamp01(移动速度 * dt * 0.1f);
  if (!t) {
    self.set_position(eng::Vec3{我 + (玩家点 - 我) * 插值, self.position().z});
    转向(p->position());
    return;
  }
  战斗距离 = (t->position2() - 我).length();
  转向(t->position());
  if (战斗距离 > 攻击半径) {
    self.set_position(eng::Vec3{我 + (t->position2() - 我) * 插值, self.position().z});
    // This push along the nose adds to the blend above, so the path bends while the wingman is
    // still turning.
    self.translate(eng::Vec3{self.up() * (移动速度 * dt), 0});
  }
}
