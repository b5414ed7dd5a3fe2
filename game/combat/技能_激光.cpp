/*
 * Switches a beam on and off with alternate uses of the skill. The beam object is created as a
 * child at the first use that finds a template, then kept and only shown or hidden. While it is
 * on, its two lines are redrawn every frame to follow the turret.
 */
#include "game/combat/技能_激光.h"

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/line_renderer.h"
#include "engine/core/physics.h"
#include "game/player/技能按钮.h"

void 技能_激光::设置按钮(技能按钮& b) {
  b.设置技能初始化_持续模式模式(&object(), 技能图片, 冷却时间, 能量消耗, 持续消耗);
}

void 技能_激光::使用技能() {
  开启 = !开启;
  if (开启) {
    if (!光束_)
      if (const eng::Object* t = 技能效果_案例.get()) {
        光束_ = eng::Ref<eng::Object>(eng::instantiate(*t, object().position(), object().angle(), &object()));
        if (eng::Object* b = 光束_.get()) {
          auto 线 = [b](const char* 名) -> eng::LineRenderer* {
            eng::Object* c = b->find_child(名);
            // A missing child or renderer gives null, which 画线 skips.
            return c ? c->get<eng::LineRenderer>() : nullptr;
          };
          线1_ = 线("渲染线");
          线2_ = 线("渲染线2");
        }
      }
    if (eng::Object* b = 光束_.get()) {
      if (eng::Volume* v = b->get<eng::Volume>()) v->set_enabled(true);
      b->set_active(true);
      if (eng::Animator* a = b->get<eng::Animator>()) a->set_bool("激活", true);
    }
    画线();
  } else if (eng::Object* b = 光束_.get()) {
    if (eng::Animator* a = b->get<eng::Animator>()) a->set_bool("激活", false);
    b->set_active(false);
  }
}

void 技能_激光::画线() {
  const eng::Vec2 p{object().position().x, object().position().y};
  const eng::Vec2 up = object().up();
  for (eng::LineRenderer* l : {线1_.get(), 线2_.get()})
    if (l) l->set_line(p + up * 0.2f, p + up * 14.0f);
}

void 技能_激光::on_frame() {
  if (开启) 画线();
}
