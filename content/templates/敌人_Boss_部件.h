// The parts every boss template is built from: the body with its boss icon,
// emitters that fire a burst on "攻击", turrets that aim and fire by
// themselves, contact damage, the death burst and the arrival alarm.
#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sprite.h"
#include "game/combat/攻击方式_连射.h"
#include "game/core/敌人种类_结构.h"

class 敌人属性;

namespace content::首领部件 {

struct 本体参数 {
  int 生命 = 2000;
  int 防御 = 0;
  float 基础移速 = 1;
  敌人种类_结构 结构 = 敌人种类_结构::机械;
  float 半径 = 1.2f;
  /// Fliers and bodies their behaviour moves alone: a kinematic body.
  bool 运动学 = true;
  /// Fliers pass over the others on a trigger volume.
  bool 触发 = true;
  float 阻力 = 4;
  /// The HUD marker's picture, "Texture/UI/生物图标/" + this.
  const char* 图标 = "";
};

/// Tag, layer, body, volume, attributes with the boss icon, sounds, drops, hit flash and
/// the alarm that sounds when it appears.
敌人属性& 本体(eng::Builder& b, eng::Object& o, const 本体参数& p);

eng::SpriteRenderer& 画(eng::Object& o, eng::SpriteShape 形, eng::Vec2 尺寸, eng::Color 色, int 次序 = 12);
eng::Object& 部件(eng::Builder& b, eng::Object& 父, const char* 名, eng::Vec2 位置, float 角度 = 0);
/// A polygon through these points.
eng::SpriteRenderer& 多边形(eng::Object& o, std::vector<eng::Vec2> 点, eng::Color 色, int 次序 = 12);

struct 发射器参数 {
  int 伤害 = 6;
  int 弹幕数 = 1;
  float 射击间隔 = 0.08f;
  float 攻击间隔 = 1;
  /// Random spread of the shots, degrees.
  float 散布 = 0;
  const char* 子弹 = nullptr;  // none: the enemy bullet
  /// Drawn as a barrel (hidden ports fire from inside the hull).
  bool 显示 = true;
};
/// An emitter child: one burst on every "攻击" (or continuously while 持续 is set).
攻击方式_连射& 发射器(eng::Builder& b, eng::Object& 父, const char* 名, eng::Vec2 位置, float 角度,
                     const 发射器参数& p, eng::Color 色);
/// A turret child that turns to the player's side within 半径 and fires a burst every 间隔 s.
eng::Object& 炮塔(eng::Builder& b, eng::Object& 父, const char* 名, eng::Vec2 位置, float 半径, float 间隔,
                  const 发射器参数& p, eng::Color 色);
/// A trigger child that hurts the player's side on touch, once every 间隔 s while it stays.
void 接触伤害(eng::Builder& b, eng::Object& 父, float 半径, int 伤害, float 推力, float 间隔);
/// The inactive child "死亡特效": a wide flash and a big burst of sparks.
void 死亡特效(eng::Builder& b, eng::Object& o, float 半径, eng::Color 色);

}  // namespace content::首领部件
