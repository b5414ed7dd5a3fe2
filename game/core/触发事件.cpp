/*
 * The first bus created is the live one; 初始化 empties its lists, so subscribers must subscribe
 * again afterwards.
 */
#include "game/core/触发事件.h"

void 触发事件::on_create() {
  if (!脚本) 脚本 = eng::Ref<触发事件>(this);
}

void 触发事件::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

void 触发事件::初始化() {
  触发事件* bus = 脚本.get();
  if (!bus) {
    eng::log_warning("触发事件: 没有事件总线, 初始化被忽略");
    return;
  }
  bus->攻击.clear();
  bus->拾取道具.clear();
  bus->敌人死亡.clear();
  bus->发起攻击.clear();
  bus->攻击判定成功.clear();
  bus->受伤.clear();
  bus->破盾.clear();
  bus->buff_火种.clear();
  bus->生命回复.clear();
}
