/*
 * Moves one link of the chain each frame: it matches its collider to the player's, steps along its
 * own up direction when too far behind, then turns to the link ahead. The first enable finds the
 * colliders and starts the tag delay and the life bonus timer.
 */
#include "game/combat/机型_虫王身体移动.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/物体相关处理.h"
#include "game/core/游戏设置.h"
#include "game/player/属性加成类.h"
#include "game/player/操作.h"
#include "game/player/玩家状态.h"

void 机型_虫王身体移动::on_enable() {
  if (已启动_) return;
  已启动_ = true;
  if (!自身碰撞器) 自身碰撞器 = eng::Ref<eng::Volume>(object().get<eng::Volume>());
  if (eng::Object* p = 玩家状态::玩家物体(); p && !玩家碰撞器) 玩家碰撞器 = eng::Ref<eng::Volume>(p->get<eng::Volume>());
  after(1, [this] { object().set_tag("Player"); });
  every(0, 游戏设置::属性刷新频率, [] {
    if (属性加成类* r = 玩家状态::玩家属性加成.get()) {
      r->生命_加成_百分百 += 1;
      r->生命_加成_固定 += 100;
    }
  });
}

float 机型_虫王身体移动::速度系数(float d) const {
  const float 基准 = 0.9f * 保持距离;
  if (基准 <= 0 || d == 基准) return 1;
  // With the default distance of 1.2 the base is 1.08, so a link 2.16 behind moves at twice the
  // throttle speed and catches up.
  return d / 基准;
}

void 机型_虫王身体移动::跟随(float dt) {
  if (eng::Volume* mine = 自身碰撞器.get()) {
    const eng::Volume* p = 玩家碰撞器.get();
    mine->set_enabled(p && p->active_and_enabled());
  }
  eng::Object* a = 上级.get();
  if (!a) return;
  eng::Object& o = object();
  const eng::Vec3 d3 = a->position() - o.position();
  const float d = eng::Vec2{d3.x, d3.y}.length();
  if (d > 保持距离) {
    const eng::Vec2 up = o.up();
    const float s = 速度系数(d) * 操作::当前速度 * dt;
    o.set_position(o.position() + eng::Vec3{up.x * s, up.y * s, 0});
  }
  // Turning comes after the step, so this facing sets the direction of the next frame's move.
  物体相关处理::立刻转向(o, a->position());
}

void 机型_虫王身体移动::on_frame() { 跟随(eng::dt()); }
