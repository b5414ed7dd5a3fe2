/*
 * Expands a table of turret families and their levels into one template per level. 定义_炮台 installs
 * the energy-cost lookup, then 定义 registers a recipe that draws the turret, adds its sound and
 * attaches the component chosen by the family's kind. What the kinds have in common goes through
 * 装配; the remaining numbers are set per kind, because one family field changes its meaning between
 * them.
 */
#include "content/templates/炮台.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/sounds/音效.h"
#include "content/templates/子弹种类.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "game/combat/炮台_散射.h"
#include "game/combat/炮台_机枪.h"
#include "game/combat/炮台_电塔.h"
#include "game/combat/发射器音效.h"
#include "game/combat/炮台基础.h"
#include "game/combat/技能_导弹发射器.h"
#include "game/core/字典.h"
#include "game/ui/播放音效.h"

namespace content {
namespace {

// Selects the component in 定义 and also how 参数 is read, so a new kind needs its own case there.
enum class 种类 { 机枪, 散射, 电塔 };

/// One level of a turret family.
struct 等级 {
  // Completes the template path and has to be unique across all families. 导弹发射架Lv4 is also
  // compared by name in 定义.
  const char* 名;
  int 伤害;
  float 攻击间隔;
  int 弹幕数;
  int 能量消耗;
};

/// A family: its kind, projectile, damage type, colour and levels.
struct 家族 {
  种类 kind;
  const char* 子弹;
  伤害参数类型 类型;
  eng::Color 颜色;
  std::vector<等级> 等级组;
  /// Burst spacing, spread angle or tesla radius, by kind.
  float 参数 = 0;
  // This and 最大角度 are copied only for 机枪 families; setting them on a 散射 or 电塔 row has no effect.
  连射_振动方式类型 振动 = 连射_振动方式类型::无;
  float 最大角度 = 0;
};

const std::vector<家族>& 家族表() {
  using T = 伤害参数类型;
  // Rows are filled by position, so the order of the numbers matters: damage, attack interval,
  // projectile count, energy. Check a burst against its interval when tuning: '利爪'机枪Lv4 fires 7
  // shots 0.08 apart, so first and last are 0.48 apart, just inside its 0.5.
  static const std::vector<家族> table = {
      {种类::机枪, k光弹, T::能量伤害, {0.55f, 0.75f, 1.0f, 1}, {
           {"轨道炮Lv1", 30, 2.0f, 1, 2}, {"轨道炮Lv2", 60, 1.8f, 1, 3},
           {"轨道炮Lv3", 120, 1.6f, 1, 4}, {"轨道炮Lv4", 240, 1.4f, 1, 5}}, 0.1f},
      {种类::机枪, k普通子弹, T::物理伤害, {0.8f, 0.8f, 0.35f, 1}, {
           {"机枪Lv1", 8, 1.0f, 3, 2}, {"机枪Lv2", 14, 0.9f, 4, 3},
           {"机枪Lv3", 24, 0.8f, 5, 4}, {"机枪Lv4", 40, 0.7f, 6, 5}}, 0.12f,
       连射_振动方式类型::随机角度, 8},
      {种类::散射, k普通子弹, T::物理伤害, {0.9f, 0.55f, 0.25f, 1}, {
           {"散弹Lv1", 8, 1.4f, 5, 2}, {"散弹Lv2", 14, 1.3f, 6, 3}, {"散弹Lv3", 24, 1.2f, 7, 4}}, 45},
      {种类::电塔, k电流束, T::雷电伤害, {0.45f, 0.7f, 1.0f, 1}, {
           {"电塔Lv1", 20, 2.0f, 3, 3}, {"电塔Lv2", 36, 1.8f, 3, 4}, {"电塔Lv3", 60, 1.6f, 4, 5}}, 6},
      {种类::机枪, k导弹, T::物理伤害, {0.6f, 0.6f, 0.6f, 1}, {
           {"导弹发射架Lv1", 30, 1.6f, 2, 3}, {"导弹发射架Lv2", 55, 1.5f, 2, 4},
           {"导弹发射架Lv3", 100, 1.4f, 3, 5}, {"导弹发射架Lv4", 180, 1.3f, 3, 6}}, 0.2f},
      {种类::机枪, k光弹, T::能量伤害, {0.3f, 0.9f, 0.9f, 1}, {
           {"电能炮Lv1", 25, 1.2f, 2, 3}, {"电能炮Lv2", 45, 1.1f, 2, 4}, {"电能炮Lv3", 80, 1.0f, 3, 5}}, 0.15f},
      {种类::机枪, k黑洞, T::能量伤害, {0.35f, 0.2f, 0.5f, 1}, {
           {"黑洞发射器Lv1", 10, 4.0f, 1, 4}, {"黑洞发射器Lv2", 18, 3.6f, 1, 5},
           {"黑洞发射器Lv3", 30, 3.2f, 1, 6}}, 0.1f},
      {种类::机枪, k地雷, T::物理伤害, {0.5f, 0.45f, 0.3f, 1}, {
           {"地雷发射器Lv1", 40, 3.0f, 1, 2}, {"地雷发射器Lv2", 70, 2.7f, 1, 3},
           {"地雷发射器Lv3", 120, 2.4f, 1, 4}}, 0.1f},
      {种类::散射, k普通子弹, T::火伤害, {1.0f, 0.45f, 0.1f, 1}, {
           {"喷火器Lv1", 6, 0.4f, 4, 4}, {"喷火器Lv2", 10, 0.35f, 5, 5}, {"喷火器Lv3", 16, 0.3f, 6, 6}}, 30},
      {种类::机枪, k追踪火箭, T::物理伤害, {0.95f, 0.8f, 0.2f, 1}, {
           {"蜂巢Lv1", 15, 2.0f, 4, 4}, {"蜂巢Lv2", 25, 1.8f, 5, 5}, {"蜂巢Lv3", 40, 1.6f, 6, 6}}, 0.1f,
       连射_振动方式类型::递增随机角度, 40},
      {种类::散射, k普通子弹, T::腐蚀伤害, {0.5f, 0.95f, 0.3f, 1}, {
           {"酸液炮Lv1", 10, 1.2f, 3, 4}, {"酸液炮Lv2", 18, 1.1f, 4, 5}, {"酸液炮Lv3", 30, 1.0f, 5, 6}}, 25},
      {种类::机枪, k导弹, T::火伤害, {0.7f, 0.5f, 0.3f, 1}, {
           {"榴弹发射器Lv1", 35, 1.8f, 1, 4}, {"榴弹发射器Lv2", 60, 1.6f, 1, 5},
           {"榴弹发射器Lv3", 100, 1.4f, 1, 6}}, 0.1f, 连射_振动方式类型::随机角度, 6},
      {种类::机枪, k普通子弹, T::物理伤害, {0.85f, 0.85f, 0.85f, 1}, {
           {"'利爪'机枪Lv1", 12, 0.8f, 4, 2}, {"'利爪'机枪Lv2", 20, 0.7f, 5, 3},
           {"'利爪'机枪Lv3", 34, 0.6f, 6, 4}, {"'利爪'机枪Lv4", 56, 0.5f, 7, 5}}, 0.08f,
       连射_振动方式类型::柏林噪声_随机角度, 10},
      {种类::机枪, k导弹, T::物理伤害, {0.4f, 0.4f, 0.45f, 1}, {
           {"巨炮Lv1", 150, 3.0f, 1, 6}, {"巨炮Lv2", 300, 2.6f, 1, 8}}, 0.1f},
  };
  return table;
}

/// The shot a family is heard with, by what it fires: bullets are light, energy shots
/// and rockets medium, missiles, black holes and mines heavy.
const char* 射击音效(const 家族& f) {
  // A view makes the comparisons below compare text; comparing the raw pointers would depend on
  // where the strings are stored.
  const std::string_view 子弹 = f.子弹;
  if (子弹 == k普通子弹) return k音效_射击_轻;
  if (子弹 == k导弹 || 子弹 == k黑洞 || 子弹 == k地雷) return k音效_射击_重;
  // The fallback for every other projectile, here k光弹, k电流束 and k追踪火箭; a new one lands here unless
  // it is listed above.
  return k音效_射击_中;
}

/// A round base in the family's colour with the player's side's steel-blue rim, and a
/// barrel along the up axis with a bright muzzle.
void 外形(eng::Builder& b, eng::Color 颜色) {
  eng::Object& o = b.root();
  auto* 底座 = o.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.5f, 0.5f}, 颜色);
  底座->sorting_order = 20;
  底座->outline_width = 0.07f;
  底座->outline_color = eng::Color{0.2f, 0.45f, 0.65f, 1};
  eng::Object& 炮管 = b.child(o, "炮管");
  // The barrel is 0.45 long around this point, so it runs from 0.075 to 0.525 and its rear end
  // overlaps the base, which has radius 0.25.
  炮管.set_local_position(eng::Vec3{0, 0.3f, 0});
  auto* 管 = 炮管.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{0.14f, 0.45f},
                                            eng::Color{颜色.r * 0.6f, 颜色.g * 0.6f, 颜色.b * 0.6f, 1});
  管->sorting_order = 21;
  管->outline_width = 0.03f;
  管->outline_color = eng::Color{0.1f, 0.12f, 0.16f, 1};
  eng::Object& 炮口 = b.child(炮管, "炮口");
  // Relative to the barrel, so 0.52 from the turret's centre, right at the barrel's end.
  炮口.set_local_position(eng::Vec3{0, 0.22f, 0});
  炮口.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{0.18f, 0.06f}, 颜色)->sorting_order = 22;
}

// Fills the fields shared by the three turret kinds and returns the concrete type, so that each
// case can go on with the fields of its own kind.
template <class K>
K* 装配(eng::Builder& b, const 家族& f, const 等级& l) {
  K* k = b.root().add<K>();
  k->伤害 = l.伤害;
  k->类型 = f.类型;
  k->能量消耗 = l.能量消耗;
  k->子弹 = b.load(f.子弹);
  return k;
}

void 定义(const 家族& f, const 等级& l) {
  // Copies the family and the level into the recipe, so it does not depend on the table's
  // lifetime; the names inside them are string literals and stay valid.
  eng::define_template(std::string(k炮台路径) + l.名, [f, l](eng::Builder& b) {
    外形(b, f.颜色);
    b.root().add<播放音效>()->播放销毁 = false;
    b.root().add<发射器音效>(射击音效(f));
    switch (f.kind) {
      case 种类::机枪: {
        auto* k = 装配<炮台_机枪>(b, f, l);
        k->攻击间隔 = l.攻击间隔;
        k->弹幕数 = l.弹幕数;
        // For this kind 参数 is the time between shots of one burst, while 攻击间隔 above is the time
        // between bursts.
        k->射击间隔 = f.参数;
        k->振动方式 = f.振动;
        k->最大角度 = f.最大角度;
        // The top missile rack also carries the barrage skill.
        if (std::string_view(l.名) == "导弹发射架Lv4") {
          // The skill fires the same projectile with the same damage and type as the turret, so
          // changing the Lv4 row changes both.
          auto* 技能 = b.root().add<技能_导弹发射器>();
          技能->子弹 = b.load(f.子弹);
          技能->伤害 = l.伤害;
          技能->类型 = f.类型;
        }
        break;
      }
      case 种类::散射: {
        auto* k = 装配<炮台_散射>(b, f, l);
        k->攻击间隔 = l.攻击间隔;
        k->弹幕数 = l.弹幕数;
        // The angle is an int, so a fraction in the table would be cut off: 22.5 would become 22.
        k->角度 = static_cast<int>(f.参数);
        k->散射方式 = 散射方式类型::平均;
        break;
      }
      case 种类::电塔: {
        auto* k = 装配<炮台_电塔>(b, f, l);
        k->攻击间隔 = l.攻击间隔;
        k->弹幕数 = l.弹幕数;
        k->攻击半径 = f.参数;
        // Fixed here because 参数 already holds the radius for this kind.
        k->射击间隔 = 0.15f;
        k->寻敌标签组 = {寻敌标签::敌人, 寻敌标签::建筑};
        break;
      }
    }
  });
}

}  // namespace

void 定义_炮台() {
  // The catalogue's turret rows read their upkeep from these templates. The
  // lookup is a process-wide hook, which a return to program start clears:
  // installed on every call, the templates only once.
  字典::能量消耗查询 = [](const eng::Object& 模板) -> std::optional<int> {
    // An empty result means the template has no turret component, which is different from a turret
    // whose upkeep is 0.
    if (const 炮台基础* t = 模板.get<炮台基础>()) return t->能量消耗;
    return std::nullopt;
  };
  static bool done = false;
  if (done) return;
  done = true;
  // The recipes load their projectiles by path, so those templates are registered before the
  // turrets.
  定义_子弹种类();
  for (const 家族& f : 家族表())
    for (const 等级& l : f.等级组) 定义(f, l);
}

}  // namespace content
