/*
 * Links a chip to its parent's slot and reports its parameters there on a timer.
 */
#include "game/combat/炮台升级芯片_基础.h"

#include "game/combat/攻击方式接口.h"
#include "game/core/游戏设置.h"

void 炮台升级芯片_基础::初始化() {
  槽 = {};
  eng::Component* c = nullptr;
  if (查找接口<芯片注册接口>(object().parent(), &c)) 槽 = eng::Ref<eng::Component>(c);
  // A repeated set-up looks the slot up again but keeps the running timer.
  if (!槽 || 计时_ != 0) return;
  计时_ = every(0, 游戏设置::属性刷新频率, [this] { 注册(); });
}

void 炮台升级芯片_基础::注册() {
  eng::Component* c = 槽.get();
  if (!c || c->destroyed_pending()) return;
  if (auto* s = dynamic_cast<芯片注册接口*>(c)) s->芯片注册(object(), 参数);
}
