// Free-movement blocks drive the boundary's off-map flag and make sure they
// can be entered (a kinematic body and a trigger volume).
#include "game/world/地图区块_自由移动块.h"

#include <gtest/gtest.h>

#include "engine/core/physics.h"
#include "game/core/消息.h"
#include "地图测试夹具.h"

namespace {

// Puts free-movement blocks into a headless game and checks them in two ways. One test looks at
// what a block's object carries after its first frame. The other sends enter and leave messages
// and watches two statics shared by the blocks, the current block and the off-map flag, so the
// order of the messages decides the outcome.
TEST_F(地图测试, AFreeMovementBlockGetsAKinematicBodyAndATriggerVolume) {
  eng::Object& a = e.create("空块");
  a.add<地图区块_自由移动块>();
  eng::Object& b = e.create("有体积");
  b.add<eng::Volume>(eng::Volume::circle(3));
  b.add<地图区块_自由移动块>();
  app.run_frames(1);
  for (eng::Object* o : {&a, &b}) {
    SCOPED_TRACE(o->name);
    ASSERT_NE(o->get<eng::Body>(), nullptr);
    EXPECT_TRUE(o->get<eng::Body>()->kinematic);
    std::vector<eng::Volume*> vs;
    o->get_all<eng::Volume>(vs);
    ASSERT_EQ(vs.size(), 1u);
    EXPECT_TRUE(vs[0]->trigger);
  }
  EXPECT_EQ(b.get<eng::Volume>()->shape, eng::Shape::Circle) << "an existing volume is kept";
  EXPECT_EQ(a.get<eng::Volume>()->shape, eng::Shape::Box);
}

TEST_F(地图测试, LeavingTheBlockThePlayerIsInSetsTheOffMapFlagAndEnteringAnyClearsIt) {
  auto* a = e.create("甲").add<地图区块_自由移动块>();
  auto* b = e.create("乙").add<地图区块_自由移动块>();
  eng::send(&a->object(), 消息::进入区块);
  EXPECT_EQ(地图区块_自由移动块::所在区块.get(), a);
  eng::send(&b->object(), 消息::进入区块);  // overlapping blocks: the newest is the one
  // Entering b has already replaced a as the current block, so this late leave must not raise the
  // flag.
  eng::send(&a->object(), 消息::离开区块);
  EXPECT_FALSE(地图边界限制::是否超出地图) << "left a block the player is no longer counted in";
  eng::send(&b->object(), 消息::离开区块);
  EXPECT_TRUE(地图边界限制::是否超出地图);
  a->进入区块();
  EXPECT_FALSE(地图边界限制::是否超出地图);
  // a became current again through the call above; otherwise the emptiness check below would prove
  // nothing.
  eng::destroy(&a->object());
  app.run_frames(1);
  EXPECT_FALSE(地图区块_自由移动块::所在区块) << "a destroyed block is no longer the player's";
}

}  // namespace
