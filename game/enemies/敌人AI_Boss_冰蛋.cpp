/*
 * Runs a small state machine: 选择 draws an action that starts in the same frame and lasts until it
 * sets 执行 back to 选择. The time t restarts with each draw; it ends 保持距离 and also gates the healing,
 * which runs on its own 0.1 s timer and goes out as a message.
 */
#include "game/enemies/敌人AI_Boss_冰蛋.h"

#include "engine/core/engine.h"
#include "game/core/消息.h"
#include "game/core/物体相关处理.h"
#include "game/core/游戏设置.h"
#include "game/enemies/敌人AI_Boss_工具.h"
#include "game/enemies/敌人属性.h"
#include "game/player/玩家状态.h"

void 敌人AI_Boss_冰蛋::on_first_run() {
  初始化();
  player = 玩家();
  // Starting health counts as the maximum. Without attributes it stays 0, which gives a charge
  // factor of 1 and no healing.
  if (const 敌人属性* a = 属性.get()) {
    最大生命 = a->生命;
    基础移速 = a->移速;
  }
  every(0.1, 0.1, [this] { 回复(); });
}

float 敌人AI_Boss_冰蛋::冲撞倍率(int 生命, int 最大生命_) {
  if (最大生命_ <= 0) return 1;
  // At 50 of 200 health: 1 + 0.3 × 0.75 = 1.225.
  return 1 + 0.3f * (1 - static_cast<float>(生命) / static_cast<float>(最大生命_));
}

int 敌人AI_Boss_冰蛋::每次回复(int 最大生命_) { return eng::to_int(static_cast<float>(最大生命_) * 0.001f); }

void 敌人AI_Boss_冰蛋::on_frame() {
  if (执行 == 选择) {
    执行 = eng::rng().range(0, 10) < 2 ? 保持距离 : 冲撞;
    t = 0;
  }
  t += eng::dt();
  eng::Object* 目标 = 当前目标();
  if (执行 == 冲撞) 执行冲撞(目标);
  else if (执行 == 保持距离) 执行保持距离(目标);
}

void 敌人AI_Boss_冰蛋::执行冲撞(eng::Object* 目标) {
  if (!目标) return;
  eng::Object& 自身 = object();
  const 敌人属性* a = 属性.get();
  const float s = a ? 冲撞倍率(a->生命, 最大生命) : 1;
  const float 步 = s * eng::dt() * 移速() * 0.98f * 游戏设置::标准帧率;
  if (eng::distance(自身.position2(), 目标->position2()) < 冲刺半径) {
    // Marks that the radius was reached. The approach also runs outside the radius, so without
    // this mark the charge would end on its first frame.
    冲刺中 = true;
    // Zeroed so that the next approach starts with a slow turn again.
    当前转向速度 = 0;
    自身.translate(eng::Vec3{自身.up() * (步 * 0.4f), 0});
    return;
  }
  物体相关处理::转向目标_角度(自身, 目标->position(), 当前转向速度);
  当前转向速度 += 转向加速度 * eng::dt();
  自身.translate(eng::Vec3{自身.up() * (步 * 0.2f), 0});
  // Out past the target again: the charge is over.
  if (冲刺中) {
    冲刺中 = false;
    执行 = 选择;
  }
}

void 敌人AI_Boss_冰蛋::执行保持距离(eng::Object* 目标) {
  if (t > 10) {
    执行 = 选择;
    return;
  }
  eng::Object* p = player.get();
  if (!p || p->destroyed_pending()) p = 玩家();
  boss工具::保持距离(object(), 目标, p, 保持距离_距离);
}

void 敌人AI_Boss_冰蛋::回复() {
  // Healing fits between 5 s and 10 s of the action. A maximum of 5000 gives 5 points a tick,
  // about 250 in a full stay.
  if (执行 != 保持距离 || t <= 5) return;
  const int 量 = 每次回复(最大生命);
  if (量 > 0) eng::send(&object(), 消息::生命回复, 量);
}

void 敌人AI_Boss_冰蛋::on_trigger_enter(eng::Volume&, eng::Volume& other) {
  // The vehicle's volume may sit on a part of it.
  for (eng::Object* o = &other.object(); o; o = o->parent())
    if (o == 玩家状态::Player.get() || o->has_tag("Player")) {
      玩家状态::护盾 = 0;
      return;
    }
}
