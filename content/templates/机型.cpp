/*
 * Turns a constant table of vehicles into engine templates. 定义_机型 registers turrets and
 * projectiles first, then hands each table row to 定义, whose recipe puts a body and a volume on the
 * root and lets 模型, 攻击模块 and 机型技能 each add a child subtree. One size pair drives both the
 * collision volume and the drawn silhouette, so the two stay in proportion. The recipes keep
 * references into the table, which therefore has to stay alive and unchanged after registration.
 */
#include "content/templates/机型.h"

#include <string>
#include <string_view>
#include <vector>

#include "content/templates/子弹种类.h"
#include "content/templates/机型技能.h"
#include "content/templates/炮台.h"
#include "content/templates/阵营配色.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/combat/受击闪光.h"
#include "game/combat/寻敌标签.h"
#include "game/combat/自动寻敌.h"
#include "game/combat/武器槽.h"
#include "game/core/配件类.h"

namespace content {
namespace {

/// One weapon slot: where it sits on the hull, what it takes, whether it aims by itself and
/// the turret it starts with (0: none).
struct 槽 {
  // In the vehicle's own space with +y towards the nose, since the parent 攻击模块 is left at the
  // root's origin. The 战车's {0, 0.3} sits 0.3 ahead of the centre.
  eng::Vec2 位置;
  配件部位 部位;
  // Decides only whether the slot's search starts enabled; the search component is added either
  // way.
  bool 自瞄;
  // In the table the first slot of each vehicle names a turret and the others keep 0, so a vehicle
  // starts with one turret.
  int 初始炮台ID = 0;
};

// Picks the collision volume and, in 模型, the silhouette: a 方 vehicle gets treads, while a 胶囊 is
// told apart further by its sprite shape and name.
enum class 外形 { 方, 胶囊 };

/// One vehicle: its hull volume (box: width × height; capsule: height × radius), drag,
/// colours, the shape of its hull sprite and its slots.
struct 载具 {
  // More than a label: it completes the template path, is compared literally in 机型技能 to choose the
  // skill, and singles out 虫王 in 模型. Renaming a row means changing those comparisons too.
  const char* Name;
  外形 体;
  eng::Vec2 尺寸;
  float 阻力;
  eng::Color 主色;
  eng::Color 副色;
  // For a capsule this also selects the model: Circle gives the disc, Capsule the fuselage or the
  // worm.
  eng::SpriteShape 车身;
  std::vector<槽> 槽组;
};

using P = 配件部位;
// Catalogue IDs of the starting turrets.
constexpr int 机枪 = 11, 轨道炮 = 1, 利爪机枪 = 241, 巨炮 = 251, 酸液炮 = 221;

const std::vector<载具>& 载具表() {
  using S = eng::SpriteShape;
  // Static because 定义 captures the rows by reference; a local table would leave the registered
  // recipes with dangling references.
  static const std::vector<载具> table = {
      {"战车", 外形::方, {1.2f, 1.6f}, 5, {0.30f, 0.50f, 0.70f, 1}, {0.16f, 0.28f, 0.42f, 1}, S::Box,
       {{{0, 0.3f}, P::攻击A, false, 机枪}, {{-0.4f, -0.35f}, P::攻击A, false}, {{0.4f, -0.35f}, P::通用, false}}},
      {"战车-移动堡垒", 外形::方, {1.6f, 2.0f}, 6, {0.35f, 0.45f, 0.62f, 1}, {0.2f, 0.26f, 0.38f, 1}, S::Box,
       {{{0, 0.5f}, P::攻击A, false, 机枪},
        {{-0.55f, 0.1f}, P::攻击A, false},
        {{0.55f, 0.1f}, P::攻击A, false},
        {{-0.45f, -0.6f}, P::通用, false},
        {{0.45f, -0.6f}, P::医疗, false}}},
      {"战机", 外形::胶囊, {1.8f, 0.45f}, 5, {0.45f, 0.68f, 0.88f, 1}, {0.2f, 0.32f, 0.5f, 1}, S::Capsule,
       {{{-0.35f, 0.2f}, P::攻击A, false, 轨道炮}, {{0.35f, 0.2f}, P::攻击A, false}, {{0, -0.5f}, P::支援, false}}},
      {"战机_风暴雨燕", 外形::胶囊, {2.0f, 0.4f}, 5, {0.62f, 0.80f, 0.95f, 1}, {0.25f, 0.42f, 0.7f, 1}, S::Capsule,
       {{{-0.3f, 0.35f}, P::攻击A, false, 轨道炮}, {{0.3f, 0.35f}, P::攻击A, false}, {{0, -0.55f}, P::支援, false}}},
      {"A1", 外形::方, {1.0f, 1.4f}, 5, {0.20f, 0.62f, 0.62f, 1}, {0.1f, 0.32f, 0.34f, 1}, S::Box,
       {{{-0.35f, 0.4f}, P::攻击A, true, 利爪机枪},
        {{0.35f, 0.4f}, P::攻击A, true},
        {{-0.35f, -0.4f}, P::攻击A, true},
        {{0.35f, -0.4f}, P::攻击A, true}}},
      {"A1-冠军的荣耀", 外形::方, {1.0f, 1.4f}, 5, {0.30f, 0.80f, 0.85f, 1}, {0.95f, 0.8f, 0.25f, 1}, S::Box,
       {{{-0.35f, 0.4f}, P::攻击A, true, 利爪机枪},
        {{0.35f, 0.4f}, P::攻击A, true},
        {{-0.35f, -0.4f}, P::攻击A, true},
        {{0.35f, -0.4f}, P::攻击A, true}}},
      {"猎手", 外形::方, {1.1f, 1.5f}, 5, {0.22f, 0.50f, 0.45f, 1}, {0.55f, 0.8f, 0.75f, 1}, S::Box,
       {{{0, 0.5f}, P::攻击A, false, 机枪},
        {{-0.4f, 0.1f}, P::攻击A, true},
        {{0.4f, 0.1f}, P::攻击A, true},
        {{-0.4f, -0.45f}, P::攻击A, true},
        {{0.4f, -0.45f}, P::攻击A, true},
        {{0, -0.5f}, P::支援, false}}},
      {"坦克", 外形::方, {1.6f, 2.0f}, 8, {0.32f, 0.45f, 0.58f, 1}, {0.18f, 0.26f, 0.36f, 1}, S::Box,
       {{{0, 0.2f}, P::攻击A, false, 巨炮},
        {{-0.6f, 0.7f}, P::攻击A, true},
        {{0.6f, 0.7f}, P::攻击A, true},
        {{-0.65f, 0}, P::攻击A, true},
        {{0.65f, 0}, P::攻击A, true},
        {{-0.6f, -0.7f}, P::攻击A, true},
        {{0.6f, -0.7f}, P::攻击A, true},
        {{0, -0.75f}, P::通用, false}}},
      {"虫王", 外形::胶囊, {2.0f, 0.6f}, 5, {0.25f, 0.62f, 0.55f, 1}, {0.7f, 0.9f, 0.6f, 1}, S::Capsule,
       {{{0, 0.55f}, P::攻击A, false, 酸液炮}, {{-0.3f, -0.1f}, P::攻击A, false}, {{0.3f, -0.1f}, P::医疗, false}}},
      {"飞碟", 外形::胶囊, {1.4f, 0.7f}, 5, {0.55f, 0.72f, 0.82f, 1}, {0.3f, 0.9f, 0.9f, 1}, S::Circle,
       {{{0, 0.4f}, P::攻击A, true, 机枪},
        {{-0.4f, 0}, P::攻击A, true},
        {{0.4f, 0}, P::攻击A, true},
        {{0, -0.4f}, P::攻击A, true},
        {{0, 0}, P::支援, true}}},
  };
  return table;
}

// Returns the sprite so that callers can set polygon points or replace the default outline, which
// is derived from the fill colour.
eng::SpriteRenderer& 画(eng::Object& o, eng::SpriteShape 形, eng::Vec2 尺寸, eng::Color 色, int 次序) {
  auto* s = o.add<eng::SpriteRenderer>(形, 尺寸, 色);
  s->sorting_order = 次序;
  s->outline_width = 0.04f;
  s->outline_color = 暗色(色, 0.35f);
  return *s;
}

eng::Object& 部件(eng::Builder& b, eng::Object& 父, const char* 名, eng::Vec2 位置) {
  eng::Object& o = b.child(父, 名);
  o.set_local_position({位置.x, 位置.y, 0});
  return o;
}

/// A tracked hull: two treads with their links, the hull between them and a sloped front.
void 履带车(eng::Builder& b, eng::Object& m, const 载具& v, eng::Vec2 车身) {
  const eng::Color 履带色{0.16f, 0.19f, 0.23f, 1};
  for (int side : {-1, 1}) {
    // For the 战车, 1.2 wide, the tread centres lie at ±0.504 and are 0.288 wide. Their inner edges
    // at 0.36 tuck under the hull, whose half width is 0.396, so no gap shows.
    eng::Object& 边 = 部件(b, m, side < 0 ? "左侧" : "右侧", {side * 车身.x * 0.42f, 0});
    画(边, eng::SpriteShape::Box, {车身.x * 0.24f, 车身.y * 1.04f}, 履带色, 4);
    // The links across the tread.
    for (int i = 0; i < 5; ++i) {
      // Placed relative to the tread, hence x 0. The factors run from -0.4 to 0.4 in steps of 0.2,
      // which centres the five links on the tread.
      eng::Object& 节 = 部件(b, 边, "履带节", {0, 车身.y * (-0.4f + 0.2f * static_cast<float>(i))});
      节.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{车身.x * 0.22f, 车身.y * 0.05f},
                                   eng::Color{0.32f, 0.36f, 0.4f, 1})
          ->sorting_order = 4;
    }
  }
  eng::Object& 前 = 部件(b, m, "前装甲", {0, 车身.y * 0.38f});
  auto& 斜 = 画(前, eng::SpriteShape::Polygon, {车身.x * 0.6f, 车身.y * 0.2f}, 暗色(v.主色, 1.25f), 6);
  const float w = 车身.x * 0.3f, h = 车身.y * 0.1f;
  // A trapezoid narrowing towards the nose, in the part's own units rather than fractions: for the
  // 战车 the rear corners are at ±0.36 and the front ones at ±0.252.
  斜.set_points({{-w, -h}, {w, -h}, {w * 0.7f, h}, {-w * 0.7f, h}});
}

/// A fuselage with swept wings and a tail.
void 战机(eng::Builder& b, eng::Object& m, const 载具& v, eng::Vec2 车身) {
  const float 翼展 = 车身.x * 2.6f, L = 车身.y;
  eng::Object& 翼 = 部件(b, m, "机翼", {0, -L * 0.05f});
  auto& w = 画(翼, eng::SpriteShape::Polygon, {翼展, L * 0.5f}, 暗色(v.主色, 0.8f), 4);
  // Six points around the outline, mirrored in x. For the 战机, 0.9 wide and 1.8 long, the tips
  // reach ±1.17, well outside the collision capsule, so the wings are only visual.
  w.set_points({{0, L * 0.25f}, {翼展 * 0.5f, -L * 0.12f}, {翼展 * 0.5f, -L * 0.22f}, {0, -L * 0.1f},
                {-翼展 * 0.5f, -L * 0.22f}, {-翼展 * 0.5f, -L * 0.12f}});
  eng::Object& 尾 = 部件(b, m, "尾翼", {0, -L * 0.42f});
  auto& t = 画(尾, eng::SpriteShape::Polygon, {车身.x * 1.4f, L * 0.16f}, 暗色(v.主色, 0.7f), 4);
  t.set_points({{0, L * 0.08f}, {车身.x * 0.7f, -L * 0.08f}, {-车身.x * 0.7f, -L * 0.08f}});
}

/// A disc with a rim and a dome.
void 飞碟(eng::Builder& b, eng::Object& m, const 载具& v, eng::Vec2 车身) {
  eng::Object& 环 = 部件(b, m, "外环", {0, 0});
  auto& r = 画(环, eng::SpriteShape::Circle, {车身.x * 1.15f, 车身.x * 1.15f}, 暗色(v.主色, 0.55f), 4);
  // Has to follow 画, which has already written its own outline width and colour.
  r.outline_width = 0.08f;
  r.outline_color = v.副色;
}

/// A segmented body with mandibles at the front.
void 虫(eng::Builder& b, eng::Object& m, const 载具& v, eng::Vec2 车身) {
  for (int i = 0; i < 3; ++i) {
    // Steps back by 0.3 of the length per segment while the width shrinks: for the 虫王 the centres
    // are 0.3, -0.3 and -0.9 and the widths 1.44, 1.26 and 1.08.
    eng::Object& 节 = 部件(b, m, "体节", {0, 车身.y * (0.15f - 0.3f * static_cast<float>(i))});
    画(节, eng::SpriteShape::Circle, {车身.x * (1.2f - 0.15f * static_cast<float>(i)), 车身.x * 0.9f},
      暗色(v.主色, 0.85f), 4);
  }
  for (int side : {-1, 1}) {
    eng::Object& 颚 = 部件(b, m, side < 0 ? "左颚" : "右颚", {side * 车身.x * 0.25f, 车身.y * 0.5f});
    auto& j = 画(颚, eng::SpriteShape::Polygon, {车身.x * 0.3f, 车身.y * 0.2f}, v.副色, 4);
    // Multiplying x by side mirrors one shape for both mandibles; y stays the same so that both
    // point forward.
    j.set_points({{0, 0}, {side * 车身.x * 0.05f, 车身.y * 0.2f}, {-side * 车身.x * 0.12f, 车身.y * 0.05f}});
  }
}

/// The hull in the vehicle's colour, a cockpit and the kind's own silhouette (treads, wings,
/// a rim or segments); it flashes when the player is hit.
void 模型(eng::Builder& b, const 载具& v) {
  eng::Object& m = b.child(b.root(), "模型");
  const bool 方 = v.体 == 外形::方;
  // Brings the size to width × length for drawing. A capsule stores length and radius, so the 战机's
  // {1.8, 0.45} becomes {0.9, 1.8}; a disc uses its first number for both, ignoring the radius.
  const eng::Vec2 车身 = 方 ? v.尺寸 : (v.车身 == eng::SpriteShape::Circle
                                            ? eng::Vec2{v.尺寸.x, v.尺寸.x}
                                            : eng::Vec2{v.尺寸.y * 2, v.尺寸.x});
  const bool 虫王 = std::string_view(v.Name) == "虫王";
  // The worm is a capsule with a capsule sprite as well, so it must be excluded by name or it
  // would be drawn with wings.
  const bool 战机身 = !方 && v.车身 == eng::SpriteShape::Capsule && !虫王;
  // The hull is drawn narrower than the volume where side parts fill the rest: 0.66 of the width
  // beside treads, 0.6 between wings. Disc and worm use the full size.
  画(m, v.车身, 方 ? eng::Vec2{车身.x * 0.66f, 车身.y * 0.92f} : 战机身 ? eng::Vec2{车身.x * 0.6f, 车身.y} : 车身,
    v.主色, 5);
  eng::Object& 座舱 = 部件(b, m, "座舱", {0, 车身.y * 0.12f});
  画(座舱, eng::SpriteShape::Circle, eng::Vec2{车身.x * 0.36f, 车身.x * 0.36f}, v.副色, 6);
  if (方)
    履带车(b, m, v, 车身);
  else if (v.车身 == eng::SpriteShape::Circle)
    飞碟(b, m, v, 车身);
  else if (虫王)
    虫(b, m, v, 车身);
  else
    战机(b, m, v, 车身);
  m.add<受击闪光>()->看玩家 = true;
}

/// The slots under "攻击模块": each tagged "武器槽", with its marker and its own search.
void 攻击模块(eng::Builder& b, const 载具& v) {
  eng::Object& 模块 = b.child(b.root(), "攻击模块");
  int n = 0;
  for (const 槽& s : v.槽组) {
    // Numbering starts at 1 in table order, so reordering the rows renames the slots.
    eng::Object& o = b.child(模块, "武器槽" + std::to_string(++n));
    o.set_tag("武器槽");
    o.set_local_position({s.位置.x, s.位置.y, 0});
    auto* 标记 = o.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.45f, 0.45f},
                                            eng::Color{1, 1, 1, 0.35f});
    // Above the turret sprites, which use orders 20 to 22, so that a mounted turret does not cover
    // the marker once it is made visible.
    标记->sorting_order = 30;
    标记->visible = false;
    auto* 寻敌 = o.add<自动寻敌>();
    寻敌->半径 = 12;
    寻敌->频率 = 0.5f;
    寻敌->寻敌Tag = {寻敌标签::敌人, 寻敌标签::建筑};
    寻敌->set_enabled(s.自瞄);
    auto* 槽组件 = o.add<武器槽>();
    槽组件->类型 = 武器槽类型::主武器;
    槽组件->部位 = s.部位;
    槽组件->初始炮台ID = s.初始炮台ID;
  }
}

void 定义(const 载具& v) {
  eng::define_template(std::string(k机型路径) + v.Name, [&v](eng::Builder& b) {
    eng::Object& root = b.root();
    eng::Body* body = root.add<eng::Body>();
    body->drag = v.阻力;
    // The same pair means width and height for a box but length and radius for a capsule, so the
    // two calls must not be swapped.
    if (v.体 == 外形::方)
      root.add<eng::Volume>(eng::Volume::box(v.尺寸));
    else
      root.add<eng::Volume>(eng::Volume::capsule(v.尺寸.x, v.尺寸.y));
    模型(b, v);
    攻击模块(b, v);
    机型技能(b, root, v.Name);
  });
}

}  // namespace

void 定义_机型() {
  static bool done = false;
  if (done) return;
  done = true;
  // Slots refer to turrets by ID and the skill launchers load projectiles by path, so both sets
  // are registered before the vehicles.
  定义_炮台();
  定义_子弹种类();
  for (const 载具& v : 载具表()) 定义(v);
}

}  // namespace content
