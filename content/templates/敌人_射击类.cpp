#include "content/templates/敌人_射击类.h"

#include <cmath>
#include <vector>

#include "content/sounds/音效.h"
#include "content/templates/敌人掉落.h"
#include "content/templates/爆炸粒子.h"
#include "engine/core/audio.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/combat/子弹阵营颜色修正.h"
#include "game/combat/受击闪光.h"
#include "game/combat/子弹_普通.h"
#include "game/combat/攻击方式_连射.h"
#include "game/combat/近战伤害.h"
#include "game/core/物理层.h"
#include "game/core/自动销毁.h"
#include "game/enemies/敌人AI_坦克.h"
#include "game/enemies/敌人AI_投射手.h"
#include "game/enemies/敌人AI_跟踪球.h"
#include "game/enemies/敌人AI_飞机.h"
#include "game/enemies/敌人AI_飞机_02.h"
#include "game/enemies/敌人属性.h"
#include "game/enemies/敌人死亡特效.h"
#include "game/ui/播放音效.h"

namespace content {
namespace {

/// What an enemy's attributes start from.
struct 属性值 {
  int 生命 = 50;
  int 防御 = 0;
  float 基础移速 = 1;
  float 成长移速 = 0.05f;
  敌人种类_结构 结构 = 敌人种类_结构::无特别;
  const char* 死亡音效 = k音效_敌人_死亡;
  掉落档次 掉落 = 掉落档次::普通;
};

/// The body of an enemy: the creature layer, the "敌人" tag (so turrets find it and their
/// bullets hit it), its attributes, and a circle volume on a body. Ground units are solid on
/// a dynamic body; fliers and rollers pass over others with a trigger on a kinematic body.
敌人属性& 敌人本体(eng::Object& o, const 属性值& v, float 半径, bool 飞行) {
  o.set_layer(物理层::生物);
  o.set_tag("敌人");
  auto* body = o.add<eng::Body>();
  body->kinematic = 飞行;
  body->drag = 8;
  o.add<eng::Volume>(eng::Volume::circle(半径, 飞行));
  auto* a = o.add<敌人属性>();
  a->生命 = v.生命;
  a->防御 = v.防御;
  a->基础移速 = v.基础移速;
  a->成长移速 = v.成长移速;
  a->结构 = v.结构;
  // Hurt and death sounds through a sound player that stays with the enemy.
  auto* 声源 = o.add<eng::AudioSource>();
  o.add<播放音效>()->播放销毁 = false;
  a->播放音效 = eng::Ref<eng::AudioSource>(声源);
  a->受伤音效 = {k音效_敌人_受伤};
  a->死亡音效 = {v.死亡音效};
  添加敌人掉落(o, v.掉落);
  o.add<受击闪光>();
  return *a;
}

eng::SpriteRenderer& 图形(eng::Object& o, eng::SpriteShape 形状, eng::Vec2 尺寸, eng::Color 颜色, int 次序 = 10) {
  auto* s = o.add<eng::SpriteRenderer>(形状, 尺寸, 颜色);
  s->sorting_order = 次序;
  s->outline_width = 0.05f;
  s->outline_color = eng::Color{颜色.r * 0.4f, 颜色.g * 0.4f, 颜色.b * 0.4f, 1};
  return *s;
}

/// The inactive child "死亡特效": a short flash of the enemy's colour and a burst of sparks
/// left where it goes. (The
/// effect's fade darkens the colour much faster than it clears it, so it is not used: a dark
/// disc would linger.)
eng::Object& 死亡特效(eng::Builder& b, float 半径, eng::Color 颜色, float 秒 = 0.35f) {
  eng::Object& fx = b.child(b.root(), "死亡特效");
  auto* flash = fx.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{2 * 半径, 2 * 半径},
                                            eng::Color{颜色.r, 颜色.g, 颜色.b, 0.7f});
  flash->sorting_order = 4;
  auto* effect = fx.add<敌人死亡特效>();
  effect->生命周期 = 秒;
  effect->spriteRenderer = eng::Ref<eng::SpriteRenderer>(flash);
  添加爆炸粒子(fx, 颜色, 半径, 秒);
  fx.set_active(false);
  return fx;
}

/// A triangle pointing along the up axis.
void 机身(eng::Object& o, float 长, float 宽, eng::Color 颜色) {
  auto& s = 图形(o, eng::SpriteShape::Polygon, {宽, 长}, 颜色);
  s.set_points({{0, 长 * 0.5f}, {-宽 * 0.5f, -长 * 0.5f}, {0, -长 * 0.25f}, {宽 * 0.5f, -长 * 0.5f}});
}

/// A stage piece of the bullet: a small circle that goes by itself.
void 子弹阶段(eng::Builder& b, const char* 名, float 直径, eng::Color 颜色, float 秒, bool 激活) {
  eng::Object& o = b.child(b.root(), 名);
  o.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{直径, 直径}, 颜色)->sorting_order = 31;
  o.add<自动销毁>()->生命周期 = 秒;
  o.set_active(激活);
}

void 定义敌人子弹() {
  eng::define_template(k敌人子弹, [](eng::Builder& b) {
    eng::Object& r = b.root();
    r.add<eng::Body>()->kinematic = true;
    r.add<eng::Volume>(eng::Volume::circle(0.15f, true));
    auto* k = r.add<子弹_普通>();
    k->移速 = 7;
    k->飞行时间 = 1.6f;
    子弹阶段(b, "前", 0.4f, eng::Color::rgb8(255, 200, 160, 200), 0.08f, true);
    eng::Object& 中 = b.child(r, "中");
    auto* sr = 中.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.3f, 0.3f});
    sr->sorting_order = 30;
    子弹阶段(b, "后", 0.5f, eng::Color::rgb8(255, 150, 120, 200), 0.2f, false);
    r.add<子弹阵营颜色修正>()->图片组 = {sr};
  });
}

/// Flies straight through, a three-shot burst of 3 while the player is within 7.
void 定义飞机() {
  eng::define_template(k敌人_飞机, [](eng::Builder& b) {
    eng::Object& o = b.root();
    const eng::Color 颜色{0.88f, 0.26f, 0.22f, 1};
    敌人本体(o, {.生命 = 40}, 0.45f, true);
    机身(o, 1.1f, 1.0f, 颜色);
    eng::Object& 炮口 = b.child(o, "炮口");
    图形(炮口, eng::SpriteShape::Box, {0.1f, 0.35f}, eng::Color{0.3f, 0.1f, 0.1f, 1}, 11);
    auto* ai = o.add<敌人AI_飞机>();
    ai->发射器 = 炮口.ref();
    ai->子弹 = b.load(k敌人子弹);
    ai->伤害 = 3;
    ai->射击间隔 = 0.15f;
    ai->弹幕数 = 3;
    ai->攻击间隔 = 2;
    ai->攻击距离 = 7;
    ai->移动速度 = 2.5f;
    死亡特效(b, 0.8f, 颜色);
  });
}

/// One of the second plane's guns: a two-shot burst of 3 on each "攻击", nothing between.
void 炮位(eng::Builder& b, eng::Object& 父, const char* 名, float x) {
  eng::Object& g = b.child(父, 名);
  g.set_local_position({x, 0.2f, 0});
  图形(g, eng::SpriteShape::Box, {0.12f, 0.5f}, eng::Color{0.25f, 0.2f, 0.35f, 1}, 11);
  auto* p = g.add<攻击方式_连射>();
  p->持续 = false;
  p->子弹 = b.load(k敌人子弹);
  p->伤害 = 3;
  p->阵营 = 阵营::敌人;
  p->弹幕数 = 2;
  p->射击间隔 = 0.12f;
}

/// Closes in to 4.2, strafes, and fires both guns every 3 s while within 6.
void 定义飞机_02() {
  eng::define_template(k敌人_飞机_02, [](eng::Builder& b) {
    eng::Object& o = b.root();
    const eng::Color 颜色{0.62f, 0.32f, 0.85f, 1};
    敌人本体(o, {.生命 = 90, .结构 = 敌人种类_结构::机械, .掉落 = 掉落档次::强}, 0.6f, true);
    机身(o, 1.3f, 1.5f, 颜色);
    eng::Object& 组 = b.child(o, "发射器组");
    炮位(b, 组, "左炮", -0.45f);
    炮位(b, 组, "右炮", 0.45f);
    auto* ai = o.add<敌人AI_飞机_02>();
    ai->发射器组_父物体 = 组.ref();
    ai->攻击距离 = 6;
    死亡特效(b, 1.0f, 颜色);
  });
}

/// Drives up to 4.9, circles, backs off inside 2.8; a two-shot burst of 6 every 3 s within 7.
void 定义坦克() {
  eng::define_template(k敌人_坦克, [](eng::Builder& b) {
    eng::Object& o = b.root();
    const eng::Color 颜色{0.66f, 0.3f, 0.18f, 1};
    敌人本体(o, {.生命 = 160, .防御 = 2, .结构 = 敌人种类_结构::机械, .掉落 = 掉落档次::强}, 0.6f, false).成长移速 = 0.03f;
    o.get<eng::Body>()->mass = 3;
    图形(o, eng::SpriteShape::Box, {0.8f, 1.2f}, 颜色);
    // Dark treads either side of the hull.
    for (float x : {-0.5f, 0.5f}) {
      eng::Object& 履带 = b.child(o, "履带");
      履带.set_local_position({x, 0, 0});
      图形(履带, eng::SpriteShape::Box, {0.26f, 1.35f}, eng::Color{0.22f, 0.14f, 0.12f, 1}, 9);
    }
    eng::Object& 炮塔 = b.child(o, "炮塔");
    图形(炮塔, eng::SpriteShape::Circle, {0.6f, 0.6f}, eng::Color{0.5f, 0.2f, 0.12f, 1}, 11);
    eng::Object& 炮管 = b.child(炮塔, "炮管");
    炮管.set_local_position({0, 0.45f, 0});
    图形(炮管, eng::SpriteShape::Box, {0.16f, 0.65f}, eng::Color{0.35f, 0.14f, 0.1f, 1}, 12);
    auto* ai = o.add<敌人AI_坦克>();
    ai->发射器 = 炮塔.ref();
    ai->子弹 = b.load(k敌人子弹);
    ai->伤害 = 6;
    ai->射击间隔 = 0.25f;
    ai->弹幕数 = 2;
    ai->攻击间隔 = 3;
    ai->攻击距离 = 7;
    ai->移动速度 = 2.5f;
    ai->目标刷新间隔 = 2;
    死亡特效(b, 1.0f, 颜色);
  });
}

/// Rolls at the player at 3 units a second and bursts on contact: 10 within 1.5.
void 定义跟踪球() {
  eng::define_template(k敌人_跟踪球, [](eng::Builder& b) {
    eng::Object& o = b.root();
    const eng::Color 颜色{1.0f, 0.6f, 0.15f, 1};
    敌人本体(o, {.生命 = 20, .基础移速 = 3, .死亡音效 = k音效_爆炸_小}, 0.35f, true);
    图形(o, eng::SpriteShape::Circle, {0.7f, 0.7f}, 颜色);
    // Spikes behind the ball: a mine that rolls.
    eng::Object& 刺 = b.child(o, "刺");
    auto& star = 图形(刺, eng::SpriteShape::Polygon, {1, 1}, eng::Color{0.7f, 0.25f, 0.08f, 1}, 9);
    std::vector<eng::Vec2> pts;
    for (int i = 0; i < 16; ++i) {
      const float a = static_cast<float>(i) * 3.14159265f / 8;
      const float rr = i % 2 ? 0.3f : 0.5f;
      pts.push_back({rr * std::sin(a), rr * std::cos(a)});
    }
    star.set_points(std::move(pts));
    o.add<敌人AI_跟踪球>();
    // The explosion it leaves when it touches the player or is killed.
    eng::Object& fx = 死亡特效(b, 1.5f, 颜色, 0.5f);
    fx.add<eng::Body>()->kinematic = true;
    fx.add<eng::Volume>(eng::Volume::circle(1.5f, true));
    auto* m = fx.add<近战伤害>();
    m->阵营 = 阵营::敌人;
    m->伤害 = 10;
    m->类型 = 伤害参数类型::火伤害;
    m->方式 = 近战伤害::触发方式::开后一直关;
    m->推力 = 2;
    m->伤害显示 = 近战伤害::伤害显示方式::在敌人;
  });
}

/// Keeps 8 away and summons a tracking ball every 10 s.
void 定义投射手() {
  eng::define_template(k敌人_投射手, [](eng::Builder& b) {
    eng::Object& o = b.root();
    const eng::Color 颜色{0.8f, 0.25f, 0.6f, 1};
    敌人本体(o, {.生命 = 70, .结构 = 敌人种类_结构::肉体, .掉落 = 掉落档次::强}, 0.55f, false);
    auto& s = 图形(o, eng::SpriteShape::Polygon, {1.2f, 1.2f}, 颜色);
    s.set_points({{0, 0.6f}, {0.15f, 0.15f}, {0.6f, 0}, {0.15f, -0.15f},
                  {0, -0.6f}, {-0.15f, -0.15f}, {-0.6f, 0}, {-0.15f, 0.15f}});
    auto* ai = o.add<敌人AI_投射手>();
    ai->召唤 = b.load(k敌人_跟踪球);
    死亡特效(b, 0.9f, 颜色);
  });
}

}  // namespace

void 注册敌人模板_射击类() {
  static bool done = false;
  if (done) return;
  done = true;
  定义敌人子弹();
  定义飞机();
  定义飞机_02();
  定义坦克();
  定义跟踪球();
  定义投射手();
}

}  // namespace content
