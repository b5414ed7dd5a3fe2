// The block monster spawner is an area spawner on block templates, with no
// per-frame work of its own, and copies of a block get their own generators.
#include "engine/core/physics.h"
#include "game/world/地图区块_怪物刷新.h"
#include "../enemies/敌人刷新测试夹具.h"

TEST_F(刷怪测试, BlockMonsterSpawnerIsAnAreaSpawner) {
  EXPECT_EQ(地图区块_怪物刷新::static_type().callbacks & eng::kCbFrame, 0u) << "no per-frame step";
  eng::define_template("测试/刷怪/区块", [](eng::Builder& b) {
    b.root().add<eng::Volume>(eng::Volume::box({10, 10}, true));
    auto* a = b.root().add<地图区块_怪物刷新>();
    固定点刷新参数 f;
    f.敌人 = b.load("测试/刷怪/甲");
    f.每波数量 = 1;
    a->固定 = {f};
  });
  eng::Object* 区块 = eng::instantiate(*e.load("测试/刷怪/区块"), {16, 0, 0}, 0);
  ASSERT_NE(区块, nullptr);
  ASSERT_NE(区块->get<敌人刷新_条件>(), nullptr);

  eng::Object& p = 创建玩家({-30, 0, 0});
  p.add<eng::Body>()->kinematic = true;
  p.add<eng::Volume>(eng::Volume::circle(0.5f));
  app.run_frames(1);
  p.set_position({16, 0, 0});
  app.run_frames(1);
  EXPECT_EQ(出生数("甲"), 1u);
  EXPECT_EQ(区块->get<敌人刷新_条件>()->刷新_固定.size(), 1u);
}
