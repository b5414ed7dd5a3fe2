#include "content/templates/地图区块.h"

#include <string>
#include <vector>

#include "content/templates/地图建筑.h"
#include "content/templates/道具箱.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/core/宝箱参数类.h"
#include "game/core/游戏设置.h"
#include "game/enemies/固定点刷新参数.h"
#include "game/world/区块.h"
#include "game/world/区块_持续刷新敌人属性.h"
#include "game/world/地图区块_怪物刷新.h"
#include "game/world/地图区块_宝箱刷新.h"
#include "game/world/地图区块_抽奖机刷新.h"
#include "game/world/地图边界限制.h"
#include "game/world/随机生成区块.h"
#include "game/world/随机生成物体.h"

namespace content {
namespace {

constexpr float kS = 16;  // block edge, the game's block size

struct 斑点 {
  eng::Vec2 位置;
  eng::Vec2 尺寸;
  eng::SpriteShape 形状;
};

/// A terrain variant: a few flat marks on the floor, below the units.
void 定义地形(const std::string& 路径, eng::Color 颜色, std::vector<斑点> 斑点组) {
  eng::define_template(路径, [颜色, 斑点组](eng::Builder& b) {
    for (const 斑点& s : 斑点组) {
      eng::Object& o = b.child(b.root(), "斑点");
      o.set_local_position({s.位置, 0});
      o.add<eng::SpriteRenderer>(s.形状, s.尺寸, 颜色)->sorting_order = -18;
    }
  });
}

struct 地形 {
  float 阈值;
  const char* 路径;
};

/// A continuous spawn row of a block kind.
struct 持续刷新行 {
  const char* 模板;
  float 刷新频率;
  int 每波数量;
  int 最低出现难度;
  float 首波等待;
};

/// A guard wave of a block kind, spawned once when the player enters.
struct 守卫 {
  const char* 模板;
  int 波次;
  float 刷新频率;
  int 每波数量;
};

/// A scattered object of a block kind.
struct 散布 {
  const char* 模板;
  整数对 数量;  // [x, y)
  eng::Vec2 距离;  // band from the origin; (0, 0) everywhere
  float 间隔;
  float 概率;
  bool 转动 = true;
};

/// A block: a tinted floor square with a faint border, its terrain chosen by crest,
/// a chest spot covering the block and its scattered decorations and pickups.
void 定义区块(区块类型 类型, eng::Color 地面, std::vector<地形> 地形组, int 宝箱数量, std::vector<持续刷新行> 行组,
             std::vector<守卫> 守卫组, std::vector<散布> 散布组) {
  const std::string 名称(区块类型名称(类型));
  const std::string path = std::string("地图区块/") + 名称;
  eng::define_template(path, [类型, 名称, 地面, 地形组, 宝箱数量, 行组, 守卫组, 散布组](eng::Builder& b) {
    eng::Object& r = b.root();
    auto* floor = r.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{kS, kS}, 地面);
    floor->outline_color = eng::Color{1, 1, 1, 0.06f};
    floor->outline_width = 0.08f;
    floor->sorting_order = -20;
    auto* g = r.add<随机生成区块>();
    for (const 地形& t : 地形组) g->区块划分.push_back({t.阈值, b.load(t.路径)});
    eng::Object& spot = b.child(r, "宝箱刷新");
    // The scatter area is the spot's scale: the block less a margin.
    spot.set_local_scale({kS - 2, kS - 2, 1});
    auto* c = spot.add<地图区块_宝箱刷新>();
    c->宝箱 = b.load(k宝箱模板);
    c->等级 = 宝箱等级类型::低级;
    c->刷新数量 = 宝箱数量;
    c->间隔 = 4;
    // Rocks, bushes, wrecks and the odd pack, kept apart and attached to the block.
    if (!散布组.empty()) {
      eng::Object& 散 = b.child(r, "物体散布");
      散.set_local_scale({kS - 2, kS - 2, 1});
      auto* g = 散.add<随机生成物体>();
      g->par = r.ref();
      for (const 散布& d : 散布组) {
        物体属性 p;
        p.物体 = b.load(d.模板);
        p.数量取值区间 = d.数量;
        if (d.转动) p.初始旋转 = {0, 360};
        p.初始大小 = {0.7f, 1.3f};
        p.刷新距离区间 = d.距离;
        p.间隔 = d.间隔;
        p.概率 = d.概率;
        g->物体.push_back(p);
      }
    }
    // The special blocks also have a lottery machine.
    if (类型 != 区块类型::普通区块) {
      eng::Object& 机 = b.child(r, "抽奖机刷新");
      机.set_local_scale({kS - 6, kS - 6, 1});
      auto* m = 机.add<地图区块_抽奖机刷新>();
      m->抽奖机 = b.load(k抽奖机模板);
      m->物品池 = 物品池类型::中级;
      m->刷新数量 = 1;
      m->间隔 = 4;
    }
    // The waves that keep coming while the player is in a block of this kind.
    if (!行组.empty()) {
      eng::Object& rows = b.child(r, "持续刷新");
      auto* k = rows.add<区块_持续刷新敌人属性>();
      k->区块名称 = 名称;
      for (const 持续刷新行& w : 行组) {
        区块敌人持续刷新刷新 row;
        row.敌人 = b.load(w.模板);
        row.刷新频率 = w.刷新频率;
        row.每波数量 = w.每波数量;
        row.最低出现难度 = w.最低出现难度;
        row.冷却时间 = w.首波等待;
        k->随机.push_back(row);
      }
    }
    // Guards: one set of waves at the block's centre when the player first drives in.
    if (!守卫组.empty()) {
      eng::Object& area = b.child(r, "守卫");
      area.add<eng::Volume>(eng::Volume::box({kS - 4, kS - 4}, true));
      auto* m = area.add<地图区块_怪物刷新>();
      m->方式 = 敌人刷新_条件::生成方式::单次;
      for (const 守卫& g : 守卫组) {
        固定点刷新参数 p;
        p.敌人 = b.load(g.模板);
        p.波次 = g.波次;
        p.刷新频率 = g.刷新频率;
        p.每波数量 = g.每波数量;
        p.参考坐标 = &area;
        m->固定.push_back(p);
      }
    }
  });
}

}  // namespace

void 注册地图区块模板() {
  static bool done = false;
  if (done) return;
  done = true;
  // What the blocks scatter: the decorations and the packs.
  注册地图建筑模板();
  定义_道具箱();
  const eng::Color 草{0.20f, 0.32f, 0.16f, 0.9f};
  const eng::Color 石{0.42f, 0.40f, 0.36f, 0.9f};
  const eng::Color 晶{0.55f, 0.35f, 0.70f, 0.85f};
  const eng::Color 焦土{0.22f, 0.12f, 0.10f, 0.9f};
  using S = eng::SpriteShape;
  定义地形("地图区块/地形/草地", 草, {{{-4, 3}, {2.5f, 2.5f}, S::Circle}, {{3, -2}, {1.8f, 1.8f}, S::Circle},
                                     {{5, 5}, {1.2f, 1.2f}, S::Circle}});
  定义地形("地图区块/地形/碎石", 石, {{{-3, -4}, {1.6f, 1.0f}, S::Box}, {{4, 2}, {1.2f, 1.4f}, S::Box},
                                     {{-5, 4}, {0.9f, 0.9f}, S::Box}, {{1, 6}, {1.0f, 0.7f}, S::Box}});
  定义地形("地图区块/地形/晶簇", 晶, {{{0, 0}, {3.0f, 3.0f}, S::Circle}, {{-4, -4}, {1.5f, 1.5f}, S::Circle},
                                     {{4, 4}, {1.5f, 1.5f}, S::Circle}});
  定义地形("地图区块/地形/焦土", 焦土, {{{-2, 2}, {5.0f, 3.5f}, S::Box}, {{4, -4}, {2.5f, 2.0f}, S::Box}});
  // Ordinary blocks: grass in the hollows, gravel toward the crests.
  定义区块(区块类型::普通区块, {0.10f, 0.13f, 0.10f, 1}, {{0.0f, "地图区块/地形/草地"}, {0.45f, "地图区块/地形/碎石"}},
           0,
           {{"敌人/跟踪球", 7, 2, 1, 2}, {"敌人/自爆虫", 12, 2, 2, 6}, {"敌人/飞机", 15, 1, 3, 10},
            {"敌人/坦克", 20, 1, 4, 14}, {"敌人/投射手", 30, 1, 6, 20}, {"敌人/跟踪球", 6, 4, 10, 3}},
           {},
           {{k石块, {0, 3}, {0, 0}, 2, 0.7f},
            {k灌木, {1, 4}, {0, 0}, 1.5f, 0.6f},
            {k残骸, {1, 2}, {150, 1e6f}, 3, 0.35f},
            {k能量包路径, {1, 2}, {0, 0}, 2, 0.12f, false},
            {k血包路径, {1, 2}, {200, 1e6f}, 2, 0.08f, false}});
  // Special blocks: scorched ground, crystals on the highest crests, a chest.
  定义区块(区块类型::特殊区块1, {0.16f, 0.11f, 0.15f, 1},
           {{0.0f, "地图区块/地形/焦土"}, {0.68f, "地图区块/地形/晶簇"}, {0.62f, "地图区块/地形/碎石"}}, 1,
           {{"敌人/跟踪球", 6, 3, 1, 1}, {"敌人/飞机_02", 18, 1, 2, 8}, {"敌人/冰球", 30, 1, 4, 12},
            {"敌人/自爆虫", 10, 3, 5, 4}, {"敌人/吞噬者", 120, 1, 9, 60}},
           {{"敌人/坦克", 1, 10, 2}, {"敌人/投射手", 1, 10, 1}},
           {{k晶石, {1, 3}, {0, 0}, 2, 0.6f},
            {k石块, {0, 2}, {0, 0}, 2, 0.5f},
            {k残骸, {1, 3}, {100, 1e6f}, 3, 0.5f},
            {k能量包路径, {1, 2}, {0, 0}, 2, 0.2f, false}});
}

void 放置地图区块(float 大小, float 峰值) {
  auto* r = eng::create("区块").add<区块>();
  r->大小 = 大小;
  r->峰值 = 峰值;
  eng::Object& 组件 = eng::create("场景组件");
  eng::Object& 特殊建筑 = eng::create("特殊建筑", &组件);
  eng::create("宝箱", &特殊建筑);
  eng::create("抽奖机", &特殊建筑);
  eng::create("地图边界").add<地图边界限制>();
}

}  // namespace content
