/*
 * Tags a projectile by the camp in its damage record, then sends a scaled copy on to the linked
 * object, if there is one.
 */
#include "game/combat/子弹伤害参数传递.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/engine.h"
#include "game/core/消息.h"

namespace {

/// Truncation toward zero that saturates to the int32 range (NaN gives 0).
int32_t 饱和取整(float v) {
  if (std::isnan(v)) return 0;
  // The float 2147483647.0f is really 2147483648, so only values that fit reach the cast.
  if (v >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace

void 子弹伤害参数传递::设置子弹伤害(std::shared_ptr<伤害参数类> 参数) {
  伤害参数 = std::move(参数);
  if (!伤害参数) return;
  switch (伤害参数->阵营) {
    case 阵营::Player: object().set_tag("友方子弹"); break;
    case 阵营::敌人: object().set_tag("敌人子弹"); break;
    case 阵营::友方: break;
  }
  auto 副本 = std::make_shared<伤害参数类>(*伤害参数);
  // With 伤害倍数 1.5, 伤害 25 and 伤害增加 3 the copy carries trunc(40.5) = 40.
  副本->伤害 = 饱和取整(伤害倍数 * static_cast<float>(伤害参数->伤害) + static_cast<float>(伤害增加));
  if (eng::Object* t = 传递目标.get()) eng::send(t, 消息::设置子弹伤害, 副本);
}
