/*
 * Decides who can be hit and delivers the hit. The camp of the stored record and the tag of the
 * touched object go through one routing table, which both forms of 判断攻击 use, so the filter and the
 * actual hit agree on valid victims. The delivering form then copies the record, pushes the target
 * if the route says so, and hands the copy to the receiver.
 */
#include "game/combat/子弹属性.h"

#include <cmath>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/combat/可交互物体标签.h"
#include "game/core/消息.h"
#include "game/player/玩家状态.h"

namespace {

constexpr std::string_view kPlayer = 标签名(可交互物体标签::Player);
constexpr std::string_view k敌人 = 标签名(可交互物体标签::敌人);
constexpr std::string_view k友方 = 标签名(可交互物体标签::友方);
constexpr std::string_view k建筑 = 标签名(可交互物体标签::建筑);
constexpr std::string_view k敌人子弹 = 标签名(可交互物体标签::敌人子弹);
constexpr std::string_view k友方子弹 = 标签名(可交互物体标签::友方子弹);
constexpr std::string_view k敌人护盾 = 标签名(可交互物体标签::敌人护盾);
constexpr std::string_view k友方护盾 = 标签名(可交互物体标签::友方护盾);

enum class 投递 { 无, 消息, 玩家 };

struct 路由 {
  投递 方式 = 投递::无;
  bool 推 = false;
};

/// Who takes a hit of camp c on an object tagged `tag`, and whether it is pushed.
路由 路由表(阵营 c, std::string_view tag) {
  // Tested before the camp, so every camp can hit buildings; for 友方 they are the only victims.
  if (tag == k建筑) return {投递::消息, false};
  switch (c) {
    case 阵营::Player:
      if (tag == k敌人) return {投递::消息, true};
      if (tag == k敌人护盾) return {投递::消息, false};
      break;
    case 阵营::敌人:
      if (tag == kPlayer) return {投递::玩家, true};
      if (tag == k友方) return {投递::消息, true};
      if (tag == k友方护盾) return {投递::消息, false};
      break;
    case 阵营::友方:
      break;
  }
  // Pairs not listed above, such as a camp and its own members, give 投递::无, which means no hit.
  return {};
}

}  // namespace

子弹属性::子弹属性(const 子弹属性& o)
    : eng::Comp<子弹属性>(o),
      _物体类型(o._物体类型),
      伤害参数(o.伤害参数 ? std::make_shared<伤害参数类>(*o.伤害参数) : nullptr) {}

void 子弹属性::设置子弹伤害(std::shared_ptr<伤害参数类> 参数) {
  伤害参数 = std::move(参数);
  if (!伤害参数) return;
  const bool 生物 = _物体类型 == 物体类型::生物;
  switch (伤害参数->阵营) {
    case 阵营::Player: object().set_tag(生物 ? k友方 : k友方子弹); break;
    case 阵营::敌人: object().set_tag(生物 ? k敌人 : k敌人子弹); break;
    case 阵营::友方: break;
  }
}

eng::Object* 子弹属性::判断攻击(eng::Object* 目标) const {
  // Until a record arrives there is no camp to judge by, so nothing counts as a victim.
  if (!伤害参数 || !目标) return nullptr;
  return 路由表(伤害参数->阵营, 目标->tag()).方式 != 投递::无 ? 目标 : nullptr;
}

bool 子弹属性::判断攻击(eng::Object* 目标, eng::Vec3 判断点, float 推力) {
  if (!伤害参数 || !目标) return false;
  const 路由 r = 路由表(伤害参数->阵营, 目标->tag());
  if (r.方式 == 投递::无) return false;

  auto 副本 = std::make_shared<伤害参数类>(*伤害参数);
  副本->判断点 = 判断点;
  if (r.推) 推力计算(目标, 推力);
  if (r.方式 == 投递::玩家)
    玩家状态::生命变化(*副本);  // the player's own intake works on a copy of what it is given
  else
    eng::send(目标, 消息::生命变化, 副本);
  return true;
}

void 子弹属性::推力计算(eng::Object* 目标, float 推力) const {
  if (!目标 || 推力 == 0 || !std::isfinite(推力)) return;
  eng::Body* body = 目标->get<eng::Body>();
  if (!body || body->kinematic) return;
  // Zero when both positions coincide: no push rather than a NaN velocity.
  const eng::Vec2 d = (object().position2() - 目标->position2()).normalized();
  if (d.sq_length() == 0) return;
  // With this object at (0, 0), the target at (3, 4) and 推力 10, d is (−0.6, −0.8) and the target's
  // velocity gains (6, 8).
  body->velocity -= d * 推力;
}
