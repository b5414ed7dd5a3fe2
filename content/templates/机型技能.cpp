/*
 * Builds the part "机型" that gives a vehicle its skill. 机型技能 first makes sure the effect and worm
 * segment templates exist, then picks one component by the vehicle's exact name and fills in its
 * texts, effects and launchers. Scene objects such as glows and launchers are built under the part
 * and handed over as references, while the effects and segments are passed as loaded templates.
 */
#include "content/templates/机型技能.h"

#include <string>

#include "content/templates/子弹种类.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "game/combat/攻击方式_连射.h"
#include "game/combat/机型_战机.h"
#include "game/combat/机型_战机1.h"
#include "game/combat/机型_战机_穿梭者.h"
#include "game/combat/机型_战车.h"
#include "game/combat/机型_坦克.h"
#include "game/combat/机型_猎手.h"
#include "game/combat/机型_虫王.h"
#include "game/combat/机型_虫王身体移动.h"
#include "game/combat/机型_飞碟.h"
#include "game/combat/近战伤害_非子弹.h"

namespace content {
namespace {

// These paths are registered in 定义特效 and loaded again in 机型技能; sharing the constants keeps both
// ends in step.
constexpr const char* k虫王身体 = "物体/机型/虫王身体";
constexpr const char* k虫王尾巴 = "物体/机型/虫王尾巴";
constexpr const char* k闪现 = "物体/特效/闪现阶段一";
constexpr const char* k修复爆发 = "物体/特效/修复";

/// A glow under the vehicle shown while the skill runs (off until then).
eng::Object& 光环(eng::Builder& b, eng::Object& 父, float 直径, eng::Color 色) {
  eng::Object& o = b.child(父, "技能特效");
  auto* s = o.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{直径, 直径}, 色);
  s->sorting_order = 3;
  // Starts inactive, so the glow stays hidden until the component holding its reference switches
  // it on.
  o.set_active(false);
  return o;
}

/// A launcher of the skill: one burst of n projectiles on each "攻击".
eng::Object& 发射器(eng::Builder& b, eng::Object& 父, const char* 名, eng::Vec2 位置, const char* 子弹, int 伤害,
                   int n) {
  eng::Object& g = b.child(父, 名);
  g.set_local_position({位置.x, 位置.y, 0});
  auto* p = g.add<攻击方式_连射>();
  p->持续 = false;
  p->子弹 = b.load(子弹);
  p->伤害 = 伤害;
  p->阵营 = 阵营::Player;
  p->弹幕数 = n;
  // Spacing inside one burst; it matters for the 猎手's launchers with n 2, while the 坦克 fires a
  // single shell.
  p->射击间隔 = 0.05f;
  return g;
}

void 定义特效() {
  // 机型技能 calls this for each vehicle it builds, so the guard lets just the first call register the
  // templates.
  static bool done = false;
  if (done) return;
  done = true;
  eng::define_template(k闪现, [](eng::Builder& b) {
    b.root().add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{1.6f, 1.6f},
                                      eng::Color{0.5f, 0.95f, 1.0f, 0.5f});
  });
  eng::define_template(k修复爆发, [](eng::Builder& b) {
    b.root().add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{3, 3}, eng::Color{0.4f, 1, 0.5f, 0.35f});
  });
  // A worm segment: a round body part that follows the one ahead and shields the player.
  auto 节 = [](float 直径, eng::Color 色) {
    // Captures by value, because 直径 and 色 are parameters that are gone once this outer lambda
    // returns the recipe.
    return [直径, 色](eng::Builder& b) {
      eng::Object& r = b.root();
      auto* s = r.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{直径, 直径}, 色);
      s->sorting_order = 4;
      s->outline_width = 0.04f;
      r.add<eng::Volume>(eng::Volume::circle(直径 * 0.5f, true));
      // Less than one diameter, so that neighbours overlap and the worm shows no gaps: body
      // segments 1.0 across keep 0.8, the 0.7 tail keeps 0.56.
      r.add<机型_虫王身体移动>()->保持距离 = 直径 * 0.8f;
    };
  };
  eng::define_template(k虫王身体, 节(1.0f, {0.22f, 0.55f, 0.48f, 1}));
  eng::define_template(k虫王尾巴, 节(0.7f, {0.6f, 0.85f, 0.5f, 1}));
}

}  // namespace

void 机型技能(eng::Builder& b, eng::Object& root, std::string_view 名) {
  定义特效();
  // Created before the name is compared, so a name that matches no branch still gets the part, but
  // without a component.
  eng::Object& part = b.child(root, "机型");
  const std::string n(名);
  if (n == "战车" || n == "战车-移动堡垒") {
    auto* c = part.add<机型_战车>();
    c->技能特效 = 光环(b, part, 2.6f, {0.4f, 1, 0.5f, 0.25f}).ref();
    c->一次性技能特效 = b.load(k修复爆发);
    c->技能名称 = "修复";
    // Display text: the cost, duration and cooldown written here set no field, so a balance change
    // in the component needs the same change in this string.
    c->技能描述 = "消耗500能量, 10秒内分20次修复50%的装甲, 冷却20秒";
  } else if (n == "战机") {
    auto* c = part.add<机型_战机>();
    c->技能特效 = 光环(b, part, 1.4f, {0.5f, 0.8f, 1, 0.35f}).ref();
    c->技能名称 = "冲刺";
    c->技能描述 = "开启后每秒消耗20能量, 持续加速, 冲刺时无法转向, 冷却20秒";
  } else if (n == "战机_风暴雨燕") {
    auto* c = part.add<机型_战机_穿梭者>();
    c->技能特效 = 光环(b, part, 1.4f, {0.6f, 0.9f, 1, 0.35f}).ref();
    // The ram: a contact-damage volume at the nose, its damage set by the sprint.
    eng::Object& 撞 = b.child(part, "撞击");
    // With radius 0.7 the volume spans y from -0.1 to 1.3, reaching 0.3 past the nose of the hull,
    // which is 2.0 long.
    撞.set_local_position({0, 0.6f, 0});
    撞.add<eng::Volume>(eng::Volume::circle(0.7f, true));
    c->碰撞伤害 = 撞.add<近战伤害_非子弹>();
    c->技能名称 = "冲刺撞击";
    c->技能描述 = "开启后每秒消耗20能量, 持续加速, 速度越快撞击敌人的伤害越高, 冷却20秒";
  } else if (n == "A1" || n == "A1-冠军的荣耀") {
    auto* c = part.add<机型_战机1>();
    c->闪现阶段一 = b.load(k闪现);
    c->技能名称 = "闪现";
    c->技能描述 = "消耗100能量向前方短距离穿梭, 最多储存3次, 每13秒恢复1次";
  } else if (n == "猎手") {
    auto* c = part.add<机型_猎手>();
    for (int i = 0; i < 4; ++i) {
      // The parity of i picks the side and its half picks the row: 0 is front left, 1 front right,
      // 2 rear left, 3 rear right.
      const float x = (i % 2 ? 0.45f : -0.45f), y = (i < 2 ? 0.3f : -0.3f);
      c->导弹发射器.push_back(
          发射器(b, part, ("导弹发射器" + std::to_string(i + 1)).c_str(), {x, y}, k追踪火箭, 40, 2).ref());
    }
    c->技能名称 = "火箭齐射";
    c->技能描述 = "消耗80能量连续发射两轮火箭弹, 最多储存5次, 每4秒恢复1次";
  } else if (n == "坦克") {
    auto* c = part.add<机型_坦克>();
    // The tank's hull ends at y 1.0, so the shell starts 0.2 in front of it.
    c->火炮发射器 = 发射器(b, part, "火炮发射器", {0, 1.2f}, k导弹, 300, 1).ref();
    c->技能名称 = "主炮";
    c->技能描述 = "消耗100能量发射158MM炮弹, 最多储存3次, 每3秒恢复1次";
  } else if (n == "虫王") {
    auto* c = part.add<机型_虫王>();
    c->身体样式 = b.load(k虫王身体);
    c->尾巴样式 = b.load(k虫王尾巴);
    c->技能名称 = "生长";
    c->技能描述 = "消耗80能量长出一节身体, 每节身体提升生命上限, 最多储存5次, 每4秒恢复1次";
  } else if (n == "飞碟") {
    auto* c = part.add<机型_飞碟>();
    c->技能特效 = 光环(b, part, 2.2f, {1, 0.6f, 0.2f, 0.3f}).ref();
    c->技能名称 = "超频";
    c->技能描述 = "消耗500能量, 10秒内全部炮台攻击速度提升50%, 冷却20秒";
  }
}

}  // namespace content
