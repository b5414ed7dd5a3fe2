#include "game/combat/攻击方式_近战.h"

#include <cmath>

#include "engine/core/physics.h"
#include "game/combat/可交互物体标签.h"
#include "game/core/生物属性.h"
#include "game/player/玩家状态.h"

攻击方式_近战::攻击方式_近战(std::shared_ptr<伤害参数类> 参数, float 推力_) : 推力(推力_) {
  伤害参数 = std::move(参数);
  if (伤害参数) 阵营 = 伤害参数->阵营;
}

void 攻击方式_近战::设置子弹伤害(std::shared_ptr<伤害参数类> 参数) {
  攻击方式::设置子弹伤害(std::move(参数));
  if (伤害参数) 阵营 = 伤害参数->阵营;
}

namespace {

/// Pushes the target away from the launcher; nothing without a launcher or a direction.
void 推开(eng::Body& 刚体, const eng::Object& 目标, const eng::Object* 发射器, float 推力) {
  if (!发射器 || 刚体.kinematic || 推力 == 0 || !std::isfinite(推力)) return;
  const eng::Vec2 d = (发射器->position2() - 目标.position2()).normalized();
  刚体.velocity -= d * 推力;
}

}  // namespace

bool 攻击方式_近战::攻击(eng::Object* 目标) {
  if (!目标 || !伤害参数) return false;
  eng::Body* 刚体 = 目标->get<eng::Body>();
  if (!刚体) return false;
  const ::阵营 c = 伤害参数->阵营;
  if (c == ::阵营::Player && 目标->has_tag(标签名(可交互物体标签::敌人))) {
    生物属性* 属性 = 目标->get<生物属性>();
    if (!属性) return false;
    推开(*刚体, *目标, 伤害参数->发射器.get(), 推力);
    // The receiver gets its own copy: one record serves every strike.
    属性->生命变化(std::make_shared<伤害参数类>(*伤害参数));
    return true;
  }
  if (c == ::阵营::敌人 && 目标->has_tag(标签名(可交互物体标签::Player))) {
    推开(*刚体, *目标, 伤害参数->发射器.get(), 推力);
    玩家状态::生命变化(*伤害参数);
    return true;
  }
  return false;
}
