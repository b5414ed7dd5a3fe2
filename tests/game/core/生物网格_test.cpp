// The creature grid against the whole-list scans it replaces: random crowds
// with ties, destroyed and marked entries, far creatures, heights, limits
// handed in, moves within the frame and list changes; the grid must return
// the same creature, the same distance and leave the same list.
#include "game/core/生物网格.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "game/core/生物列表.h"
#include "游戏测试夹具.h"

namespace {

using 剔除 = 生物网格::剔除;
using 名单 = std::vector<eng::Ref<eng::Object>>;

struct 人群 {
  int 数量;
  float 范围;        // creatures uniformly in [-范围, 范围]²
  float 格点;        // > 0: positions rounded to this step, so many distances tie
  int 远处;          // creatures 400–900 units out
  int 已销毁;        // destroyed before the search (null entries)
  int 待销毁;        // marked for destruction this frame
  float 高度;        // z spread (the full distance sees it, the plane one does not)
};

/// The scan every search made before the grid, written out on its own: list order, strictly
/// closer wins, pruned as it goes.
void 参照最近(名单& list, eng::Vec3 中心, bool 平面, 剔除 方式, float& 最近距离, eng::Object*& 最近) {
  size_t keep = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    eng::Object* o = list[i].get();
    const bool 去 = 方式 == 剔除::无 ? false : (!o || (方式 == 剔除::待销毁 && o->destroyed_pending()));
    if (去) continue;
    list[keep++] = list[i];
    if (!o) continue;
    const float d = 平面 ? eng::distance(o->position2(), 中心.xy()) : eng::distance(o->position(), 中心);
    if (d < 最近距离) {
      最近距离 = d;
      最近 = o;
    }
  }
  list.resize(keep);
}

void 参照范围内(const 名单& list, eng::Vec2 中心, float 半径, const eng::Object* 除外, 名单& out) {
  for (const auto& r : list) {
    eng::Object* o = r.get();
    if (!o || o->destroyed_pending() || o == 除外) continue;
    if (eng::distance(o->position2(), 中心) < 半径) out.push_back(r);
  }
}

struct 生物网格测试 : 游戏测试 {
  std::mt19937 随机{12345};
  float 均匀(float a, float b) { return std::uniform_real_distribution<float>(a, b)(随机); }

  名单 造人群(const 人群& c) {
    名单 list;
    std::vector<eng::Object*> objs;
    for (int i = 0; i < c.数量; ++i) {
      eng::Vec3 p{均匀(-c.范围, c.范围), 均匀(-c.范围, c.范围), c.高度 > 0 ? 均匀(-c.高度, c.高度) : 0};
      if (c.格点 > 0) p = {std::round(p.x / c.格点) * c.格点, std::round(p.y / c.格点) * c.格点, p.z};
      if (i < c.远处) {
        const float a = 均匀(0, 6.2831853f), r = 均匀(400, 900);
        p = {r * std::cos(a), r * std::sin(a), p.z};
      }
      objs.push_back(&创建("敌人", "敌人", p));
      list.push_back(objs.back()->ref());
    }
    std::shuffle(list.begin(), list.end(), 随机);
    for (int i = 0; i < c.已销毁 && i < c.数量; ++i) eng::destroy(list[size_t(i) * 7 % list.size()].get());
    app.run_frames(1);
    for (int i = 0; i < c.待销毁 && i < c.数量; ++i)
      if (eng::Object* o = list[size_t(i) * 11 % list.size()].get()) eng::destroy(o);
    return list;
  }
};

TEST_F(生物网格测试, NearestAgreesWithTheWholeListScan) {
  const 人群 crowds[] = {
      {200, 30, 0, 0, 0, 0, 0},    {600, 60, 0, 5, 20, 10, 0}, {300, 20, 1, 0, 0, 0, 0},
      {300, 10, 0.5f, 3, 15, 15, 3}, {1000, 80, 2, 10, 40, 40, 0}, {60, 5, 1, 0, 5, 5, 0},
      {100, 0, 0, 0, 0, 0, 0},     {80, 200, 0, 40, 0, 0, 0},
  };
  struct Search {
    bool 平面;
    剔除 方式;
    float 限;
  };
  const Search searches[] = {{false, 剔除::待销毁, 999}, {true, 剔除::已销毁, 5}, {false, 剔除::待销毁, 3},
                             {true, 剔除::已销毁, 10}, {false, 剔除::待销毁, 0}, {true, 剔除::已销毁, INFINITY}};
  int 找到 = 0, 平局 = 0;
  for (size_t ci = 0; ci < std::size(crowds); ++ci) {
    const 人群& c = crowds[ci];
    名单 list = 造人群(c);
    for (const Search& s : searches) {
      生物网格 grid;
      名单 grid_list = list, scan_list = list;
      for (int q = 0; q < 60; ++q) {
        SCOPED_TRACE("crowd " + std::to_string(ci) + " search " + std::to_string(q));
        const float r = c.范围 + 20;
        eng::Vec3 中心{均匀(-r, r), 均匀(-r, r), 0};
        if (q % 5 == 0) 中心 = {均匀(-1500, 1500), 均匀(-1500, 1500), 0};  // far from everyone
        if (q % 7 == 0 && !scan_list.empty()) {
          // On a creature, so that its mirror images tie.
          if (eng::Object* o = scan_list[size_t(q) % scan_list.size()].get()) 中心 = o->position();
        }
        float gd = s.限, sd = s.限;
        eng::Object *g = nullptr, *b = nullptr;
        grid.最近(grid_list, 中心, s.平面, s.方式, gd, g);
        参照最近(scan_list, 中心, s.平面, s.方式, sd, b);
        {
          名单 whole = list;
          float wd = s.限;
          eng::Object* w = nullptr;
          生物网格::逐个最近(whole, 中心, s.平面, s.方式, wd, w);
          ASSERT_EQ(w, b) << "the small lists' scan";
        }
        ASSERT_EQ(g, b);
        if (b) {
          EXPECT_EQ(gd, sd);
          ++找到;
        }
        ASSERT_EQ(grid_list, scan_list);
        // A second nearest at the same distance later in the list must not win.
        if (b)
          for (const auto& ref : scan_list)
            if (eng::Object* o = ref.get(); o && o != b && eng::distance(o->position(), b->position()) == 0) ++平局;
      }
    }
  }
  EXPECT_GT(找到, 500);
  EXPECT_GT(平局, 0) << "the crowds hold ties";
}

TEST_F(生物网格测试, ALimitFromAnEarlierListWinsItsTies) {
  名单 list = 造人群({100, 10, 1, 0, 0, 0, 0});
  生物网格 grid;
  eng::Object* earlier = &创建("友方", "友方");
  for (const auto& ref : list) {
    eng::Object* o = ref.get();
    const eng::Vec3 p = o->position();
    float gd = eng::distance(p, eng::Vec3{}), sd = gd;
    eng::Object *g = earlier, *b = earlier;
    grid.最近(list, {}, false, 剔除::待销毁, gd, g);
    名单 copy = list;
    参照最近(copy, {}, false, 剔除::待销毁, sd, b);
    ASSERT_EQ(g, b);
    EXPECT_EQ(gd, sd);
  }
}

TEST_F(生物网格测试, InRangeAgreesWithTheWholeListScanInListOrder) {
  const 人群 crowds[] = {{300, 20, 0, 0, 10, 10, 0}, {500, 40, 1, 5, 0, 30, 0}, {100, 3, 0.5f, 0, 0, 0, 0}};
  for (const 人群& c : crowds) {
    名单 list = 造人群(c);
    const 名单 before = list;
    生物网格 grid;
    for (int q = 0; q < 80; ++q) {
      SCOPED_TRACE(q);
      const eng::Vec2 中心{均匀(-c.范围 - 5, c.范围 + 5), 均匀(-c.范围 - 5, c.范围 + 5)};
      const float 半径 = q % 4 == 0 ? 0.f : 均匀(0.5f, 12);
      const eng::Object* 除外 = q % 3 == 0 ? list[size_t(q) % list.size()].get() : nullptr;
      名单 g, b;
      grid.范围内(list, 中心, 半径, 除外, g);
      参照范围内(list, 中心, 半径, 除外, b);
      ASSERT_EQ(g, b);
    }
    EXPECT_EQ(list, before) << "the range search never prunes";
  }
}

TEST_F(生物网格测试, MovesWithinTheFrameAndListChangesAreSeen) {
  名单 list = 造人群({300, 30, 0, 0, 0, 0, 0});
  生物网格 grid;
  float d = 999;
  eng::Object* found = nullptr;
  grid.最近(list, {}, false, 剔除::待销毁, d, found);  // files the list this frame
  ASSERT_NE(found, nullptr);

  // Everyone steps up to a margin's length within the frame: still what a scan finds.
  for (const auto& ref : list) {
    eng::Object* o = ref.get();
    o->set_position(o->position() + eng::Vec3{均匀(-1.4f, 1.4f), 均匀(-1.4f, 1.4f), 0});
  }
  for (int q = 0; q < 50; ++q) {
    const eng::Vec3 中心{均匀(-30, 30), 均匀(-30, 30), 0};
    float gd = 4, sd = 4;
    eng::Object *g = nullptr, *b = nullptr;
    名单 copy = list;
    grid.最近(list, 中心, false, 剔除::待销毁, gd, g);
    参照最近(copy, 中心, false, 剔除::待销毁, sd, b);
    ASSERT_EQ(g, b) << q;
  }

  // A newcomer right at the centre is found in the same frame.
  eng::Object& 新 = 创建("敌人", "敌人", {0.25f, 0, 0});
  list.push_back(新.ref());
  d = 999;
  grid.最近(list, {}, false, 剔除::待销毁, d, found);
  EXPECT_EQ(found, &新);

  // More newcomers in the same frame, looked at one by one beside the filed ones; past the
  // allowance the list is filed again. Either way what a scan finds.
  for (int n = 0; n < 60; ++n) {
    list.push_back(创建("敌人", "敌人", {均匀(-30, 30), 均匀(-30, 30), 0}).ref());
    const eng::Vec3 中心{均匀(-30, 30), 均匀(-30, 30), 0};
    float gd = 6, sd = 6;
    eng::Object *g = nullptr, *b = nullptr;
    名单 copy = list;
    grid.最近(list, 中心, false, 剔除::待销毁, gd, g);
    参照最近(copy, 中心, false, 剔除::待销毁, sd, b);
    ASSERT_EQ(g, b) << n;
    名单 gr, br;
    grid.范围内(list, 中心.xy(), 5, nullptr, gr);
    参照范围内(list, 中心.xy(), 5, nullptr, br);
    ASSERT_EQ(gr, br) << n;
  }

  // A creature marked this frame: skipped and dropped by the strict search, still a target of
  // the search that only drops destroyed entries.
  eng::destroy(&新);
  d = 999;
  grid.最近(list, {}, true, 剔除::已销毁, d, found);
  EXPECT_EQ(found, &新);
  d = 999;
  grid.最近(list, {}, false, 剔除::待销毁, d, found);
  EXPECT_NE(found, &新);
}

TEST_F(生物网格测试, TheLiveListsSearchThroughTheirGrids) {
  auto* lists = e.create("生物列表").add<生物列表>();
  名单 crowd = 造人群({200, 25, 0, 2, 0, 0, 0});
  lists->敌人列表 = crowd;
  for (int q = 0; q < 40; ++q) {
    const eng::Vec3 中心{均匀(-30, 30), 均匀(-30, 30), 0};
    名单 copy = crowd;
    EXPECT_EQ(生物列表::寻敌(中心, 1, lists->敌人列表), 生物列表::寻敌(中心, 1, copy));
    const auto near = 生物列表::范围内(lists->敌人列表, 中心.xy(), 6);
    名单 expected;
    参照范围内(crowd, 中心.xy(), 6, nullptr, expected);
    EXPECT_EQ(near, expected);
  }
}

}  // namespace
