#include "game/enemies/敌人AI_飞机_02.h"

#include <limits>

#include "engine/core/engine.h"
#include "game/core/消息.h"
#include "game/core/物体相关处理.h"

namespace {
/// A timer period from a content value: one of 0 or less (or not a number) becomes 0.5 s.
double 周期(float 秒) { return 秒 > 0 ? 秒 : 0.5; }
}  // namespace

void 敌人AI_飞机_02::on_first_run() {
  初始化();
  发射器组.clear();
  if (const eng::Object* 父 = 发射器组_父物体.get())
    for (const eng::Ref<eng::Object>& 子 : 父->children()) 发射器组.push_back(子);
  every(0, 周期(刷新坐标频率), [this] { 刷新坐标(); });
  every(0, 周期(攻击频率), [this] { 攻击(); });
}

void 敌人AI_飞机_02::刷新坐标() {
  eng::Object* t = 当前目标();
  有目标坐标 = t != nullptr;
  目标坐标 = t ? t->position() : eng::Vec3{};
}

float 敌人AI_飞机_02::到目标距离() {
  eng::Object* t = 当前目标();
  return t ? eng::distance(t->position(), object().position()) : std::numeric_limits<float>::infinity();
}

void 敌人AI_飞机_02::on_frame() {
  eng::Object& 自身 = object();
  const eng::Vec3 p = 自身.position();
  距离 = 有目标坐标 ? eng::distance(目标坐标, p) : 0;
  实时距离 = 到目标距离();
  const float v = 移速();
  if (!有目标坐标 || 距离 > 攻击距离 * 0.7f) {
    // Closing in on the remembered point; with no point there is nothing to close in on.
    if (有目标坐标) {
      物体相关处理::移动_插值(自身, 目标坐标, 移动速度_插值 * 0.01f * v);
      物体相关处理::转向目标_插值(自身, 目标坐标, 0.03f);
    }
  } else {
    物体相关处理::移动_平移(自身, eng::Vec3{自身.right()}, 移动速度 * v);
  }
  if (有目标坐标) 物体相关处理::转向目标_插值(自身, 目标坐标, 转向速度_插值);
}

void 敌人AI_飞机_02::攻击() {
  实时距离 = 到目标距离();  // now: the target may have moved since the last frame
  if (!是否自由移动 || !(实时距离 <= 攻击距离)) return;
  // Gone emitters leave the list; the others fire in the same call.
  std::erase_if(发射器组, [](const eng::Ref<eng::Object>& r) {
    const eng::Object* o = r.get();
    return !o || o->destroyed_pending();
  });
  // A snapshot: a receiver may change the list (destroying itself or a sibling).
  const std::vector<eng::Ref<eng::Object>> 本次 = 发射器组;
  for (const eng::Ref<eng::Object>& r : 本次)
    if (eng::Object* o = r.get(); o && !o->destroyed_pending()) eng::send(o, 消息::攻击);
}
