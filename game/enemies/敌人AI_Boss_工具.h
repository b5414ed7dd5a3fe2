// What the bosses share: sending "攻击" to a row of emitters, keeping a set
// distance from the player while sidling, and facing or blending toward it.
#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/消息.h"
#include "game/core/物体相关处理.h"

namespace boss工具 {

/// "攻击" to every emitter of the row that still exists, in order.
inline void 全部攻击(const std::vector<eng::Ref<eng::Object>>& 组) {
  for (const eng::Ref<eng::Object>& r : 组)
    if (eng::Object* o = r.get(); o && !o->destroyed_pending()) eng::send(o, 消息::攻击);
}

/// "攻击" to one emitter, when it still exists.
inline void 攻击(const eng::Ref<eng::Object>& r) {
  if (eng::Object* o = r.get(); o && !o->destroyed_pending()) eng::send(o, 消息::攻击);
}

/// The children of a parent in child order (none without a parent).
inline std::vector<eng::Ref<eng::Object>> 子物体(const eng::Ref<eng::Object>& 父) {
  std::vector<eng::Ref<eng::Object>> out;
  if (eng::Object* p = 父.get())
    for (const eng::Ref<eng::Object>& c : p->children())
      if (c) out.push_back(c);
  return out;
}

/// Keeps 距离 from the player, a little jittered so it never sits still: turns toward the
/// target at 30° a second and blends toward the point 距离 short of the player.
inline void 保持距离(eng::Object& 自身, eng::Object* 目标, eng::Object* 玩家, float 距离) {
  if (目标) 物体相关处理::转向目标_角度(自身, 目标->position(), 30);
  if (!玩家) return;
  const eng::Vec3 p = 玩家->position();
  const eng::Vec2 方向 = (p.xy() - 自身.position2()).normalized();
  const float e1 = eng::rng().range(-0.2f, 0.2f), e2 = eng::rng().range(-0.2f, 0.2f);
  const eng::Vec2 点 = p.xy() - 方向 * 距离 - eng::Vec2{e1, e2};
  物体相关处理::移动_插值(自身, eng::Vec3{点, 0}, 0.1f);
}

}  // namespace boss工具
