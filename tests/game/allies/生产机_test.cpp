// The producer: a second of building per second with the player on the pad,
// one lost per second off it, the product made once the building time is
// exceeded, and the effect shown only while building.
#include "game/allies/生产机.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "../core/游戏测试夹具.h"

namespace {

// The player starts 10 units away, far beyond the 2 units (0.5 + 1.5) at which its circle meets
// the pad's, so each test chooses when building begins.
struct 生产机测试 : 游戏测试 {
  eng::Object* 玩家 = nullptr;
  eng::Object* 产品样式 = nullptr;
  生产机* 机 = nullptr;
  eng::Object* 特效 = nullptr;

  void SetUp() override {
    玩家 = &创建玩家({10, 0, 0});
    玩家->add<eng::Body>()->kinematic = true;
    玩家->add<eng::Volume>(eng::Volume::circle(0.5f));
    产品样式 = &e.create("炮塔");
    // The sample stays inactive, so the later check that the product is active in the hierarchy
    // shows that producing it switched it on.
    产品样式->set_active(false);
    eng::Object& pad = 创建("生产机", "友方");
    pad.add<eng::Volume>(eng::Volume::circle(1.5f, true));
    特效 = &e.create("特效", &pad);
    机 = pad.add<生产机>();
    机->生产机_样式 = 产品样式->ref();
    机->特效 = 特效->ref();
    机->建筑时间 = 3;
  }
  void 进入() { 玩家->set_position({0, 0, 0}); }
  void 离开() { 玩家->set_position({10, 0, 0}); }
};

}  // namespace

TEST_F(生产机测试, BuildsAtTheFourthTickOfUninterruptedPresence) {
  app.run_seconds(0.1);
  EXPECT_FALSE(特效->active_self());
  进入();
  app.run_seconds(1);
  EXPECT_TRUE(机->开始建筑);
  EXPECT_TRUE(特效->active_self());
  app.run_seconds(2);
  EXPECT_FLOAT_EQ(机->当前建筑时间, 3);
  EXPECT_FALSE(机->当前生产机.get()) << "3 seconds of building do not exceed 3";
  app.run_seconds(1);
  eng::Object* 产品 = 机->当前生产机.get();
  ASSERT_TRUE(产品);
  EXPECT_EQ(产品->parent(), &机->object());
  EXPECT_TRUE(产品->active_in_hierarchy());
  // The player is still on the pad, so the effect going off can't be put down to leaving.
  app.run_seconds(1);
  EXPECT_FALSE(特效->active_self()) << "with its product made the pad only hides the effect";
  app.run_seconds(5);
  EXPECT_EQ(机->当前生产机.get(), 产品) << "one product only";
}

TEST_F(生产机测试, LeavingTakesTheBuildingBackASecondAtATime) {
  进入();
  // The extra 0.05 s carries into the later checks, at 3.05, 4.05, 5.05, 8.05 and 9.05 s, keeping
  // them clear of whole seconds.
  app.run_seconds(2.05);
  EXPECT_FLOAT_EQ(机->当前建筑时间, 2);
  离开();
  app.run_seconds(1);
  EXPECT_FALSE(机->开始建筑);
  EXPECT_FALSE(特效->active_self());
  EXPECT_FLOAT_EQ(机->当前建筑时间, 1);
  app.run_seconds(1);
  EXPECT_FLOAT_EQ(机->当前建筑时间, 0);
  // Without a floor this second would give -1, and four more on the pad would reach only 3, too
  // few for the product expected at the end.
  app.run_seconds(1);
  EXPECT_FLOAT_EQ(机->当前建筑时间, 0) << "never below 0";
  进入();
  app.run_seconds(3);
  EXPECT_FALSE(机->当前生产机.get()) << "back from 0, three more ticks are not enough";
  app.run_seconds(1);
  EXPECT_TRUE(机->当前生产机.get());
}
