#include "game/combat/炮台_电塔.h"

#include <cmath>

#include "engine/core/engine.h"

炮台_电塔::炮台_电塔(const 炮台_电塔& o)
    : eng::Comp<炮台_电塔, 炮台基础>(o),
      寻敌标签组(o.寻敌标签组),
      攻击半径(o.攻击半径),
      攻击间隔(o.攻击间隔),
      弹幕数(o.弹幕数),
      射击间隔(o.射击间隔) {}

void 炮台_电塔::初始化() {
  if (例程_) stop(例程_);
  连射 = std::make_shared<攻击方式_连射>(子弹, 射击间隔, 弹幕数, 攻击间隔, 启用, 攻击速度, 获取伤害参数类());
  连射->宿主 = eng::Ref<eng::Component>(this);
  寻敌 = std::make_shared<自动寻敌>(攻击半径, 寻敌标签组, object().ref());
  例程_ = start(攻击循环());
}

eng::Routine 炮台_电塔::攻击循环() {
  for (;;) {
    // The next attack is due 攻击间隔 / 攻击速度 from this one; a speed that cannot divide
    // keeps the undivided interval, and a pause of 0 or less becomes 0.5 s.
    double 等待 = 攻击间隔;
    if (std::isfinite(攻击速度) && 攻击速度 > 0) 等待 = 攻击间隔 / 攻击速度;
    if (!(等待 > 0)) 等待 = 0.5;
    攻击();
    co_await eng::wait(等待);
  }
}

void 炮台_电塔::攻击() {
  if (!启用 || !寻敌 || !连射) return;
  eng::Object* t = 寻敌->寻找目标();
  目标 = t;
  自动寻敌::旋转到目标(object(), t);
  if (连射->伤害参数) 连射->伤害参数->目标 = t;
  if (t) 连射->攻击();
}
