/*
 * Sailing and attacking run side by side: on_frame steers and moves the carrier every frame, while
 * a chain of routines handles the attacks. Each routine ends in 计算攻击, which draws and starts the
 * next, so only one action is current at a time.
 */
#include "game/enemies/敌人AI_Boss_航母.h"

#include "engine/core/engine.h"
#include "game/combat/子弹_空对地导弹.h"
#include "game/core/伤害参数类.h"
#include "game/core/工具.h"
#include "game/core/消息.h"
#include "game/core/物体相关处理.h"
#include "game/enemies/敌人属性.h"

const std::vector<int>& 敌人AI_Boss_航母::攻击权重() {
  static const std::vector<int> k权重{30, 20, 20};
  return k权重;
}

void 敌人AI_Boss_航母::on_first_run() {
  // No search and no removal for distance: it sails at the player wherever it is.
  连接属性();
  player = 玩家();
  // Filled in before the generator is built from these parameters.
  if (!召唤大飞机参数.参考坐标) 召唤大飞机参数.参考坐标 = object().ref();
  运行_.生成器 = std::make_shared<敌人刷新_生成>(召唤大飞机参数);
  if (!无人机控制器)
    if (eng::Object* 样式 = 无人机控制器样式.get())
      if (eng::Object* c = eng::instantiate(*样式, object().position(), object().angle(), &object())) {
        c->set_active(true);
        无人机控制器 = c->ref();
      }
  // Comes last, because the actions use the generator and the controller set up above.
  计算攻击();
}

eng::Object* 敌人AI_Boss_航母::目标玩家() {
  eng::Object* p = player.get();
  if (!p || p->destroyed_pending()) {
    p = 玩家();
    player = p;
  }
  return p;
}

void 敌人AI_Boss_航母::on_frame() {
  eng::Object& 自身 = object();
  // The turn comes before the step, so the carrier sails along its new heading; without a player
  // it keeps its course.
  if (eng::Object* p = 目标玩家()) 物体相关处理::转向目标_插值(自身, p->position(), 旋转速度);
  自身.translate(eng::Vec3{自身.up() * (移速() * 移动速度 * eng::dt()), 0});
}

void 敌人AI_Boss_航母::计算攻击() {
  switch (static_cast<行动>(工具::计算概率(攻击权重()))) {
    case 行动::召唤大飞机: start(召唤大飞机()); break;
    case 行动::导弹: start(导弹攻击()); break;
    case 行动::召唤无人机: start(召唤无人机()); break;
  }
}

eng::Routine 敌人AI_Boss_航母::召唤大飞机() {
  运行_.当前 = 行动::召唤大飞机;
  if (std::shared_ptr<敌人刷新_生成> g = 运行_.生成器)
    for (int i = 0; i < 召唤大飞机参数.波次; ++i) start(g->生成());
  co_await eng::wait(10.0);
  计算攻击();
}

void 敌人AI_Boss_航母::发射导弹(eng::Object& 发射点, const 伤害参数类& 记录) {
  eng::Object* 模板 = 导弹.get();
  if (!模板) return;
  eng::Object* m = eng::instantiate(*模板, 发射点.position(), 0);
  if (!m) return;
  m->set_active(true);
  // Its own copy: the next launch point must not rewrite what this missile carries.
  auto 副本 = std::make_shared<伤害参数类>(记录);
  副本->发射器 = 发射点.ref();
  eng::send(m, 消息::设置子弹伤害, 副本);
  // The target is handed over directly only when the template carries this missile behaviour.
  if (子弹_空对地导弹* d = m->get<子弹_空对地导弹>()) d->目标 = 记录.目标;
}

eng::Routine 敌人AI_Boss_航母::导弹攻击() {
  运行_.当前 = 行动::导弹;
  // Built once, so all three volleys keep the target found at the start. They leave at 0, 0.5 and
  // 1 s, and the next action follows at about 11 s.
  const 伤害参数类 记录(导弹伤害, 伤害参数类型::火伤害, nullptr, object().ref(), eng::Ref<eng::Object>(目标玩家()),
                        阵营::敌人);
  for (int 轮 = 0; 轮 < 3; ++轮) {
    if (轮 > 0) co_await eng::wait(0.5);
    for (const eng::Ref<eng::Object>& r : 导弹发射器)
      if (eng::Object* 点 = r.get(); 点 && !点->destroyed_pending()) 发射导弹(*点, 记录);
  }
  co_await eng::wait(10.0);
  计算攻击();
}

eng::Routine 敌人AI_Boss_航母::召唤无人机() {
  运行_.当前 = 行动::召唤无人机;
  for (int i = 0; i < 10; ++i) {
    if (i > 0) co_await eng::wait(0.5);
    // The controller is one of the allies' parts; it answers the launch order by name.
    if (eng::Object* c = 无人机控制器.get(); c && !c->destroyed_pending()) eng::send(c, 消息::生成齿轮);
  }
  co_await eng::wait(10.0);
  计算攻击();
}
