/*
 * Moves one segment per physics step, as a head that steers at the target or as a body that trails
 * the segment ahead. The role can change from body to head in mid-step, and nothing here turns a
 * head back. On a death, the segments look at their siblings under the shared parent to find out
 * whether the whole creature has ended.
 */
#include "game/enemies/敌人AI_吞噬者.h"

#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/core/物体相关处理.h"
#include "game/enemies/敌人属性.h"

namespace {
/// A segment that no longer counts: gone, being destroyed, or past its end sequence.
bool 已结束(const eng::Object& o) {
  if (o.destroyed_pending()) return true;
  const 敌人属性* a = o.get<敌人属性>();
  return a && a->已结束();
}
}  // namespace

void 敌人AI_吞噬者::on_first_run() {
  初始化();
  // Needs the attribute link, so it runs after 初始化.
  if (部位 == 部位类型::头部) 成为头部();
}

void 敌人AI_吞噬者::成为头部() {
  部位 = 部位类型::头部;
  if (敌人属性* a = 属性.get()) a->开启图标(生物图标, 图标显示类型::Boss图标);
  if (eng::Object* s = object().find_child("sprite"))
    if (eng::SpriteRenderer* r = s->get<eng::SpriteRenderer>()) {
      if (!头.empty()) r->set_image(头);
      if (头颜色.a > 0) r->color = 头颜色;
    }
}

eng::Object* 敌人AI_吞噬者::存活上级() const {
  eng::Object* o = 上级.get();
  return o && !已结束(*o) ? o : nullptr;
}

void 敌人AI_吞噬者::on_physics_step() {
  eng::Object* t = 当前目标();
  if (部位 == 部位类型::身体) {
    if (eng::Object* 前 = 存活上级()) {
      身体移动(*前);
      return;
    }
    // The new head moves as one in this same step, without a pause.
    成为头部();
  }
  头部移动(t);
}

void 敌人AI_吞噬者::头部移动(eng::Object* t) {
  eng::Object& 自身 = object();
  const float 步长 = 移速() * 0.2f * 0.98f * eng::dt() * 游戏设置::标准帧率;
  自身.translate(eng::Vec3{自身.up() * 步长});
  if (!t) return;
  if (eng::distance(自身.position2(), t->position2()) > 冲刺半径) {
    物体相关处理::转向目标_角度(自身, t->position(), 当前转向速度);
    // Grows after use: from 0, three seconds of pursuit at the default 加速度 give 30. Coming near
    // resets it, so the next pursuit starts slowly again.
    当前转向速度 += 加速度 * eng::dt();
  } else {
    物体相关处理::转向目标_角度(自身, t->position(), 10);
    当前转向速度 = 0;
  }
}

void 敌人AI_吞噬者::身体移动(eng::Object& 前) {
  eng::Object& 自身 = object();
  const eng::Vec3 前位置 = 前.position();
  const float d = eng::distance(自身.position2(), 前位置.xy());
  // Close enough: the segment neither moves nor turns.
  if (d <= 保持距离) return;
  const float a = 物体相关处理::数值取值倍率(0, 保持距离 * 0.9f, d, true);
  // Steps along the old heading first; the turn below sets the course for the next step.
  自身.translate(eng::Vec3{自身.up() * (a * 移速() * 0.2f * eng::dt() * 游戏设置::标准帧率)});
  物体相关处理::立刻转向(自身, 前位置);
}

void 敌人AI_吞噬者::敌人死亡() {
  eng::Object* 父 = object().parent();
  if (!父) return;
  // Only segments that have not ended count: two dying in one frame still end the devourer.
  for (const eng::Ref<eng::Object>& r : 父->children()) {
    const eng::Object* c = r.get();
    // Children without this behaviour are not segments and do not hold up the end.
    if (!c || c == &object() || !c->get<敌人AI_吞噬者>()) continue;
    if (!已结束(*c)) return;
  }
  父->set_position(object().position());
  eng::send(父, 消息::敌人死亡);
}
