#include "content/templates/地图建筑.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/sounds/音效.h"
#include "content/templates/敌人_射击类.h"
#include "content/templates/敌人掉落.h"
#include "content/templates/爆炸粒子.h"
#include "content/templates/阵营配色.h"
#include "engine/core/audio.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/combat/受击闪光.h"
#include "game/core/物理层.h"
#include "game/enemies/敌人AI_坦克.h"
#include "game/enemies/敌人死亡特效.h"
#include "game/ui/播放音效.h"
#include "game/world/区块建筑_建筑属性.h"
#include "game/world/区块建筑生成.h"
#include "game/world/建筑属性.h"

namespace content {
namespace {

constexpr float kS = 16;  // block edge: building offsets are whole blocks
using 形 = eng::SpriteShape;

/// What a building starts from.
struct 建筑值 {
  int 生命 = 300;
  int 防御 = 3;
  掉落档次 掉落 = 掉落档次::强;
};

eng::SpriteRenderer& 画(eng::Object& o, 形 形状, eng::Vec2 尺寸, eng::Color 颜色, int 次序) {
  auto* s = o.add<eng::SpriteRenderer>(形状, 尺寸, 颜色);
  s->sorting_order = 次序;
  s->outline_width = 0.06f;
  s->outline_color = 暗色(颜色, 0.4f);
  return *s;
}

std::vector<eng::Vec2> 正多边形(int n, float r, float 起始 = 0) {
  std::vector<eng::Vec2> pts;
  for (int i = 0; i < n; ++i) {
    const float a = 起始 + static_cast<float>(i) * 6.2831853f / static_cast<float>(n);
    pts.push_back({r * std::sin(a), r * std::cos(a)});
  }
  return pts;
}

/// A building of a set: a child at its block offset with the placement marker; the body
/// of a structure (creature layer, tag "建筑" so every side's shots hit it, a solid box on
/// a fixed body), its attributes, sounds, drops, the hit flash and a death burst.
eng::Object& 建筑(eng::Builder& b, const char* 名, eng::Vec2 偏移, 单个建筑生成类型 类型, const 建筑值& v,
                 eng::Vec2 体积, eng::Color 颜色) {
  eng::Object& o = b.child(b.root(), 名);
  o.set_local_position({偏移 * kS, 0});
  o.add<区块建筑_建筑属性>()->建筑属性.生成类型 = 类型;
  o.set_layer(物理层::生物);
  o.set_tag("建筑");
  o.add<eng::Body>()->kinematic = true;
  o.add<eng::Volume>(eng::Volume::box(体积));
  auto* a = o.add<建筑属性>();
  a->生命 = v.生命;
  a->防御 = v.防御;
  a->结构 = 敌人种类_结构::机械;
  a->是否免疫减速 = true;
  a->是否免疫控制 = true;
  auto* 声源 = o.add<eng::AudioSource>();
  o.add<播放音效>()->播放销毁 = false;
  a->播放音效 = eng::Ref<eng::AudioSource>(声源);
  a->受伤音效 = {k音效_敌人_受伤};
  a->死亡音效 = {k音效_爆炸_小};
  添加敌人掉落(o, v.掉落);
  o.add<受击闪光>();
  // The burst it leaves where it stood.
  eng::Object& fx = b.child(o, "死亡特效");
  const float 半径 = std::max(体积.x, 体积.y) * 0.6f;
  auto* flash = fx.add<eng::SpriteRenderer>(形::Circle, eng::Vec2{2 * 半径, 2 * 半径},
                                            eng::Color{颜色.r, 颜色.g, 颜色.b, 0.7f});
  flash->sorting_order = 4;
  auto* effect = fx.add<敌人死亡特效>();
  effect->生命周期 = 0.5f;
  effect->spriteRenderer = eng::Ref<eng::SpriteRenderer>(flash);
  添加爆炸粒子(fx, 颜色, 半径, 0.5f);
  fx.set_active(false);
  return o;
}

/// A watchtower: a turning octagonal turret that fires three-shot bursts at whoever of
/// the player's side comes within 8. It never moves and is never taken away for distance.
void 哨塔(eng::Builder& b, eng::Vec2 偏移, 单个建筑生成类型 类型) {
  const eng::Color 颜色{0.66f, 0.28f, 0.2f, 1};
  eng::Object& o = 建筑(b, "哨塔", 偏移, 类型, {.生命 = 260, .防御 = 3}, {2, 2}, 颜色);
  画(o, 形::Polygon, {2.2f, 2.2f}, 颜色, 8).set_points(正多边形(8, 1.1f, 0.3927f));
  eng::Object& 塔身 = b.child(o, "塔身");
  画(塔身, 形::Circle, {1.2f, 1.2f}, 暗色(颜色, 0.75f), 9);
  eng::Object& 炮管 = b.child(塔身, "炮管");
  炮管.set_local_position({0, 0.8f, 0});
  画(炮管, 形::Box, {0.24f, 0.9f}, 暗色(颜色, 0.5f), 10);
  auto* ai = o.add<敌人AI_坦克>();
  ai->发射器 = 塔身.ref();
  ai->子弹 = b.load(k敌人子弹);
  ai->伤害 = 5;
  ai->弹幕数 = 3;
  ai->射击间隔 = 0.2f;
  ai->攻击间隔 = 2.5f;
  ai->攻击距离 = 8;
  ai->寻敌半径 = 8;
  ai->移动速度 = 0;
  ai->目标刷新间隔 = 0.5f;
  ai->过远自动销毁 = 0;
}

/// A depot: crates behind a wall, tough, and worth breaking for what falls out.
void 仓库(eng::Builder& b, eng::Vec2 偏移, 单个建筑生成类型 类型) {
  const eng::Color 颜色{0.55f, 0.2f, 0.22f, 1};
  eng::Object& o = 建筑(b, "仓库", 偏移, 类型, {.生命 = 400, .防御 = 4, .掉落 = 掉落档次::精英}, {3.2f, 2.4f}, 颜色);
  画(o, 形::Box, {3.2f, 2.4f}, 颜色, 8);
  for (float x : {-0.8f, 0.8f}) {
    eng::Object& 箱 = b.child(o, "货箱");
    箱.set_local_position({x, 0, 0});
    画(箱, 形::Box, {1.1f, 1.6f}, eng::Color{0.72f, 0.38f, 0.2f, 1}, 9);
  }
}

/// The command post at the heart of a fortress: large, armoured, a purple core.
void 指挥所(eng::Builder& b, eng::Vec2 偏移, 单个建筑生成类型 类型) {
  const eng::Color 颜色{0.45f, 0.24f, 0.6f, 1};
  eng::Object& o = 建筑(b, "指挥所", 偏移, 类型, {.生命 = 1200, .防御 = 6, .掉落 = 掉落档次::精英}, {4, 4}, 颜色);
  画(o, 形::Box, {4, 4}, 颜色, 8);
  eng::Object& 核心 = b.child(o, "核心");
  画(核心, 形::Circle, {2, 2}, eng::Color{0.85f, 0.3f, 0.55f, 1}, 9);
  for (eng::Vec2 p : {eng::Vec2{-1.6f, -1.6f}, {1.6f, -1.6f}, {-1.6f, 1.6f}, {1.6f, 1.6f}}) {
    eng::Object& 角 = b.child(o, "角楼");
    角.set_local_position({p, 0});
    画(角, 形::Box, {0.9f, 0.9f}, 暗色(颜色, 0.7f), 9);
  }
}

/// A crystal pylon: a magenta shard on a base that fires long, slow bursts within 10.
void 晶塔(eng::Builder& b, eng::Vec2 偏移, 单个建筑生成类型 类型) {
  const eng::Color 颜色{0.78f, 0.26f, 0.66f, 1};
  eng::Object& o = 建筑(b, "晶塔", 偏移, 类型, {.生命 = 320, .防御 = 2}, {1.6f, 1.6f}, 颜色);
  画(o, 形::Polygon, {2, 2}, 暗色(颜色, 0.6f), 8).set_points(正多边形(6, 1.0f));
  eng::Object& 晶 = b.child(o, "晶体");
  画(晶, 形::Polygon, {1, 1.8f}, 颜色, 9).set_points({{0, 1.1f}, {0.5f, 0}, {0, -0.7f}, {-0.5f, 0}});
  auto* ai = o.add<敌人AI_坦克>();
  ai->发射器 = 晶.ref();
  ai->子弹 = b.load(k敌人子弹);
  ai->伤害 = 4;
  ai->弹幕数 = 5;
  ai->射击间隔 = 0.12f;
  ai->攻击间隔 = 4;
  ai->攻击距离 = 10;
  ai->寻敌半径 = 10;
  ai->移动速度 = 0;
  ai->目标刷新间隔 = 0.5f;
  ai->过远自动销毁 = 0;
}

/// Broken walls: weak, but they still block the way.
void 废墟(eng::Builder& b, eng::Vec2 偏移, 单个建筑生成类型 类型) {
  const eng::Color 颜色{0.5f, 0.3f, 0.26f, 1};
  eng::Object& o = 建筑(b, "废墟", 偏移, 类型, {.生命 = 150, .防御 = 1, .掉落 = 掉落档次::普通}, {3, 1}, 颜色);
  画(o, 形::Box, {3, 1}, 颜色, 8);
  eng::Object& 断墙 = b.child(o, "断墙");
  断墙.set_local_position({-1.1f, 1, 0});
  画(断墙, 形::Box, {0.8f, 1.4f}, 暗色(颜色, 0.8f), 8);
}

/// A radar: a dish on a mast, keeping watch over an ordinary stretch.
void 雷达(eng::Builder& b, eng::Vec2 偏移, 单个建筑生成类型 类型) {
  const eng::Color 颜色{0.6f, 0.22f, 0.3f, 1};
  eng::Object& o = 建筑(b, "雷达", 偏移, 类型, {.生命 = 350, .防御 = 3}, {2.2f, 2.2f}, 颜色);
  画(o, 形::Box, {2.2f, 2.2f}, 暗色(颜色, 0.7f), 8);
  eng::Object& 盘 = b.child(o, "雷达盘");
  画(盘, 形::Circle, {1.8f, 1.8f}, 颜色, 9);
  eng::Object& 天线 = b.child(盘, "天线");
  画(天线, 形::Box, {0.16f, 1.2f}, eng::Color{0.9f, 0.55f, 0.45f, 1}, 10);
}

using 放置函数 = void (*)(eng::Builder&, eng::Vec2, 单个建筑生成类型);
struct 楼 {
  放置函数 放置;
  eng::Vec2 偏移;  // in blocks
  单个建筑生成类型 类型;
};
struct 集合 {
  区块类型 区块;
  const char* 名称;
  int 距离;             // least distance of the region's peak from the origin
  整数区间 数量;        // region sizes it suits
  std::vector<楼> 楼组;
};

constexpr auto 必 = 单个建筑生成类型::必要的;
constexpr auto 可 = 单个建筑生成类型::非必要的;

/// The sets. None reaches the start: the nearest peak that takes one lies three blocks out.
const std::vector<集合>& 集合表() {
  static const std::vector<集合> 表{
      {区块类型::特殊区块1, "前哨", 48, {1, 9999}, {{哨塔, {0, 0}, 必}, {仓库, {1, 0}, 可}}},
      {区块类型::特殊区块1, "晶塔阵", 320, {3, 9999},
       {{晶塔, {0, 0}, 必}, {晶塔, {1, 1}, 可}, {晶塔, {-1, -1}, 可}, {哨塔, {1, -1}, 可}}},
      {区块类型::特殊区块1, "要塞", 160, {5, 9999},
       {{指挥所, {0, 0}, 必},
        {哨塔, {2, 0}, 可},
        {哨塔, {-2, 0}, 可},
        {哨塔, {0, 2}, 可},
        {哨塔, {0, -2}, 可},
        {仓库, {1, 1}, 可}}},
      {区块类型::普通区块, "废墟", 32, {1, 9999}, {{废墟, {0, 0}, 必}, {废墟, {-1, 1}, 可}}},
      {区块类型::普通区块, "雷达站", 200, {4, 9999}, {{雷达, {0, 0}, 必}, {哨塔, {1, 0}, 可}, {哨塔, {-1, 0}, 可}}},
  };
  return 表;
}

std::string 路径之(const 集合& s) {
  return 区块建筑生成::建筑模板路径(s.区块, 建筑类型::普通建筑, s.名称);
}

/// A flat decoration below the units: no body, just marks on the ground.
void 定义装饰(const char* 路径, std::function<void(eng::Builder&)> 画法) {
  eng::define_template(路径, [画法](eng::Builder& b) { 画法(b); });
}

void 定义散布物体() {
  定义装饰(k石块, [](eng::Builder& b) {
    画(b.root(), 形::Polygon, {1.4f, 1.1f}, eng::Color{0.4f, 0.39f, 0.37f, 1}, -15)
        .set_points({{-0.7f, -0.3f}, {-0.3f, 0.5f}, {0.4f, 0.55f}, {0.7f, 0}, {0.3f, -0.5f}});
  });
  定义装饰(k灌木, [](eng::Builder& b) {
    const eng::Color 绿{0.22f, 0.38f, 0.2f, 1};
    for (eng::Vec2 p : {eng::Vec2{0, 0}, {0.5f, 0.3f}, {-0.45f, 0.25f}}) {
      eng::Object& o = b.child(b.root(), "叶");
      o.set_local_position({p, 0});
      画(o, 形::Circle, {0.8f, 0.8f}, 绿, -15);
    }
  });
  定义装饰(k残骸, [](eng::Builder& b) {
    const eng::Color 锈{0.3f, 0.22f, 0.2f, 1};
    画(b.root(), 形::Box, {1.8f, 0.9f}, 锈, -15);
    eng::Object& o = b.child(b.root(), "碎片");
    o.set_local_position({0.9f, 0.6f, 0});
    o.set_local_angle(35);
    画(o, 形::Box, {0.7f, 0.35f}, 暗色(锈, 0.8f), -15);
  });
  定义装饰(k晶石, [](eng::Builder& b) {
    const eng::Color 灰紫{0.5f, 0.47f, 0.56f, 1};
    画(b.root(), 形::Polygon, {0.7f, 1.4f}, 灰紫, -15).set_points({{0, 0.7f}, {0.35f, 0}, {0, -0.5f}, {-0.35f, 0}});
    eng::Object& o = b.child(b.root(), "小晶");
    o.set_local_position({0.5f, -0.2f, 0});
    画(o, 形::Polygon, {0.4f, 0.8f}, 灰紫, -15).set_points({{0, 0.4f}, {0.2f, 0}, {0, -0.3f}, {-0.2f, 0}});
  });
}

}  // namespace

const std::vector<建筑群模板>& 全部建筑群() {
  static const std::vector<建筑群模板> 列表 = [] {
    std::vector<建筑群模板> v;
    for (const 集合& s : 集合表()) v.push_back({路径之(s), std::string(区块类型名称(s.区块)), s.名称});
    return v;
  }();
  return 列表;
}

void 注册地图建筑模板() {
  static bool done = false;
  if (done) return;
  done = true;
  注册敌人模板_射击类();  // the towers fire the enemies' bullet
  for (const 集合& s : 集合表())
    eng::define_template(路径之(s), [&s](eng::Builder& b) {
      auto* g = b.root().add<区块建筑生成>();
      g->所属区块类型 = s.区块;
      g->所属建筑类型 = 建筑类型::普通建筑;
      g->建筑.生成条件_距离_区块大小单位 = s.距离;
      g->建筑.区块数量区间 = s.数量;
      for (const 楼& l : s.楼组) l.放置(b, l.偏移, l.类型);
    });
  定义散布物体();
}

void 放置区块建筑(eng::Object& 根) {
  // Nothing under the root runs here: the sets are only read.
  根.set_active(false);
  for (const 集合& s : 集合表()) {
    const std::string 块名(区块类型名称(s.区块));
    const std::string 楼名(建筑类型名称(建筑类型::普通建筑));
    eng::Object* 块 = 根.find_child(块名);
    if (!块) 块 = &eng::create(块名, &根);
    eng::Object* 种 = 块->find_child(楼名);
    if (!种) 种 = &eng::create(楼名, 块);
    eng::Object* tpl = eng::load(路径之(s));
    if (!tpl) continue;
    if (eng::Object* o = eng::engine().instantiate(*tpl, 种)) o->name = s.名称;
  }
}

}  // namespace content
