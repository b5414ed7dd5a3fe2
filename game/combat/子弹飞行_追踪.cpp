/*
 * Steers a projectile toward a target picked from the creature lists. The arrival of the damage
 * record sets the tags to search, searches at once and starts the repeating search; until then
 * there is no target from a search and the flight goes straight. Each frame turns first and moves
 * second, so the step follows the new heading. The missile variant replaces only the turning.
 */
#include "game/combat/子弹飞行_追踪.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "game/core/物体相关处理.h"
#include "game/core/生物列表.h"

std::vector<寻敌标签> 子弹飞行_追踪::阵营寻敌标签(阵营 c) {
  switch (c) {
    case 阵营::Player: return {寻敌标签::敌人};
    case 阵营::敌人: return {寻敌标签::Player, 寻敌标签::友方};
    case 阵营::友方: return {寻敌标签::建筑};
  }
  return {};
}

eng::Object* 子弹飞行_追踪::寻找目标(eng::Vec3 中心, float 半径, const std::vector<寻敌标签>& 标签) {
  生物列表* 列表 = 生物列表::脚本.get();
  if (!列表 || 标签.empty()) return nullptr;
  eng::Object* 最近 = nullptr;
  // Carried from list to list together with 最近, so an entry of a later list must be closer than
  // the best one so far.
  float 最近距离 = 半径;
  eng::Object* 优先 = nullptr;
  for (寻敌标签 t : 标签) {
    std::vector<eng::Ref<eng::Object>>* 名单 = nullptr;
    switch (t) {
      case 寻敌标签::Player: continue;  // the player is found through the friendly list
      case 寻敌标签::友方:
        名单 = &列表->友方列表;
        优先 = 列表->友方最优先.get();
        break;
      case 寻敌标签::敌人:
        名单 = &列表->敌人列表;
        优先 = 列表->敌人最优先.get();
        break;
      case 寻敌标签::建筑: 名单 = &列表->建筑列表; break;
    }
    // Only destroyed entries are pruned: one marked this frame may still draw a missile.
    生物列表::最近(*名单, 中心, true, 生物网格::剔除::已销毁, 最近距离, 最近);
  }
  return 最近 ? 最近 : 优先;
}

void 子弹飞行_追踪::on_enable() {
  子弹飞行基础::on_enable();
  移动速度 = 初始速度;
}

void 子弹飞行_追踪::设置子弹伤害(std::shared_ptr<伤害参数类> 参数) {
  子弹属性::设置子弹伤害(std::move(参数));
  if (!伤害参数) return;
  移动速度 = 初始速度;
  寻敌 = 阵营寻敌标签(伤害参数->阵营);
  // A second record would otherwise leave the old search timer running beside the new one.
  if (寻敌计时_) cancel_timer(寻敌计时_);
  寻敌计时_ = 0;
  搜索();
  if (寻敌频率 > 0) 寻敌计时_ = every(寻敌频率, 寻敌频率, [this] { 搜索(); });
}

void 子弹飞行_追踪::搜索() { 目标物体 = 寻找目标(object().position(), 自动寻敌半径, 寻敌); }

void 子弹飞行_追踪::on_frame() {
  if (!是否移动) return;
  转向();
  移动();
}

void 子弹飞行_追踪::转向() {
  if (eng::Object* t = 目标物体.get()) 物体相关处理::转向目标_插值(object(), t->position(), 旋转插值);
}

void 子弹飞行_追踪::移动() {
  // The cap applies even without acceleration: an 初始速度 of 15 with 最大速度 10 flies at 10 from the
  // first frame.
  移动速度 = std::min(最大速度, 移动速度 + 加速度 * eng::dt());
  物体相关处理::移动_平移(object(), eng::Vec3{object().up(), 0}, 移动速度);
}

void 子弹飞行_追踪::接近目标爆炸() {
  if (已爆炸_ || 接近目标爆炸的距离 <= 0) return;
  eng::Object* t = 目标物体.get();
  if (!t || eng::distance(t->position2(), object().position2()) >= 接近目标爆炸的距离) return;
  // The object lives 0.1 s longer, and calls in that time must not raise the event again.
  已爆炸_ = true;
  攻击判定成功事件.raise();
  eng::destroy(&object(), 0.1);
}

void 子弹飞行_追踪_导弹::on_enable() {
  旋转速度 = 旋转初速度;
  子弹飞行_追踪::on_enable();
}

void 子弹飞行_追踪_导弹::转向() {
  eng::Object* t = 目标物体.get();
  if (!t) return;
  const float a = 物体相关处理::计算两点角度(object().position(), t->position(), {0, 0, object().angle()}).z;
  // The difference to the current heading, in (−180, 180]: the world angle alone would
  // leave a missile whose target lies due north flying on.
  const float 差 = eng::delta_angle(object().angle(), a);
  // At 90 degrees per second and a frame of 1/60 s one step is 1.5 degrees. A difference of 10
  // raises the rate to 93 before the turn; a difference of 1 resets it.
  if (std::fabs(差) > 旋转速度 * eng::dt()) {
    旋转速度 = std::min(旋转最大速度, 旋转速度 + 旋转加速度 * eng::dt());
    物体相关处理::转向目标_角度(object(), t->position(), 旋转速度);
  } else {
    旋转速度 = 旋转初速度;
  }
}
