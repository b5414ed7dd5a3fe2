/*
 * Treats the pulse as a short window: creation closes the detection volume, using the skill opens
 * it and schedules its closing, and whatever enters in between may get the buff.
 */
#include "game/combat/技能_维修站.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/combat/Buff基础.h"
#include "game/player/技能按钮.h"

void 技能_维修站::on_create() {
  if (eng::Volume* v = 检测范围.get()) v->set_enabled(false);
}

void 技能_维修站::设置按钮(技能按钮& b) { b.设置技能初始化_冷却模式(&object(), 技能图片, 冷却时间, 能量消耗); }

void 技能_维修站::使用技能() {
  eng::Volume* v = 检测范围.get();
  if (!v) return;
  v->set_enabled(true);
  if (const eng::Object* fx = 技能特效.get()) eng::instantiate(*fx, object().position(), object().angle(), &object());
  after(0.1, [this] {
    if (eng::Volume* d = 检测范围.get()) d->set_enabled(false);
  });
}

void 技能_维修站::on_trigger_enter(eng::Volume& self, eng::Volume& other) {
  if (&self != 检测范围.get()) return;
  eng::Object& o = other.object();
  // Stops at the first match, so a tag listed twice gives the buff once per entry.
  for (const std::string& t : 寻敌标签)
    if (o.tag() == t) {
      Buff基础::生成Buff(&o, buff.get(), 层数);
      return;
    }
}
