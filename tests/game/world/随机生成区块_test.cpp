// Terrain variants: the highest threshold below the block's crest wins, the
// variant is named after the block, and the block files itself under "区块".
#include "game/world/随机生成区块.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "地图测试夹具.h"

namespace {

struct 地形测试 : 地图测试 {
  地形测试() {
    // Each variant is told apart by its tag.
    for (const char* n : {"低", "中", "高"})
      eng::define_template(std::string("测试地形/") + n, [n](eng::Builder& b) { b.root().set_tag(n); });
  }
  /// A block at the point whose crest reads 波峰, with the three variants in mixed order.
  随机生成区块& 放置(eng::Vec3 p, float 波峰) {
    区块::设置随机生成属性({0, 0}, 0.01f, 0.5f, {}, {});
    区块::波峰覆盖 = [波峰](区块坐标) { return 波峰; };
    eng::Object& o = e.create("普通区块");
    o.set_position(p);
    o.set_angle(30);
    auto* g = o.add<随机生成区块>();
    g->区块划分 = {{0.3f, e.load("测试地形/中")}, {0.0f, e.load("测试地形/低")}, {0.6f, e.load("测试地形/高")}};
    return *g;
  }
};

TEST_F(地形测试, TheVariantWithTheHighestThresholdBelowTheCrestIsPlacedAsANamedChild) {
  struct Case {
    float 波峰;
    const char* 地形;  // nullptr: none
  };
  const Case cases[] = {{0.9f, "高"}, {0.6f, "中"}, {0.45f, "中"}, {0.3f, "低"}, {0.1f, "低"}, {0.0f, nullptr}};
  e.create("区块");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.波峰);
    随机生成区块& g = 放置({32, -16, 0}, c.波峰);
    eng::Object& o = g.object();
    app.run_frames(1);
    EXPECT_FLOAT_EQ(g.波峰高度, c.波峰);
    eng::Object* t = o.find_child("(32, -16)");
    if (!c.地形) {
      EXPECT_EQ(t, nullptr);
      EXPECT_EQ(o.child_count(), 0u);
      continue;
    }
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(o.child_count(), 1u) << "at most one variant";
    EXPECT_EQ(t->position(), o.position());
    EXPECT_FLOAT_EQ(t->angle(), 30);
    EXPECT_EQ(t->tag(), c.地形);
  }
}

TEST_F(地形测试, TheBlockFilesItselfUnderTheMapObjectInPlace) {
  eng::Object& 容器 = e.create("区块");
  随机生成区块& g = 放置({-48, 16, 0}, 0.5f);
  app.run_frames(1);
  EXPECT_EQ(g.object().parent(), &容器);
  EXPECT_EQ(g.object().position(), (eng::Vec3{-48, 16, 0}));
}

TEST_F(地形测试, SortingIsHighestFirstAndKeepsEqualThresholdsInOrder) {
  eng::Object* a = e.load("测试地形/低");
  eng::Object* b = e.load("测试地形/中");
  std::vector<生成区块方式> m = {{0.2f, a}, {0.5f, nullptr}, {0.2f, b}, {0.7f, nullptr}};
  随机生成区块::排序(m);
  ASSERT_EQ(m.size(), 4u);
  EXPECT_FLOAT_EQ(m[0].波峰高度取值, 0.7f);
  EXPECT_FLOAT_EQ(m[1].波峰高度取值, 0.5f);
  EXPECT_EQ(m[2].生成区块.get(), a);
  EXPECT_EQ(m[3].生成区块.get(), b);
  EXPECT_EQ(随机生成区块::区块名称({-16, 160}), "(-16, 160)");
}

}  // namespace
