// The map block templates: both block kinds exist with a floor, terrain
// variants and a chest spot, and a scene with the map objects builds the
// blocks around the player, filed under "区块" with their terrain.
#include "content/templates/地图区块.h"

#include <string>

#include "engine/core/sprite.h"
#include "game/world/区块.h"
#include "game/world/地图区块_宝箱刷新.h"
#include "game/world/地图边界限制.h"
#include "game/world/随机生成区块.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

// Registers the block templates in the constructor, once the base fixture exists and before a test
// body runs, so eng::load finds them by path. One test inspects the templates as loaded; the other
// places the map objects beside a player, lets two frames build real blocks and reads the outcome
// from the static tables of 区块.
struct 地图区块模板测试 : 游戏测试 {
  地图区块模板测试() { content::注册地图区块模板(); }
};

TEST_F(地图区块模板测试, EveryBlockKindHasAFloorTerrainVariantsAndAChestSpot) {
  for (区块类型 t : 全部区块类型) {
    const std::string path = std::string("地图区块/") + std::string(区块类型名称(t));
    SCOPED_TRACE(path);
    eng::Object* b = eng::load(path);
    ASSERT_NE(b, nullptr);
    const auto* floor = b->get<eng::SpriteRenderer>();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->size, (eng::Vec2{16, 16}));
    const auto* g = b->get<随机生成区块>();
    ASSERT_NE(g, nullptr);
    EXPECT_GE(g->区块划分.size(), 2u);
    EXPECT_LE(g->区块划分.size(), 3u);
    for (const 生成区块方式& m : g->区块划分) EXPECT_TRUE(m.生成区块);
    const auto* c = b->get_in_children<地图区块_宝箱刷新>();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(&c->object(), b) << "the spot removes its own object, not the block";
    // An ordinary block still carries the spot, but with a count of 0; the other kinds have 1.
    EXPECT_EQ(c->刷新数量, t == 区块类型::普通区块 ? 0 : 1);
  }
}

TEST_F(地图区块模板测试, TheMapObjectsBuildTheBlocksAroundThePlayer) {
  创建玩家({40, -20, 0});
  content::放置地图区块();
  app.run_frames(2);
  EXPECT_NEAR(区块::区块波峰大小, 1 - content::k地图大小, 1e-6f);
  EXPECT_FLOAT_EQ(区块::特殊区块的波峰取值, content::k地图峰值);
  ASSERT_EQ(区块::已解锁区块.size(), 25u);
  eng::Object* 容器 = e.find("区块");
  ASSERT_NE(容器, nullptr);
  EXPECT_EQ(容器->child_count(), 25u);
  int 有地形 = 0;
  // Each unlocked key must also be in 已知区块, because the type stored there gives the name its
  // object should have. Terrain is recognised by a child named after the same key.
  for (const auto& [b, ref] : 区块::已解锁区块) {
    eng::Object* o = ref.get();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->parent(), 容器);
    EXPECT_EQ(o->name, std::string(区块类型名称(区块::已知区块.at(b).类型)));
    if (o->find_child(随机生成区块::区块名称(b))) ++有地形;
  }
  EXPECT_EQ(有地形, 25) << "every crest lies above the lowest threshold (0)";
  EXPECT_NE(e.find("场景组件/特殊建筑/宝箱"), nullptr);
  EXPECT_NE(e.find("场景组件/特殊建筑/抽奖机"), nullptr);
}

}  // namespace
