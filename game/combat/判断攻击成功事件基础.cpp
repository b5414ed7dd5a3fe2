/*
 * Resolves the valid-hit event once, preferring the flight component's own; when neither source
 * exists, nothing is subscribed.
 */
#include "game/combat/判断攻击成功事件基础.h"

#include "engine/core/engine.h"
#include "game/combat/子弹飞行基础.h"
#include "game/core/消息.h"

void 判断攻击成功事件基础::on_first_run() {
  if (auto* 飞行 = object().get<子弹飞行基础>()) {
    订阅(飞行->攻击判定成功事件, *飞行);
    return;
  }
  攻击判定成功事件请求 请求;
  eng::send(&object(), 消息::取攻击判定成功事件, 请求);
  if (请求.列表 && 请求.来源) 订阅(*请求.列表, *请求.来源);
}
