// Chest and lottery machine spots: random points in the spot's area kept
// apart by the spacing, a point without room skipped after 10 tries, each
// object set up and filed under its holder, the spot gone 0.1 s later.
#include "game/world/地图区块_宝箱刷新.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/字典.h"
#include "game/items/宝箱.h"
#include "game/items/抽奖机.h"
#include "game/world/区块散布.h"
#include "game/world/地图区块_抽奖机刷新.h"
#include "地图测试夹具.h"

namespace {

// Bare chest and machine templates are registered for every test, which then either calls the
// scattering function directly or creates a spot and runs frames so that it places its objects.
// Placed objects are found by tag through the whole scene, since they may be filed under a holder
// instead of the root. Several checks compare the state of the shared random generator, so the
// number of draws is part of what is tested.
struct 散布测试 : 地图测试 {
  散布测试() {
    eng::define_template("测试/宝箱", [](eng::Builder& b) {
      b.root().set_tag("宝箱");
      b.root().add<宝箱>()->类型 = 宝箱等级类型::低级;
    });
    eng::define_template("测试/抽奖机", [](eng::Builder& b) {
      b.root().set_tag("抽奖机");
      b.root().add<抽奖机>();
    });
  }
  std::vector<eng::Object*> 已放置(const char* tag) {
    std::vector<eng::Object*> out;
    for (const auto& r : e.roots())
      if (eng::Object* o = r.get()) 收集(*o, tag, out);
    return out;
  }
  // The object itself is tested before its children, and the walk goes on below a match, so nested
  // tagged objects are found too.
  static void 收集(eng::Object& o, const char* tag, std::vector<eng::Object*>& out) {
    if (o.has_tag(tag)) out.push_back(&o);
    for (const auto& c : o.children())
      if (eng::Object* k = c.get()) 收集(*k, tag, out);
  }
};

TEST_F(散布测试, PointsStayInTheAreaAndApartBySpacingOrAreSkipped) {
  struct Case {
    eng::Vec2 尺寸;
    int 数量;
    float 间隔;
    int 最少, 最多;
  };
  // In the 1 × 1 area two points are at most about 1.41 apart, so with spacing 10 a second one can
  // never fit.
  const Case cases[] = {
      {{16, 16}, 4, 3, 4, 4},   // plenty of room
      {{1, 1}, 5, 10, 1, 1},    // only the first fits: the others are skipped after 10 tries
      {{0, 0}, 3, 0, 3, 3},     // spacing 0 lets points coincide
      {{16, 16}, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.数量);
    std::vector<eng::Vec2> pts;
    const int n = 区块散布::散布({100, -50}, c.尺寸, c.数量, c.间隔, [&](eng::Vec2 p) { pts.push_back(p); });
    EXPECT_EQ(n, static_cast<int>(pts.size()));
    EXPECT_GE(n, c.最少);
    EXPECT_LE(n, c.最多);
    for (size_t i = 0; i < pts.size(); ++i) {
      // The size is the full extent around the centre (100, -50), so a 16 wide area allows 8 to
      // each side; adding 50 to y subtracts the centre's -50.
      EXPECT_LE(std::abs(pts[i].x - 100), c.尺寸.x / 2);
      EXPECT_LE(std::abs(pts[i].y + 50), c.尺寸.y / 2);
      for (size_t j = 0; j < i; ++j) EXPECT_GE((pts[i] - pts[j]).length(), c.间隔);
    }
  }
}

TEST_F(散布测试, ASkippedPointUsesExactlyTenTries) {
  // Two objects, the second never fits: 2 draws for the first, 10 × 2 for the second.
  eng::Random probe = eng::rng();
  区块散布::散布({0, 0}, {1, 1}, 2, 5, [](eng::Vec2) {});
  // The copy taken before the call is advanced by 2 + 10 × 2 = 22 draws. Equal next values then
  // prove that the scattering used just as many.
  for (int i = 0; i < 22; ++i) probe.range(0.0f, 1.0f);
  EXPECT_EQ(eng::rng().next_u64(), probe.next_u64());
}

TEST_F(散布测试, ChestsTakeTheirGradeRowAndGoUnderTheChestHolder) {
  字典::加载宝箱();
  // The chests are expected under 场景组件/特殊建筑/宝箱, so this path has to exist before the spot's first
  // frame.
  eng::Object& 组件 = e.create("场景组件");
  eng::Object& 建筑 = e.create("特殊建筑", &组件);
  eng::Object& 宝箱组 = e.create("宝箱", &建筑);
  eng::Object& spot = e.create("宝箱刷新");
  spot.set_position(eng::Vec3{32, 16, 0});
  // The spot's scale serves as the area's size: 14 allows 7 either way, so x lies within 25 to 39
  // and y within 9 to 23.
  spot.set_local_scale({14, 14, 1});
  auto* s = spot.add<地图区块_宝箱刷新>();
  s->宝箱 = e.load("测试/宝箱");
  // The template's own grade is 低级; the price, pools and picture checked below must follow the
  // spot's grade instead.
  s->等级 = 宝箱等级类型::史诗;
  s->刷新数量 = 3;
  s->间隔 = 4;
  app.run_frames(1);
  const auto chests = 已放置("宝箱");
  ASSERT_EQ(chests.size(), 3u);
  for (eng::Object* c : chests) {
    const 宝箱& b = *c->get<宝箱>();
    EXPECT_TRUE(b.已配置);
    EXPECT_EQ(b.花费, 12000) << "the grade row's price, unvaried";
    EXPECT_EQ(b.物品池, (std::vector<物品池类型>{物品池类型::武器_高级, 物品池类型::高级}));
    EXPECT_EQ(b.宝箱图片, "Texture/UI/宝箱/史诗");
    EXPECT_EQ(c->parent(), &宝箱组);
    EXPECT_EQ(c->position().z, 0);
    EXPECT_LE(std::abs(c->position().x - 32), 7);
    EXPECT_LE(std::abs(c->position().y - 16), 7);
  }
  // The spot still exists after five frames in total and is gone after seven, which brackets the
  // delay without relying on the exact frame.
  app.run_frames(4);
  EXPECT_NE(e.find("宝箱刷新"), nullptr);
  app.run_frames(2);
  EXPECT_EQ(e.find("宝箱刷新"), nullptr) << "the spot is gone 0.1 s later";
}

TEST_F(散布测试, MachinesGetTheirPoolAndAMissingTemplatePlacesNothing) {
  for (bool 有模板 : {true, false}) {
    SCOPED_TRACE(有模板);
    eng::Object& spot = e.create("抽奖机刷新");
    spot.set_local_scale({14, 14, 1});
    auto* s = spot.add<地图区块_抽奖机刷新>();
    if (有模板) s->抽奖机 = e.load("测试/抽奖机");
    s->物品池 = 物品池类型::高级;
    s->刷新数量 = 2;
    s->间隔 = 1;
    // Drawing from a copy reads the next value without advancing the shared generator.
    const uint64_t 之前 = eng::Random(eng::rng()).next_u64();
    app.run_frames(1);
    const auto machines = 已放置("抽奖机");
    EXPECT_EQ(machines.size(), 有模板 ? 2u : 0u);
    for (eng::Object* m : machines) EXPECT_EQ(m->get<抽奖机>()->池, 物品池类型::高级);
    if (!有模板) {
      // Had the spot drawn any point before noticing the missing template, the generator would
      // have moved on and this value would differ.
      EXPECT_EQ(eng::rng().next_u64(), 之前) << "no spots drawn for nothing";
    }
    app.run_frames(6);
    EXPECT_EQ(e.find("抽奖机刷新"), nullptr);
    // Machines outlive their spot, so they are removed here; otherwise the second pass would count
    // these two instead of none.
    for (eng::Object* m : 已放置("抽奖机")) eng::destroy(m);
    app.run_frames(1);
  }
}

}  // namespace
