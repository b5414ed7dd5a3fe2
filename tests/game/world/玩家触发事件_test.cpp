// The trigger zone: its volume and tag, and one count per crossing of its
// edge by the player, entering or leaving.
#include "engine/core/physics.h"
#include "game/core/消息.h"
#include "game/world/玩家触发事件.h"
#include "../core/游戏测试夹具.h"

namespace {

// Stands in for the player's sensor, which tells a zone about both crossings.
class 区域感应 : public eng::Comp<区域感应> {
 public:
  // Entering and leaving send the same message, so the zone cannot tell them apart and simply
  // counts crossings.
  void on_trigger_enter(eng::Volume&, eng::Volume& other) override { 告知(other); }
  void on_trigger_exit(eng::Volume&, eng::Volume& other) override { 告知(other); }

 private:
  // The tag is what makes a volume a zone here; other volumes get no message.
  static void 告知(eng::Volume& other) {
    if (other.object().has_tag("触发区")) eng::send(&other.object(), 消息::进入触发区);
  }
};

struct 触发区测试 : 游戏测试 {
  eng::Object* player = nullptr;
  int 执行次数 = 0;
  int key = 0;

  // The player starts at x = -10, outside the zones used below, so the first move to the origin is
  // a real entry.
  void SetUp() override {
    player = &创建玩家({-10, 0, 0});
    player->add<eng::Body>()->kinematic = true;
    player->add<eng::Volume>(eng::Volume::circle(0.5f));
    player->add<区域感应>();
  }
  // The radius is set after the component is added but before a frame runs; tests may change the
  // other fields in that same gap.
  玩家触发事件* 区域(eng::Vec3 at, float 半径) {
    eng::Object& o = e.create("触发区");
    o.set_position(at);
    auto* z = o.add<玩家触发事件>();
    z->半径 = 半径;
    z->事件.add(&key, [this] { ++执行次数; });
    return z;
  }
  /// Moves the player and lets one physics step see it.
  void 移到(eng::Vec3 p) {
    player->set_position(p);
    app.run_frames(1);
  }
};

}  // namespace

TEST_F(触发区测试, GivesItsObjectASphereTriggerAndTheTag) {
  玩家触发事件* z = 区域({0, 0, 0}, 3);
  app.run_frames(1);
  auto* v = z->object().get<eng::Volume>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->shape, eng::Shape::Circle);
  EXPECT_FLOAT_EQ(v->radius, 3);
  EXPECT_EQ(v->center, (eng::Vec3{0, 0, 5}));
  EXPECT_TRUE(v->trigger);
  EXPECT_EQ(z->object().tag(), "触发区");
}

TEST_F(触发区测试, AnExistingSphereIsReused) {
  eng::Object& o = e.create("触发区");
  // The box comes first, so the zone has to choose by shape: taking the first volume it finds
  // would alter the box.
  o.add<eng::Volume>(eng::Volume::box({1, 1}));
  o.add<eng::Volume>(eng::Volume::circle(9));
  auto* z = o.add<玩家触发事件>();
  z->半径 = 2;
  app.run_frames(1);
  std::vector<eng::Volume*> volumes;
  o.get_all<eng::Volume>(volumes);
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_EQ(volumes[0]->shape, eng::Shape::Box);
  EXPECT_FLOAT_EQ(volumes[1]->radius, 2);
  EXPECT_EQ(volumes[1]->center, (eng::Vec3{0, 0, 5}));
  EXPECT_TRUE(volumes[1]->trigger);
}

TEST_F(触发区测试, FiresOnEntryAndOnExit) {
  玩家触发事件* z = 区域({0, 0, 0}, 2);
  // One point per crossing with one needed makes every crossing run the event.
  z->增加积分 = 1;
  z->所需执行积分 = 1;
  app.run_frames(1);
  移到({0, 0, 0});
  EXPECT_EQ(执行次数, 1) << "entering";
  // Still within the radius of 2, so no edge is crossed and no message is sent.
  移到({0.5f, 0, 0});
  EXPECT_EQ(执行次数, 1) << "staying inside";
  移到({10, 0, 0});
  EXPECT_EQ(执行次数, 2) << "leaving";
}

TEST_F(触发区测试, TwiceThePointsRunsOncePerPass) {
  玩家触发事件* z = 区域({0, 0, 0}, 2);
  // Entry brings the pool to 3, short of 6; the exit reaches 6 and runs the event.
  z->增加积分 = 3;
  z->所需执行积分 = 6;
  z->条件名称 = "关卡门";
  app.run_frames(1);
  for (int pass = 1; pass <= 3; ++pass) {
    移到({0, 0, 0});
    EXPECT_EQ(执行次数, pass - 1) << "not on entry";
    移到({10, 0, 0});
    EXPECT_EQ(执行次数, pass) << "on exit";
    // Setting the position jumps over the zone instead of sweeping through it, so the return adds
    // no points.
    移到({-10, 0, 0});
  }
  // Running the event uses up the points. If 6 stayed in the pool, the next entry would make 9 and
  // fire too early.
  EXPECT_EQ(*敌人死亡后::积分池.find("关卡门"), 0);
}
