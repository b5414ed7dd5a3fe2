/*
 * Shared building blocks for the boss templates: the base every boss starts from, sprites and
 * child parts, launchers, self-aiming turrets, contact damage and the death effect. The helpers
 * build on each other: a turret is a launcher with a target seeker added, a launcher is a child
 * part with a weapon, and polygons go through the common sprite helper. Several return the
 * component or object they made, so a template can adjust it or pass a reference to its AI.
 */
#include "content/templates/敌人_Boss_部件.h"

#include <string>

#include "content/sounds/音效.h"
#include "content/templates/敌人_射击类.h"
#include "content/templates/敌人掉落.h"
#include "content/templates/爆炸粒子.h"
#include "engine/core/audio.h"
#include "engine/core/physics.h"
#include "game/combat/受击闪光.h"
#include "game/combat/发射器音效.h"
#include "game/combat/自动寻敌.h"
#include "game/combat/近战伤害.h"
#include "game/combat/近战伤害_非子弹.h"
#include "game/core/物理层.h"
#include "game/enemies/敌人属性.h"
#include "game/enemies/敌人死亡特效.h"
#include "game/ui/播放音效.h"

namespace content::首领部件 {

// The outline is the fill at 35 % brightness and always opaque, so even a nearly transparent fill
// keeps a clear rim. Each call adds another renderer to the object.
eng::SpriteRenderer& 画(eng::Object& o, eng::SpriteShape 形, eng::Vec2 尺寸, eng::Color 色, int 次序) {
  auto* s = o.add<eng::SpriteRenderer>(形, 尺寸, 色);
  s->sorting_order = 次序;
  s->outline_width = 0.08f;
  s->outline_color = eng::Color{色.r * 0.35f, 色.g * 0.35f, 色.b * 0.35f, 1};
  return *s;
}

eng::SpriteRenderer& 多边形(eng::Object& o, std::vector<eng::Vec2> 点, eng::Color 色, int 次序) {
  auto& s = 画(o, eng::SpriteShape::Polygon, {1, 1}, 色, 次序);
  s.set_points(std::move(点));
  return s;
}

eng::Object& 部件(eng::Builder& b, eng::Object& 父, const char* 名, eng::Vec2 位置, float 角度) {
  eng::Object& o = b.child(父, 名);
  o.set_local_position({位置.x, 位置.y, 0});
  o.set_local_angle(角度);
  return o;
}

敌人属性& 本体(eng::Builder& b, eng::Object& o, const 本体参数& p) {
  o.set_tag("敌人");
  o.set_layer(物理层::生物);
  auto* body = o.add<eng::Body>();
  body->kinematic = p.运动学;
  body->drag = p.阻力;
  body->mass = 20;
  o.add<eng::Volume>(eng::Volume::circle(p.半径, p.触发));
  auto* a = o.add<敌人属性>();
  a->生命 = p.生命;
  a->防御 = p.防御;
  a->基础移速 = p.基础移速;
  a->成长移速 = 0.02f;
  a->结构 = p.结构;
  // Bosses always show their marker and health bar, pinned at the screen's edge when away.
  a->图标类型 = 图标显示类型::Boss图标;
  // An empty icon name leaves the record's own default; the pointer is dereferenced, so it must
  // not be null.
  if (*p.图标) a->图标 = std::string("Texture/UI/生物图标/") + p.图标;
  auto* 声源 = o.add<eng::AudioSource>();
  o.add<播放音效>()->播放销毁 = false;
  a->播放音效 = eng::Ref<eng::AudioSource>(声源);
  a->受伤音效 = {k音效_敌人_受伤};
  a->死亡音效 = {k音效_爆炸_大};
  添加敌人掉落(o, 掉落档次::精英);
  o.add<受击闪光>();
  // The alarm, once, when the boss comes into play.
  eng::Object& 警报 = b.child(o, "警报");
  // The siren has its own source on a child, apart from the root's source that the hurt and death
  // sounds use.
  警报.add<eng::AudioSource>();
  auto* 响 = 警报.add<播放音效>();
  响->音效组 = {k音效_警报};
  响->是否启用时播放 = true;
  响->播放销毁 = false;
  return *a;
}

攻击方式_连射& 发射器(eng::Builder& b, eng::Object& 父, const char* 名, eng::Vec2 位置, float 角度,
                     const 发射器参数& p, eng::Color 色) {
  eng::Object& g = 部件(b, 父, 名, 位置, 角度);
  // Hiding a launcher drops only its sprite; the weapon is set up the same.
  if (p.显示) 画(g, eng::SpriteShape::Box, {0.22f, 0.6f}, 色, 13);
  auto* s = g.add<攻击方式_连射>();
  s->持续 = false;
  // A null bullet name selects the ordinary enemy bullet.
  s->子弹 = b.load(p.子弹 ? p.子弹 : k敌人子弹);
  s->伤害 = p.伤害;
  s->阵营 = 阵营::敌人;
  s->弹幕数 = p.弹幕数;
  s->射击间隔 = p.射击间隔;
  s->攻击间隔 = p.攻击间隔;
  // With zero spread the vibration mode and angle both keep the component's defaults.
  if (p.散布 > 0) {
    s->振动方式 = 连射_振动方式类型::随机角度;
    s->最大角度 = p.散布;
  }
  g.add<播放音效>()->播放销毁 = false;
  g.add<发射器音效>(k音效_射击_中);
  return *s;
}

eng::Object& 炮塔(eng::Builder& b, eng::Object& 父, const char* 名, eng::Vec2 位置, float 半径, float 间隔,
                  const 发射器参数& p, eng::Color 色) {
  攻击方式_连射& s = 发射器(b, 父, 名, 位置, 0, p, 色);
  eng::Object& g = s.object();
  画(g, eng::SpriteShape::Circle, {0.5f, 0.5f}, 色, 13);
  auto* 寻 = g.add<自动寻找目标攻击>();
  寻->寻敌Tag = {寻敌标签::友方};
  寻->半径 = 半径;
  寻->频率 = 0.5f;
  // This interval belongs to the seeker; p.攻击间隔 went to the launcher. A tank gun gets 1.2 here,
  // while its three shots are spaced by 射击间隔, 0.1.
  寻->攻击间隔 = 间隔;
  寻->转向 = 自动寻敌::转向类型::固定旋转;
  寻->固定旋转速度 = 180;
  return g;
}

void 接触伤害(eng::Builder& b, eng::Object& 父, float 半径, int 伤害, float 推力, float 间隔) {
  eng::Object& c = b.child(父, "接触伤害");
  // A separate trigger lets the damage radius differ from the body's, and works whether the body
  // is solid or not.
  c.add<eng::Volume>(eng::Volume::circle(半径, true));
  auto* m = c.add<近战伤害_非子弹>();
  m->阵营 = 阵营::敌人;
  m->伤害 = 伤害;
  m->推力 = 推力;
  m->方式 = 近战伤害::触发方式::频闪;
  m->触发器动态开关频率 = 间隔;
}

void 死亡特效(eng::Builder& b, eng::Object& o, float 半径, eng::Color 色) {
  eng::Object& fx = b.child(o, "死亡特效");
  // The sprite takes a diameter: radius 3 gives a flash 6 across.
  auto* flash = fx.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{2 * 半径, 2 * 半径},
                                            eng::Color{色.r, 色.g, 色.b, 0.7f});
  flash->sorting_order = 4;
  auto* e = fx.add<敌人死亡特效>();
  e->生命周期 = 1.0f;
  e->spriteRenderer = eng::Ref<eng::SpriteRenderer>(flash);
  添加爆炸粒子(fx, 色, 半径, 1.0f);
  // Left inactive so that the flash and particles stay unseen while the boss lives.
  fx.set_active(false);
}

}  // namespace content::首领部件
