#include "game/combat/炮台基础.h"

#include "engine/core/engine.h"
#include "game/core/物体相关处理.h"
#include "game/core/游戏设置.h"
#include "game/player/属性加成.h"
#include "game/player/属性加成类.h"
#include "game/player/玩家状态.h"

炮台基础::炮台基础(const 炮台基础& o)
    : eng::Comp<炮台基础>(o),
      炮台接口(o),
      阵营(o.阵营),
      伤害(o.伤害),
      类型(o.类型),
      子弹(o.子弹),
      目标(o.目标),
      能量消耗(o.能量消耗),
      初始旋转(o.初始旋转),
      启用(o.启用),
      攻击速度(o.攻击速度) {}

void 炮台基础::on_first_run() {
  获取伤害参数类();
  获取属性();
}

std::shared_ptr<伤害参数类> 炮台基础::获取伤害参数类() {
  eng::Object& self = object();
  初始旋转 = eng::Vec3{0, 0, self.angle()};
  物体相关处理::强制2D(self);
  if (平面计时_ == 0) 平面计时_ = every(0.5, 0.5, [this] { 物体相关处理::强制2D(object()); });
  return std::make_shared<伤害参数类>(伤害, 类型, self.ref(), 玩家状态::Player, 目标, 阵营);
}

void 炮台基础::获取属性() {
  if (eng::Object* p = object().parent()) {
    eng::Component* c = nullptr;
    if (查找接口<武器槽接口>(p, &c)) 槽 = eng::Ref<eng::Component>(c);
  }
  if (属性计时_ != 0) return;
  // The same timer shape as every contributor to the player's bonus record: due now and
  // then once per period, after the record's replacement when both fall due together.
  属性计时_ = every(0, 游戏设置::属性刷新频率, [this] { 设置属性(); });
}

void 炮台基础::设置属性() {
  auto* 供能 = dynamic_cast<炮台供能接口*>(槽.get());
  if (!供能) return;
  if (供能->槽_主武器()) {
    if (玩家状态::玩家属性加成) 玩家状态::玩家属性加成->能量生成_固定值 -= 能量消耗;
    攻击速度 = 玩家状态::攻击速度;
  } else {
    if (属性加成* 加成 = 供能->槽_僚机加成()) 加成->能量生成_固定值 -= 能量消耗;
    攻击速度 = 供能->槽_僚机攻击速度();
  }
}
