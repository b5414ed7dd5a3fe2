/*
 * Keeps as many gears as the item has units and steers them as a group. 同步齿轮 matches the list to
 * the quantity, 搜索目标 picks one shared target each second, and on_frame moves the ring whose frame
 * carries the resting places. Each gear does its own flying in 道具_齿轮_动作. Ring and gears are
 * spawned without a parent, so 移除全部 has to destroy them when the item ends.
 */
#include "game/items/道具_齿轮.h"

#include <string>

#include "engine/core/engine.h"
#include "game/core/游戏设置.h"
#include "game/player/玩家状态.h"

void 道具_齿轮::on_first_run() {
  eng::Object* p = 玩家状态::玩家物体();
  if (p) player = p->ref();
  if (const eng::Object* 模板 = 齿轮组.get()) {
    eng::Object* r = eng::instantiate(*模板, p ? p->position() : eng::Vec3{}, 0, nullptr);
    if (r) 环 = r->ref();
  }
  // Built before 同步齿轮, which sets its search radius.
  寻敌 = std::make_shared<自动寻敌>(攻击最大距离, std::vector<寻敌标签>{寻敌标签::敌人}, player);
  同步齿轮();
  every(1.0, 1.0, [this] { 搜索目标(); });
}

// 5 gears rest at 3 + 0.5 = 3.5 from the ring's centre.
float 道具_齿轮::半径() const { return 3.0f + 0.1f * static_cast<float>(道具数量); }

void 道具_齿轮::生成齿轮() {
  const eng::Object* 模板 = 齿轮样式.get();
  if (!模板) return;
  const eng::Object* p = player.get();
  eng::Object* g = eng::instantiate(*模板, p ? p->position() : eng::Vec3{}, 0, nullptr);
  if (!g) return;
  g->set_active(true);
  auto* 动作 = g->get<道具_齿轮_动作>();
  // A copy without the gear component is destroyed and not listed, so 同步齿轮 sees an unchanged size
  // and ends its loop.
  if (!动作) {
    eng::destroy(g);
    return;
  }
  动作->player = player;
  动作->齿轮组 = 环;
  // A gear that arrives in the middle of a chase joins it at once, without waiting for the next
  // change of target.
  if (eng::Object* t = 当前目标.get(); t && !t->destroyed_pending()) 动作->设置目标(当前目标);
  齿轮列表.push_back(eng::Ref<道具_齿轮_动作>(动作));
  计算默认位置();
}

void 道具_齿轮::计算默认位置() {
  const size_t k = 齿轮列表.size();
  const float r = 半径();
  for (size_t i = 0; i < k; ++i)
    if (道具_齿轮_动作* g = 齿轮列表[i].get()) {
      // Four gears stand at 0, 90, 180 and 270 degrees. The share depends on the list size, so the
      // places are worked out again whenever the list changes.
      const float 角 = 360.0f * static_cast<float>(i) / static_cast<float>(k);
      g->设置默认位置(eng::Vec3{eng::up_of(角) * r, 0});
    }
}

void 道具_齿轮::同步齿轮() {
  // Dead handles go first; otherwise they would count as gears and their replacements would not be
  // spawned.
  std::erase_if(齿轮列表, [](const eng::Ref<道具_齿轮_动作>& g) {
    const 道具_齿轮_动作* a = g.get();
    return !a || a->destroyed_pending() || a->object().destroyed_pending();
  });
  // A negative quantity becomes 0 before the cast, which would otherwise turn it into a huge
  // unsigned count.
  const size_t n = 道具数量 > 0 ? static_cast<size_t>(道具数量) : 0;
  // Every missing gear, not one per refresh: a grant of several units brings as many gears.
  while (齿轮列表.size() < n) {
    const size_t 前 = 齿轮列表.size();
    生成齿轮();
    if (齿轮列表.size() == 前) break;  // no gear template: nothing can be spawned
  }
  while (齿轮列表.size() > n) {
    if (道具_齿轮_动作* g = 齿轮列表.back().get()) eng::destroy(&g->object());
    齿轮列表.pop_back();
  }
  计算默认位置();
  if (寻敌) 寻敌->半径 = 攻击最大距离 + 0.1f * static_cast<float>(道具数量);
}

void 道具_齿轮::刷新道具数量() {
  被动道具::刷新道具数量();
  if (!object().destroyed_pending()) 同步齿轮();
}

void 道具_齿轮::搜索目标() {
  eng::Object* p = player.get();
  // Returning early for a kept target matters: 设置目标 resets a gear's speeds, so handing over the
  // same target each second would undo its acceleration.
  if (eng::Object* t = 当前目标.get(); t && !t->destroyed_pending() && p &&
                                         (t->position2() - p->position2()).length() <= 攻击最大距离)
    return;
  eng::Object* 新 = 寻敌 ? 寻敌->寻找目标() : nullptr;
  // With no enemy found the empty handle is passed on as well, which sends the gears back to rest.
  当前目标 = 新 ? 新->ref() : eng::Ref<eng::Object>();
  for (const auto& r : 齿轮列表)
    if (道具_齿轮_动作* g = r.get()) g->设置目标(当前目标);
}

void 道具_齿轮::on_frame() {
  eng::Object* 环物 = 环.get();
  eng::Object* p = player.get();
  if (!环物 || !p) return;
  const float dt = eng::dt();
  // The clamp keeps a long frame from carrying the ring past the player.
  环物->set_position(eng::lerp(环物->position(), p->position(), eng::clamp01(dt * 0.2f * 游戏设置::标准帧率)));
  // The ring turns about the player, faster with every gear.
  const float 角 = (0.02f * static_cast<float>(道具数量) + 0.5f) * dt * 144.0f;
  const eng::Vec2 心 = p->position2();
  // The trailing ring's offset from the player is rotated by the same angle as the ring itself,
  // and its depth is kept.
  环物->set_position(eng::Vec3{心 + eng::rotate(环物->position2() - 心, 角), 环物->position().z});
  环物->set_angle(环物->angle() + 角);
}

void 道具_齿轮::移除全部() {
  // List and ring handle are emptied, so the repeat call from on_destroy after 销毁 does nothing.
  for (const auto& r : 齿轮列表)
    if (道具_齿轮_动作* g = r.get()) eng::destroy(&g->object());
  齿轮列表.clear();
  if (eng::Object* r = 环.get()) eng::destroy(r);
  环 = eng::Ref<eng::Object>();
}

void 道具_齿轮::销毁() {
  移除全部();
  被动道具::销毁();
}

void 道具_齿轮::on_destroy() {
  被动道具::on_destroy();
  移除全部();
}

void 道具_齿轮::刷新描述() {
  描述 = "  在玩家身边生成 <color=#FF0000>" + std::to_string(道具数量) + "</color>齿轮,对碰撞到的敌人造成伤害 \n ";
}
