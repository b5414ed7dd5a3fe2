#include "game/allies/护盾基础.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/engine.h"
#include "game/core/伤害计算.h"
#include "game/combat/可交互物体标签.h"
#include "game/core/游戏设置.h"

namespace {
/// Share of the full size an almost empty shield keeps.
constexpr float k最小比例 = 0.3f;
/// Share of the way to the target scale covered per frame at the reference frame rate.
constexpr float k缩放插值 = 0.01f;
}  // namespace

护盾基础::护盾基础(const 护盾基础& o)
    : eng::Comp<护盾基础>(o),
      护盾(o.护盾),
      阵营(o.阵营),
      结构(o.结构),
      最大护盾(o.最大护盾),
      护盾回复(o.护盾回复),
      尺寸最小(o.尺寸最小),
      默认大小(o.默认大小),
      coll(o.coll) {}

void 护盾基础::on_first_run() {
  eng::Object& self = object();
  默认大小 = self.local_scale();
  self.set_local_scale({0, 0, 0});
  if (!coll)
    if (eng::Volume* v = self.get<eng::Volume>()) coll = eng::Ref<eng::Volume>(v);
  switch (阵营) {
    case ::阵营::敌人: self.set_tag(标签名(可交互物体标签::敌人护盾)); break;
    case ::阵营::Player: self.set_tag(标签名(可交互物体标签::友方护盾)); break;
    case ::阵营::友方: break;
  }
  every(0, 1, [this] { 回复(); });
}

void 护盾基础::回复() {
  const int64_t v = static_cast<int64_t>(当前护盾) + 护盾回复;
  当前护盾 = static_cast<int>(std::clamp<int64_t>(v, 0, std::max(0, 最大护盾)));
}

eng::Vec3 护盾基础::目标大小() const {
  if (最大护盾 <= 0) return 默认大小 * k最小比例;
  const float 比例 = static_cast<float>(当前护盾) / static_cast<float>(最大护盾);
  return 默认大小 * (比例 * (1 - k最小比例) + k最小比例);
}

void 护盾基础::on_frame() {
  if (当前护盾 <= 0) {
    设置显示(false);
    return;
  }
  eng::Object& self = object();
  const float k = eng::clamp01(k缩放插值 * eng::dt() * 游戏设置::标准帧率);
  self.set_local_scale(eng::lerp(self.local_scale(), 目标大小(), k));
  设置显示(true);
}

void 护盾基础::设置显示(bool on) {
  if (eng::Object* s = 护盾.get(); s && s != &object() && s->active_self() != on) s->set_active(on);
  if (eng::Volume* v = coll.get(); v && v->enabled() != on) v->set_enabled(on);
}

void 护盾基础::生命变化(std::shared_ptr<伤害参数类> 伤害参数) {
  if (!伤害参数) return;
  const int32_t a = 伤害计算::计算(伤害参数->伤害, 结构, 伤害参数->类型);
  // A healing hit (lightning on a machine-built shield) refills, but never past capacity.
  const int64_t v = static_cast<int64_t>(当前护盾) - a;
  当前护盾 = static_cast<int>(std::clamp<int64_t>(v, 0, std::max(当前护盾, std::max(0, 最大护盾))));
}
