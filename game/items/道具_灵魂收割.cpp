#include "game/items/道具_灵魂收割.h"

#include <string>

#include "game/core/触发事件.h"
#include "game/player/玩家状态.h"

void 道具_灵魂收割::on_first_run() {
  eng::Object* p = 玩家状态::玩家物体();
  auto 记录 = std::make_shared<伤害参数类>(伤害, 伤害参数类型::物理伤害, object().ref(),
                                          p ? p->ref() : eng::Ref<eng::Object>(), eng::Ref<eng::Object>(),
                                          阵营::Player);
  // One soul per shot, 0.1 s apart; the long pause never comes, as the barrage is fired by hand.
  攻击 = std::make_shared<攻击方式_连射>(释放目标, 0.1f, 1, 100.0f, 启用, 攻击速度, 记录);
  攻击->宿主 = eng::Ref<eng::Component>(this);
  if (触发事件::脚本.get()) {
    触发事件::订阅<事件_敌人死亡类>(this);
    触发事件::订阅<事件_受伤类>(this);
    已订阅_ = true;
  }
}

void 道具_灵魂收割::on_destroy() {
  被动道具::on_destroy();
  if (已订阅_) {
    触发事件::退订<事件_敌人死亡类>(this);
    触发事件::退订<事件_受伤类>(this);
  }
  已订阅_ = false;
}

void 道具_灵魂收割::事件(事件_敌人死亡类&) {
  总积分 += 1;
  if (积分 < 最大存储) 积分 += 1;
}

void 道具_灵魂收割::事件(事件_受伤类&) {
  if (积分 <= 0 || !攻击 || !攻击->伤害参数) return;
  攻击->弹幕数 = 积分;
  // The souls leave from the player, who took the hit.
  if (eng::Object* p = 玩家状态::玩家物体()) 攻击->伤害参数->发射器 = p->ref();
  攻击->运行(攻击->连射弹幕_定点发射());
  积分 = 0;
}

void 道具_灵魂收割::刷新描述() {
  描述 = " ·击杀敌人积攒灵魂 \n ·当受到攻击时释放积攒的灵魂\n ·当前灵魂:<color=#FF0000> " + std::to_string(积分) +
         "</color> (最大 10+道具数量)\n ·总击杀:" + std::to_string(总积分);
}
