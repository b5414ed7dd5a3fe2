/*
 * Places the orthographic camera each late frame from a smoothed look target, a smoothed size and
 * a shake offset. The look target chases the player, the aim point or, in management mode, the
 * selected unit, while the rig object follows the player on its own. Shake requests reach the live
 * rig through the static 脚本 and are dropped when there is none.
 */
#include "game/player/摄像机.h"

#include "engine/core/ui_screen.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/core/游戏设置.h"
#include "game/player/玩家状态.h"

void 摄像机::on_create() {
  if (!脚本) 脚本 = eng::Ref<摄像机>(this);
  if (!摄像机抖动层)
    if (eng::Object* l = object().find_child("摄像机抖动层")) 摄像机抖动层 = eng::Ref<eng::Object>(l);
  if (eng::Object* l = 摄像机抖动层.get(); l && !cam)
    if (eng::Object* c = l->child(0)) cam = eng::Ref<eng::Object>(c);
}

void 摄像机::on_enable() {
  摄像机拉长插值 = 0.02f;
  // Makes the next late frame start at the player instead of gliding over from the old look
  // target.
  已定位_ = false;
}

void 摄像机::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
  // cam is shared, so it is cleared only if it hangs somewhere below this rig; the camera of
  // another rig stays set.
  for (eng::Object* o = cam.get(); o; o = o->parent())
    if (o == &object()) {
      cam.reset();
      break;
    }
}

void 摄像机::重置为初始值() {
  摄像机方向 = {};
  当前相机缩放 = 12;
  cam.reset();
  脚本.reset();
}

eng::Object* 摄像机::目标玩家() const {
  if (eng::Object* p = player.get()) return p;
  return 玩家状态::玩家物体();
}

void 摄像机::on_late_frame() {
  const float dt = eng::dt();
  const float f = 游戏设置::标准帧率;
  eng::Object* p = 目标玩家();
  eng::Object* c = cam.get();
  eng::Camera& ec = eng::camera();
  if (!已定位_) {
    // The first frame starts where the player is, at the camera's height.
    eng::Vec2 at = p ? p->position2() : object().position2();
    看向_ = {at, 摄像机高度};
    大小_ = ec.size;
    已定位_ = true;
  }

  // 1 Shake, counted down in real time so a pause ends it too.
  eng::Vec3 抖动偏移{};
  if (抖动时间 > 0) {
    抖动时间 -= eng::time().unscaled_dt;
    if (eng::time().time_scale > 0) {
      eng::Random& r = eng::rng();
      抖动偏移 = eng::Vec3{r.range(-1.0f, 1.0f), r.range(-1.0f, 1.0f), 0} * (抖动幅度 * 0.02f);
    }
  }
  if (eng::Object* l = 摄像机抖动层.get()) l->set_local_position(抖动偏移);

  // 2 Look target.
  const bool 管理 = 是否管理模式();
  if (管理) {
    eng::Object* u = 表现::端口().管理模式当前物体();
    if (!u) u = p;
    eng::Vec2 at = u ? u->position2() : 看向_.xy();
    // The factor is per frame and independent of dt, so the view still moves to the selected unit
    // when dt is zero.
    看向_ = eng::lerp(看向_, eng::Vec3{at, 摄像机高度}, 0.1f);
  } else {
    eng::Vec2 at = 摄像机方向.xy().sq_length() > 0 ? 摄像机方向.xy() : (p ? p->position2() : 看向_.xy());
    if (p) at = p->position2() + 限制看向偏移(at - p->position2(), 大小_);
    看向_ = eng::lerp(看向_, eng::Vec3{at, 摄像机高度}, eng::clamp01(摄像机拉长插值 * dt * f));
  }

  // 3 Zoom.
  当前相机缩放 = std::clamp(当前相机缩放, 5.0f, 20.0f);
  大小_ = 管理 ? eng::lerp(大小_, 2.5f, 0.2f) : eng::lerp(大小_, 当前相机缩放, dt * 0.05f * f);

  // 4 The rig follows the player.
  if (p) {
    // k is the share of the distance that remains: with 跟随速度 1 and dt 0.02, a rig 10 units away
    // ends up 0.2 from the player.
    const float k = eng::clamp01(跟随速度 * dt);
    eng::Vec3 rig = object().position();
    eng::Vec2 pp = p->position2();
    object().set_position(eng::Vec3{pp + (rig.xy() - pp) * k, 摄像机高度 + (rig.z - 摄像机高度) * k});
  }

  // The camera shows the look target, shaken by the layer's offset.
  eng::Vec3 at = 看向_ + 抖动偏移;
  // Written after the rig has moved, because moving a parent would carry the camera along.
  if (c) c->set_position(at);
  ec.position = at;
  ec.size = 大小_;
}

// With 半高 12 in a 16:9 window, 半宽 is about 21.3, so the offset is cut to ±9.6 across and ±5.4 up
// and down.
eng::Vec2 摄像机::限制看向偏移(eng::Vec2 偏移, float 半高) {
  const int w = eng::screen::width(), h = eng::screen::height();
  const float 半宽 = 半高 * (h > 0 ? float(w) / float(h) : 16.0f / 9.0f);
  return {std::clamp(偏移.x, -半宽 * k看向范围, 半宽 * k看向范围), std::clamp(偏移.y, -半高 * k看向范围, 半高 * k看向范围)};
}

void 摄像机::摄像机抖动(float 幅度, eng::Vec3 pos, float 振动时间) {
  摄像机* rig = 脚本.get();
  if (!rig) return;
  if (pos.xy().sq_length() > 0) {
    const float d = (pos.xy() - eng::camera().position.xy()).length();
    // At 15 units a strength of 2 becomes 1; from 30 units on the result is not positive and a
    // running shake is left alone.
    幅度 *= 1 - d / 30;
  }
  if (幅度 > 0) rig->抖动(幅度, 振动时间);
}

void 摄像机::抖动(float 幅度, float 时间) {
  抖动幅度 = 幅度;
  抖动时间 = 时间;
}

void 摄像机_抖动::on_first_run() {
  if (开始自动播放) 播放();
}

void 摄像机_抖动::播放() {
  摄像机::摄像机抖动(振动等级, 是否以当前为目标距离 ? object().position() : eng::Vec3{}, 振动时间);
  // The rig runs the shake, so it does not depend on this object staying alive.
  if (自动销毁) eng::destroy(&object(), 振动时间);
}
