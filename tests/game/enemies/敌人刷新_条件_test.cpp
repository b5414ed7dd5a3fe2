// The area spawner: it starts its generators when the player drives in
// (random entries first), once-areas go 0.1 s after the player leaves,
// continuous areas stop their endless waves, and a player with several
// volumes counts once.
#include "engine/core/physics.h"
#include "game/enemies/敌人刷新_条件.h"
#include "敌人刷新测试夹具.h"

namespace {

// The tests move a kinematic player into and out of a trigger area around the origin and read the
// effect from the log g_出生 and from the generators' 持续刷怪中. SetUp parks the player at x = -30,
// outside the area; 区域 builds an area with one random and one fixed entry; 移到 moves the player and
// runs a frame so that the contact is noticed. Areas need a frame before the first move, since
// they build their generators when they start.
struct 区域测试 : 刷怪测试 {
  eng::Object* player = nullptr;
  eng::Object* 参照 = nullptr;

  void SetUp() override {
    player = &创建玩家({-30, 0, 0});
    player->add<eng::Body>()->kinematic = true;
    player->add<eng::Volume>(eng::Volume::circle(0.5f));
    参照 = &创建("参照", "Untagged", {0, 40, 0});
  }
  敌人刷新_条件* 区域(敌人刷新_条件::生成方式 方式) {
    eng::Object& o = e.create("刷怪区");
    o.add<eng::Volume>(eng::Volume::box({10, 10}, true));
    auto* a = o.add<敌人刷新_条件>();
    a->方式 = 方式;
    随机刷新参数 r;
    r.敌人 = 模板("甲");
    r.刷新频率 = 0;  // waves 1 s apart
    a->随机 = {r};
    固定点刷新参数 f;
    f.敌人 = 模板("乙");
    // One wave of two tells the modes apart: a once-area stops after two 乙, a continuous one goes
    // on.
    f.波次 = 1;
    f.刷新频率 = 0;
    f.每波数量 = 2;
    f.参考坐标 = 参照->ref();
    a->固定 = {f};
    return a;
  }
  void 移到(eng::Vec3 p) {
    player->set_position(p);
    app.run_frames(1);
  }
};

}  // namespace

TEST_F(区域测试, BuildsOneGeneratorPerEntry) {
  敌人刷新_条件* a = 区域(敌人刷新_条件::生成方式::单次);
  app.run_frames(1);
  ASSERT_EQ(a->刷新_随机.size(), 1u);
  ASSERT_EQ(a->刷新_固定.size(), 1u);
  EXPECT_EQ(a->刷新_随机[0].刷新方式, 敌人刷新方式::随机位置);
  EXPECT_EQ(a->刷新_固定[0].刷新方式, 敌人刷新方式::固定位置);
  EXPECT_EQ(a->刷新_固定[0].刷新次数, 1);
}

TEST_F(区域测试, NothingUntilThePlayerComesIn) {
  区域(敌人刷新_条件::生成方式::单次);
  // The passer-by has the same body and volume as the player, so only its tag can make the
  // difference.
  eng::Object& 路人 = 创建("路人", "敌人", {-30, 0, 0});
  路人.add<eng::Body>()->kinematic = true;
  路人.add<eng::Volume>(eng::Volume::circle(0.5f));
  app.run_frames(2);
  路人.set_position({0, 0, 0});
  app.run_seconds(2);
  EXPECT_TRUE(g_出生.empty()) << "only the \"Player\" tag starts it";

  移到({0, 0, 0});
  // One enemy of each entry within the frame of entering; the second 乙 of the wave follows about
  // 0.1 s later.
  ASSERT_EQ(g_出生.size(), 2u);
  EXPECT_EQ(g_出生[0].名称, "甲") << "random entries first";
  EXPECT_EQ(g_出生[1].名称, "乙");
  // The reference at (0, 40, 0) plus the first formation offset (-1, 0, 0).
  EXPECT_EQ(g_出生[1].位置, (eng::Vec3{-1, 40, 0})) << "fixed waves stand at the reference";
}

TEST_F(区域测试, AOnceAreaGoesAFifthOfASecondAfterThePlayerLeaves) {
  敌人刷新_条件* a = 区域(敌人刷新_条件::生成方式::单次);
  const eng::Ref<eng::Object> o = a->owner();
  app.run_frames(1);
  移到({0, 0, 0});
  app.run_seconds(2);
  EXPECT_EQ(出生数("乙"), 2u) << "one wave of two for one 波次";
  const size_t 甲 = 出生数("甲");
  EXPECT_GE(甲, 2u) << "the random entry has no count";

  移到({-30, 0, 0});
  // The two steps of 0.06 s bracket the 0.1 s delay: the area still stands after the first and is
  // gone after the second.
  app.run_seconds(0.06);
  EXPECT_TRUE(o);
  app.run_seconds(0.06);
  EXPECT_FALSE(o) << "gone 0.1 s after leaving";
  app.run_seconds(3);
  // One more 甲 is allowed because a wave can still fall due during the 0.1 s before removal.
  EXPECT_LE(出生数("甲"), 甲 + 1) << "its waves ended with it";
}

TEST_F(区域测试, AContinuousAreaStopsItsWavesWhenThePlayerLeaves) {
  敌人刷新_条件* a = 区域(敌人刷新_条件::生成方式::持续);
  const eng::Ref<eng::Object> o = a->owner();
  app.run_frames(1);
  移到({0, 0, 0});
  app.run_seconds(2.0);
  // A wave of two takes 0.1 s per enemy plus the 1 s pause, so enemies come at about 0, 0.1, 1.2
  // and 1.3 s, and the next only at 2.4 s.
  EXPECT_EQ(出生数("乙"), 4u) << "endless: the fixed entry's single wave does not apply";
  移到({-30, 0, 0});
  g_出生.clear();
  app.run_seconds(3);
  EXPECT_TRUE(o);
  EXPECT_LE(g_出生.size(), 1u) << "at most the second enemy of a wave under way";
  EXPECT_FALSE(a->刷新_随机[0].持续刷怪中());

  g_出生.clear();
  移到({0, 0, 0});
  EXPECT_EQ(g_出生.size(), 2u) << "coming back starts them again";
}

TEST_F(区域测试, APlayerWithSeveralVolumesCountsOnce) {
  player->add<eng::Volume>(eng::Volume::box({2, 2}));
  敌人刷新_条件* a = 区域(敌人刷新_条件::生成方式::持续);
  app.run_frames(1);
  移到({0, 0, 0});
  EXPECT_EQ(g_出生.size(), 2u) << "one start, not one per volume";
  // Only the hull still touches the edge: the player is still inside.
  移到({5.9f, 0, 0});
  // At x = 5.9 the circle reaches left to 5.4, past the area's edge at 5, while the 2 by 2 box
  // reaches 4.9. One volume leaving must therefore not count as the player leaving.
  EXPECT_TRUE(a->刷新_随机[0].持续刷怪中());
  移到({-30, 0, 0});
  EXPECT_FALSE(a->刷新_随机[0].持续刷怪中());
}

TEST_F(区域测试, AHiddenAreaStartsAfreshWhenShownAgain) {
  敌人刷新_条件* a = 区域(敌人刷新_条件::生成方式::持续);
  app.run_frames(1);
  移到({0, 0, 0});
  ASSERT_TRUE(a->刷新_随机[0].持续刷怪中());
  a->object().set_active(false);
  app.run_frames(1);
  EXPECT_FALSE(a->刷新_随机[0].持续刷怪中());
  g_出生.clear();
  a->object().set_active(true);
  // The player has not moved, so the restart depends on the shown area reporting the existing
  // overlap as a new entry.
  app.run_frames(2);
  EXPECT_TRUE(a->刷新_随机[0].持续刷怪中()) << "the player, still inside, is heard again";
  EXPECT_EQ(g_出生.size(), 2u);

  a->set_enabled(false);
  // Read without running a frame: switching the component off stops the waves at once.
  EXPECT_FALSE(a->刷新_随机[0].持续刷怪中()) << "switched off: it would never hear the player leave";
}
