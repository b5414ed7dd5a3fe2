/*
 * Changes one flag on the player's vehicle when the effect starts and restores it when the item
 * goes. The remembered reference shows which flag was changed; with no player or no matching
 * component, nothing is remembered or restored.
 */
#include "game/items/道具_绝对抗性.h"

#include "engine/core/object.h"
#include "game/player/玩家状态.h"

void 道具_绝对抗性::启动效果() {
  eng::Object* 玩家 = 玩家状态::Player.get();
  if (!玩家) return;
  if (类型 == 抗性类型::免疫击退) {
    if (auto* b = 玩家->get<eng::Body>()) {
      刚体_ = eng::Ref<eng::Body>(b);
      原值_ = b->kinematic;
      b->kinematic = true;
    }
  } else if (auto* v = 玩家->get<eng::Volume>()) {
    体积_ = eng::Ref<eng::Volume>(v);
    原值_ = v->trigger;
    v->trigger = true;
  }
}

void 道具_绝对抗性::恢复() {
  if (eng::Body* b = 刚体_.get()) b->kinematic = 原值_;
  if (eng::Volume* v = 体积_.get()) v->trigger = 原值_;
  // Both exit paths can run for one item; with the references cleared, the second restore cannot
  // overwrite a flag set since.
  刚体_.reset();
  体积_.reset();
}

void 道具_绝对抗性::销毁() {
  恢复();
  被动道具::销毁();
}

void 道具_绝对抗性::on_destroy() {
  // A run reset destroys the item without 销毁: the vehicle still gets its flag back.
  恢复();
  被动道具::on_destroy();
}

void 道具_绝对抗性::刷新描述() {
  switch (类型) {
    case 抗性类型::免疫击退: 描述 = "<color=#FF0000>免疫击退</color> \n "; break;
    case 抗性类型::免疫碰撞: 描述 = "<color=#FF0000>免疫碰撞</color>\n "; break;
    default: 描述.clear();
  }
}
