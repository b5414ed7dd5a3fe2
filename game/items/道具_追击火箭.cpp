/*
 * Fires a volley on an enemy's death, then ignores deaths until the cooldown has run down. The
 * first run builds a template record and subscribes; each rocket later gets its own copy of that
 * record with the damage for the current quantity.
 */
#include "game/items/道具_追击火箭.h"

#include <string>

#include "engine/core/engine.h"
#include "game/core/消息.h"
#include "game/core/触发事件.h"
#include "game/player/玩家状态.h"

void 道具_追击火箭::on_first_run() {
  eng::Object* p = 玩家状态::玩家物体();
  伤害参数 = std::make_shared<伤害参数类>(伤害, 类型, object().ref(), p ? p->ref() : eng::Ref<eng::Object>(),
                                         eng::Ref<eng::Object>(), 阵营::Player);
  // The flag records that the subscription was really made, so on_destroy cancels just what was
  // set up here.
  if (触发事件::脚本.get()) {
    触发事件::订阅<事件_敌人死亡类>(this);
    已订阅_ = true;
  }
}

void 道具_追击火箭::on_destroy() {
  被动道具::on_destroy();
  if (已订阅_) 触发事件::退订<事件_敌人死亡类>(this);
  已订阅_ = false;
}

void 道具_追击火箭::on_frame() { 冷却时间 -= eng::dt(); }

int 道具_追击火箭::单发伤害() const {
  // Quantity counts twice over a volley: 3 units give int(10 × 3 × 1.1) = 33 per rocket, and three
  // rockets carry 99 together.
  return eng::to_int(static_cast<float>(伤害) * static_cast<float>(道具数量) * 1.1f);
}

void 道具_追击火箭::事件(事件_敌人死亡类&) {
  if (冷却时间 > 0 || !伤害参数) return;
  冷却时间 = k冷却;
  const eng::Object* 模板 = 子弹_火箭.get();
  eng::Object* p = 玩家状态::玩家物体();
  if (!模板 || !p) return;
  for (int i = 0; i < 道具数量; ++i) {
    auto 记录 = std::make_shared<伤害参数类>(*伤害参数);
    记录->伤害 = 单发伤害();
    eng::Object* 火箭 = eng::instantiate(*模板, p->position(), 0, nullptr);
    if (火箭) eng::send(火箭, 消息::设置子弹伤害, 记录);
  }
}

void 道具_追击火箭::刷新描述() {
  描述 = "  击杀敌人后发射 <color=#FF0000>" + std::to_string(道具数量) +
         "枚</color>(1 * 数量) 火箭,冷却10秒,伤害随着数量递增  \n ";
}
