/*
 * Runs the boss as a chain of routines: each action ends by calling 计算攻击, which draws and starts
 * the next one, so a routine that returned without that call would leave the egg idle. The actions
 * share the player reference, looked up again when it is lost, and the body, whose velocity
 * carries hops and recoil. Jumps and the creep set the position directly instead.
 */
#include "game/enemies/敌人AI_Boss_紫蛋.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/core/工具.h"
#include "game/core/物体相关处理.h"
#include "game/core/游戏设置.h"
#include "game/enemies/敌人属性.h"

// The drawn index is cast straight to 行动, so the order here must match the enum's values.
const std::vector<int>& 敌人AI_Boss_紫蛋::攻击权重() {
  static const std::vector<int> k权重{30, 20, 20, 20};
  return k权重;
}

void 敌人AI_Boss_紫蛋::on_first_run() {
  // No search and no removal for distance: the egg hunts the player wherever it is.
  连接属性();
  player = 玩家();
  rig = object().get<eng::Body>();
  if (!图片) 图片 = object().get<eng::SpriteRenderer>();
  // Started last, since a hop adds its speed through rig and has no effect without it.
  start(移动());
}

eng::Object* 敌人AI_Boss_紫蛋::目标玩家() {
  eng::Object* p = player.get();
  // A player already marked for destruction counts as gone, so a new one is looked up in the same
  // call.
  if (!p || p->destroyed_pending()) {
    p = 玩家();
    player = p;
  }
  return p;
}

eng::Vec3 敌人AI_Boss_紫蛋::玩家位置() {
  eng::Object* p = 目标玩家();
  return p ? p->position() : object().position();
}

void 敌人AI_Boss_紫蛋::加速度(eng::Vec2 v) {
  if (eng::Body* r = rig.get()) r->add_velocity(v);
}

void 敌人AI_Boss_紫蛋::设置速度(eng::Vec2 v) {
  if (eng::Body* r = rig.get()) r->velocity = v;
}

void 敌人AI_Boss_紫蛋::计算攻击() {
  switch (static_cast<行动>(工具::计算概率(攻击权重()))) {
    case 行动::移动: start(移动()); break;
    case 行动::火力倾泻: start(攻击_火力倾泻()); break;
    case 行动::聚焦射击: start(攻击方式_聚焦射击()); break;
    // The upper bound is exclusive: 1 to 3 dashes.
    case 行动::分身冲击: start(攻击方式_分身冲击(eng::rng().range(1, 4))); break;
  }
}

eng::Routine 敌人AI_Boss_紫蛋::移动() {
  运行_.当前 = 行动::移动;
  eng::Object& 自身 = object();
  const int n = eng::rng().range(2, 10);
  for (int i = 0; i < n; ++i) {
    if (是否移动) {
      const float r = eng::rng().range(-1.0f, 1.0f);
      const float a = static_cast<float>(eng::rng().range(0, 2));
      const float d = eng::rng().range(移动目标与玩家的距离.x, 移动目标与玩家的距离.y);
      物体相关处理::立刻转向(自身, 玩家位置() + eng::Vec3{r * d, (1 - std::fabs(r) - a) * d, 0});
      加速度(自身.up() * eng::rng().range(弹跳力度.x, 弹跳力度.y));
      co_await eng::wait(eng::rng().range(弹跳频率, 弹跳频率 * 1.3f));
    } else {
      // With hops off, a pass still uses up its turn, so the routine ends after at most 9 × 0.2 =
      // 1.8 s and another action gets its chance.
      co_await eng::wait(0.2);
    }
  }
  计算攻击();
}

// The returned direction points away from the player, so callers face the player by looking at
// their own position minus it. With the player at (0, 0), direction (0.6, 0.8) and distance 10,
// the egg lands on (6, 8) and looks toward (5.4, 7.2).
eng::Vec2 敌人AI_Boss_紫蛋::跳到玩家周围() {
  const float dist = eng::rng().range(10.0f, 15.0f);
  const float x = eng::rng().range(-1.0f, 1.0f), y = eng::rng().range(-1.0f, 1.0f);
  const eng::Vec2 dir = eng::Vec2{x, y}.normalized();
  object().set_position(玩家位置() + eng::Vec3{dir * dist, 0});
  return dir;
}

eng::Routine 敌人AI_Boss_紫蛋::攻击_火力倾泻() {
  运行_.当前 = 行动::火力倾泻;
  eng::Object& 自身 = object();
  设置速度({});
  const int m = eng::rng().range(5, 8);
  for (int i = 0; i < m; ++i) {
    const eng::Vec2 dir = 跳到玩家周围();
    const int k = eng::rng().range(5, 10);
    for (int j = 0; j < k; ++j) {
      // The direction stays that of the last jump, so a player who moves during the volleys is not
      // followed until the next point.
      物体相关处理::立刻转向(自身, 自身.position() - eng::Vec3{dir, 0});
      加速度(dir * 0.5f);  // the recoil pushes it away from the player
      for (const eng::Ref<攻击方式_连射>& g : 机枪炮台)
        if (攻击方式_连射* p = g.get()) p->攻击();
      co_await eng::wait(0.2);
    }
  }
  for (const eng::Ref<攻击方式_连射>& g : 大炮)
    if (攻击方式_连射* p = g.get()) p->攻击();
  co_await eng::wait(1.0);
  计算攻击();
}

eng::Routine 敌人AI_Boss_紫蛋::攻击方式_聚焦射击() {
  运行_.当前 = 行动::聚焦射击;
  eng::Object& 自身 = object();
  for (const eng::Ref<攻击方式_连射>& g : 火机枪)
    if (攻击方式_连射* p = g.get()) p->持续 = true;
  float T = eng::rng().range(5.0f, 15.0f);
  while (T > 0) {
    const float dt = eng::dt();
    T -= dt;
    const eng::Vec3 p = 玩家位置();
    物体相关处理::转向目标_插值(自身, p, 0.02f);
    自身.translate(eng::Vec3{自身.up() * (移速() * 30 * dt), 0});
    // The body turns only gradually, while the guns are pointed straight at the player each frame.
    for (const eng::Ref<攻击方式_连射>& g : 火机枪)
      if (攻击方式_连射* f = g.get()) 物体相关处理::立刻转向(f->object(), p);
    co_await eng::next_frame();
  }
  // The flag stays set until cleared here, so each way out of the loop has to pass this point.
  for (const eng::Ref<攻击方式_连射>& g : 火机枪)
    if (攻击方式_连射* p = g.get()) p->持续 = false;
  co_await eng::wait(1.0);
  计算攻击();
}

// A clone takes the egg's angle at this moment, so the egg must be turned toward the player before
// the call.
void 敌人AI_Boss_紫蛋::生成分身(eng::Vec3 位置) {
  eng::Object* 模板 = 分身.get();
  if (!模板) return;
  eng::Object& 自身 = object();
  eng::Object* c = eng::instantiate(*模板, 位置, 自身.angle());
  if (!c) return;
  c->set_local_scale(自身.local_scale() * 0.65f);
  c->set_active(true);
}

eng::Routine 敌人AI_Boss_紫蛋::攻击方式_分身冲击(int 次数) {
  运行_.当前 = 行动::分身冲击;
  eng::Object& 自身 = object();
  for (int c = 0; c < 次数; ++c) {
    const eng::Vec2 dir = 跳到玩家周围();
    物体相关处理::立刻转向(自身, 自身.position() - eng::Vec3{dir, 0});
    // Read once after the turn, so the line keeps its direction for the 1 s its five pairs take,
    // while each pair is centred on the egg's position at that time.
    const eng::Vec3 右{自身.right(), 0};
    生成分身(自身.position() + 右 * 1.0f);
    // A line across the player's path, from 8 to 24 either side.
    for (int j = 2; j <= 6; ++j) {
      const float d = 4.0f * static_cast<float>(j);
      生成分身(自身.position() + 右 * d);
      生成分身(自身.position() - 右 * d);
      co_await eng::wait(0.2);
    }
  }
  co_await eng::wait(1.0);
  计算攻击();
}
