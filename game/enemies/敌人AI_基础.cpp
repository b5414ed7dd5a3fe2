/*
 * Keeps 目标 usable between searches: the timer overwrites it, and 当前目标() falls back to the player
 * once the object is gone or about to be destroyed. Callers still have to check for null. 初始化()
 * links the attributes and builds the finder before it registers the search timer that uses it.
 */
#include "game/enemies/敌人AI_基础.h"

#include "engine/core/engine.h"
#include "game/core/游戏设置.h"
#include "game/enemies/敌人属性.h"
#include "game/player/玩家状态.h"

eng::Object* 敌人AI_基础::玩家() {
  eng::Object* p = 玩家状态::Player.get();
  return p && !p->destroyed_pending() ? p : nullptr;
}

void 敌人AI_基础::连接属性() {
  敌人属性* a = object().get<敌人属性>();
  属性 = a;
  if (a && !a->已进入游戏()) a->进入游戏();
  目标 = 玩家();
}

void 敌人AI_基础::建立寻敌() {
  寻敌 = std::make_shared<::自动寻敌>(寻敌半径, 标签, eng::Ref<eng::Object>(&object()));
}

void 敌人AI_基础::开始自动销毁() { every(5, 3, [this] { 自动销毁(); }); }

void 敌人AI_基础::初始化() {
  连接属性();
  建立寻敌();
  开始自动销毁();
  every(0, 寻敌频率 > 0 ? 寻敌频率 : 0.5, [this] { 自动寻敌(); });
}

void 敌人AI_基础::自动寻敌() {
  eng::Object* t = 寻敌 ? 寻敌->寻找目标() : nullptr;
  目标 = t ? t : 玩家();
}

void 敌人AI_基础::自动销毁() {
  if (过远自动销毁 <= 0) return;
  eng::Object* p = 玩家();
  if (!p) return;
  // In 防御模式 the default limit of 50 becomes 1049.
  float 额外 = 游戏设置::游戏模式 == 游戏模式::防御模式 ? 999.0f : 0.0f;
  if (eng::distance(p->position(), object().position()) > 过远自动销毁 + 额外) eng::destroy(&object());
}

eng::Object* 敌人AI_基础::当前目标() {
  eng::Object* t = 目标.get();
  if (!t || t->destroyed_pending()) {
    t = 玩家();
    目标 = t;
  }
  return t;
}

float 敌人AI_基础::移速() const {
  const 敌人属性* a = 属性.get();
  return a ? a->移速 : 1.0f;
}
