// What each mode throws at the player: the difficulty growth, the wave
// spawners of the endless modes, the defended base with its gates, and the
// map blocks of the adventure.
#include "content/scenes/模式内容.h"

#include "content/templates/地图区块.h"
#include "content/templates/宝箱与抽奖机.h"
#include "content/templates/敌人_Boss.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/core/物理层.h"
#include "game/core/生物列表.h"
#include "game/enemies/困难提升.h"
#include "game/enemies/敌人刷新.h"
#include "game/enemies/敌人刷新_区块持续刷新.h"
#include "game/enemies/敌人刷新_固定数量刷新.h"
#include "game/items/箱子刷新.h"
#include "game/world/基地.h"
#include "game/world/建筑属性.h"
#include "game/world/防御模式特性.h"

namespace content {
namespace {

/// One wave spawner: which enemy, at which levels, how often and how many.
struct 波次 {
  const char* 模板;
  int 最低等级;
  int 最高等级;
  float 刷新频率;
  float 每波数量;
};

// The endless rota: the cheap chasers from the start, the shooters and the
// heavier kinds as the level grows, and thicker waves of everything later on.
constexpr 波次 k无尽波次[] = {
    {"敌人/跟踪球", 1, 1000, 6, 3},   {"敌人/自爆虫", 1, 1000, 10, 2},  {"敌人/飞机", 2, 1000, 12, 2},
    {"敌人/坦克", 3, 1000, 16, 1},    {"敌人/投射手", 4, 1000, 24, 1},  {"敌人/冰球", 5, 1000, 30, 1},
    {"敌人/飞机_02", 6, 1000, 20, 1}, {"敌人/吞噬者", 8, 1000, 90, 1},  {"敌人/跟踪球", 10, 1000, 5, 5},
    {"敌人/自爆虫", 12, 1000, 8, 4},  {"敌人/坦克", 14, 1000, 12, 2},   {"敌人/飞机_02", 16, 1000, 14, 2},
    {"敌人/冰球", 18, 1000, 20, 2},   {"敌人/吞噬者", 20, 1000, 60, 1},
};

/// One boss in a rota: from which level, and how long before the next of its kind.
struct 首领波次 {
  std::string_view 模板;
  int 最低等级;
  float 刷新频率;
};

// The bosses, one new kind every three levels from level 5 on (a run reaches level 5
// after about four minutes); each kind comes back every few minutes after that. A boss
// always comes alone, however hard the scene pushes.
constexpr 首领波次 k首领波次[] = {
    {k首领_紫蛋, 5, 300},      {k首领_坦克, 8, 320},   {k首领_冰蛋, 11, 340}, {k首领_爬行者, 14, 360},
    {k首领_死神飞船, 17, 380}, {k首领_猎杀者, 20, 400}, {k首领_航母, 24, 420},
};

/// How hard an endless scene pushes: waits are divided and waves multiplied.
struct 强度 {
  float 频率倍数 = 1;
  float 数量倍数 = 1;
  int 最多敌人数 = 100;
};

/// Chests (and now and then a lottery machine) turning up around the arena's
/// centre: mostly the cheap grades, the dear ones rarely.
void 放置宝箱刷新(eng::Object& 系统, float 半径) {
  auto* s = eng::create("宝箱刷新", &系统).add<箱子刷新>();
  s->默认半径 = 半径;
  s->刷新间隔时间 = 30;
  s->刷新数量 = 1;
  const std::pair<const char*, int> 行组[] = {{"物体/宝箱/低级", 45}, {"物体/宝箱/普通", 30}, {"物体/宝箱/史诗", 10},
                                            {"物体/宝箱/传说", 2},  {"物体/抽奖机", 13}};
  for (auto [path, w] : 行组)
    if (eng::Object* t = eng::load(path)) s->宝箱刷新.push_back({w, t->ref()});
}

eng::Object* 模板(const char* path) {
  eng::Object* t = eng::load(path);
  if (!t) eng::log_warning(std::string("模式内容: 没有敌人模板 ") + path);
  return t;
}

void 放置困难提升(eng::Object& 系统) { 系统.add<困难提升>(); }

void 放置随机波次(eng::Object& 系统, const 强度& k) {
  for (const 波次& w : k无尽波次) {
    eng::Object* t = 模板(w.模板);
    if (!t) continue;
    auto* s = eng::create(std::string("刷怪/") + w.模板, &系统).add<敌人刷新>();
    s->敌人 = t;
    s->刷新方式 = 敌人刷新方式::随机位置;
    s->条件_威胁等级 = {w.最低等级, w.最高等级};
    s->条件_最多敌人数 = k.最多敌人数;
    s->刷新频率 = w.刷新频率 / k.频率倍数;
    s->每波数量 = w.每波数量 * k.数量倍数;
    s->随机幅度 = 0.2f;
  }
}

/// The boss rota: each boss alone, just outside the view, or at the gates in turn when
/// there are gates; 等级差 moves every boss that many levels later.
void 放置首领波次(eng::Object& 系统, float 频率倍数, int 等级差, const std::vector<eng::Vec3>& 门 = {}) {
  size_t i = 0;
  for (const 首领波次& w : k首领波次) {
    const std::string path(w.模板);
    eng::Object* t = 模板(path.c_str());
    if (!t) continue;
    eng::Object& o = eng::create("刷怪/" + path, &系统);
    auto* s = o.add<敌人刷新>();
    s->敌人 = t;
    if (门.empty()) {
      s->刷新方式 = 敌人刷新方式::随机位置;
    } else {
      o.set_position(门[i++ % 门.size()]);
      s->刷新方式 = 敌人刷新方式::固定位置;
    }
    s->条件_威胁等级 = {w.最低等级 + 等级差, 1000};
    s->刷新频率 = w.刷新频率 / 频率倍数;
    s->每波数量 = 1;
    s->随机幅度 = 0.1f;
  }
}

/// The endless modes: the difficulty growth and the wave rota at a strength.
void 放置无尽(const 强度& k) {
  eng::Object& 系统 = eng::create("刷怪系统");
  放置困难提升(系统);
  放置随机波次(系统, k);
  放置首领波次(系统, k.频率倍数, 0);
  放置宝箱刷新(系统, 40);
}

/// The defence mode: a base at the origin whose fall ends the run, the vehicle held
/// within 70 of it, gates whose waves march on the base, and the endless rota
/// around the vehicle at a lighter strength. The base is on the player's side: the
/// enemies look for it like any friendly unit, and go for it when nobody is nearer.
void 放置防御() {
  eng::Object& 系统 = eng::create("刷怪系统");
  放置困难提升(系统);
  系统.add<防御模式特性>();
  放置宝箱刷新(系统, 40);

  eng::Object& 基地物体 = eng::create("基地");
  基地物体.set_tag("友方");
  基地物体.set_layer(物理层::生物);
  基地物体.add<eng::Body>()->kinematic = true;
  基地物体.add<eng::Volume>(eng::Volume::box({3, 3}));
  基地物体.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{3, 3}, eng::Color{0.35f, 0.6f, 0.95f, 1})
      ->outline_width = 0.08f;
  auto* 属性 = 基地物体.add<建筑属性>();
  属性->生命 = 30000;
  属性->防御 = 5;
  属性->是否返回事件 = false;
  属性->图标类型 = 图标显示类型::友方图标;  // its health bar stays in sight, pinned at the edge
  基地物体.add<基地>();
  // Enemies that find nobody nearer go for the base.
  eng::create("优先目标", &系统).add<生物列表>()->友方最优先 = &基地物体;

  struct 门 {
    eng::Vec3 位置;
    const char* 模板;
    float 频率;
    float 数量;
    int 最低等级;
  };
  const 门 k门[] = {
      {{0, 48, 0}, "敌人/跟踪球", 10, 3, 1},   {{48, 0, 0}, "敌人/坦克", 24, 1, 2},
      {{0, -48, 0}, "敌人/自爆虫", 14, 2, 3},  {{-48, 0, 0}, "敌人/飞机_02", 24, 1, 4},
      {{34, 34, 0}, "敌人/冰球", 40, 1, 6},    {{-34, -34, 0}, "敌人/吞噬者", 150, 1, 9},
  };
  for (const 门& g : k门) {
    eng::Object* t = 模板(g.模板);
    if (!t) continue;
    eng::Object& o = eng::create(std::string("门/") + g.模板, &系统);
    o.set_position(g.位置);
    auto* s = o.add<敌人刷新>();
    s->敌人 = t;
    s->刷新方式 = 敌人刷新方式::固定位置;
    s->条件_威胁等级 = {g.最低等级, 1000};
    s->刷新频率 = g.频率;
    s->每波数量 = g.数量;
    s->随机幅度 = 0.2f;
  }
  放置随机波次(系统, 强度{0.4f, 0.5f, 40});
  // The bosses march on the base from the four main gates in turn.
  放置首领波次(系统, 1, 0, {{0, 48, 0}, {48, 0, 0}, {0, -48, 0}, {-48, 0, 0}});
}

/// The adventure: the block map around the player, each block kind spawning its own
/// rows while the player is in it, special blocks guarded on entry, and the
/// difficulty growing with time.
void 放置冒险() {
  eng::Object& 系统 = eng::create("刷怪系统");
  放置困难提升(系统);
  系统.add<敌人刷新_区块持续刷新>();
  放置地图区块();
  // The bosses roam the whole map, two levels later than in the arena.
  放置首领波次(系统, 1, 2);
}

/// The test scene: a slow trickle of chasers to try the turrets on, on top of the
/// practice target.
void 放置测试() {
  eng::Object& 系统 = eng::create("刷怪系统");
  for (const char* path : {"敌人/跟踪球"}) {
    eng::Object* t = 模板(path);
    if (!t) continue;
    auto* s = eng::create(std::string("刷怪/") + path, &系统).add<敌人刷新>();
    s->敌人 = t;
    s->刷新方式 = 敌人刷新方式::随机位置;
    s->刷新频率 = 20;
    s->每波数量 = 2;
    s->条件_最多敌人数 = 6;
  }
}

}  // namespace

void 放置模式内容(int 场景索引) {
  switch (场景索引) {
    case 2: 放置冒险(); break;
    case 3: 放置测试(); break;
    case 4: 放置无尽(强度{}); break;
    case 5: 放置防御(); break;
    case 6: 放置无尽(强度{1.4f, 1.5f, 140}); break;
    case 7: 放置无尽(强度{1.1f, 1.2f, 120}); break;
    default: break;
  }
}

}  // namespace content
