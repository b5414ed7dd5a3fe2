// The spawn generator: the wave formation, where random waves go, the set of
// waves with its count, the one-off wave of the block spawner, the endless
// waves and the scene component that drives a generator by message.
#include <cmath>

#include "game/enemies/敌人刷新_生成.h"
#include "game/core/消息.h"
#include "game/enemies/敌人刷新_生成组件.h"
#include "敌人刷新测试夹具.h"

namespace {

// An empty component that serves as the owner of the routines, since a generator is a plain value
// and needs one to run them.
class 主人 : public eng::Comp<主人> {};

struct 生成测试 : 刷怪测试 {
  主人* 宿主 = e.create("宿主").add<主人>();

  敌人刷新_生成 固定生成(eng::Vec3 基点, int 波次, int 每波) {
    eng::Object& 参照 = e.create("参照");
    参照.set_position(基点);
    固定点刷新参数 p;
    p.敌人 = 模板("甲");
    p.波次 = 波次;
    p.刷新频率 = 0;  // the wait between waves is then exactly 1 s
    p.每波数量 = 每波;
    p.参考坐标 = 参照.ref();
    return 敌人刷新_生成(p);
  }
};

}  // namespace

TEST(阵型偏移, RowsOfGrowingLength) {
  // Row n, counted from 0, holds n + 1 places, starts at x = −(n + 1), y = n, and steps 0.5 to the
  // right. For k = 4, row 2 starts at k = 3 with x = −3, so the second place is (−2.5, 2).
  const eng::Vec3 expected[] = {{-1, 0, 0}, {-2, 1, 0},   {-1.5f, 1, 0}, {-3, 2, 0}, {-2.5f, 2, 0},
                                {-2, 2, 0}, {-4, 3, 0},   {-3.5f, 3, 0}, {-3, 3, 0}, {-2.5f, 3, 0},
                                {-5, 4, 0}};
  for (int k = 0; k < int(std::size(expected)); ++k) EXPECT_EQ(敌人刷新_生成::阵型偏移(k), expected[k]) << "k=" << k;
}

TEST_F(生成测试, ConstructorsPickThePlacement) {
  随机刷新参数 r;
  r.敌人 = 模板("甲");
  r.刷新频率 = 3;
  r.每波数量 = 4;
  const 敌人刷新_生成 随机(r);
  EXPECT_EQ(随机.刷新方式, 敌人刷新方式::随机位置);
  EXPECT_EQ(随机.刷新次数, 0) << "a random entry has no wave count";
  EXPECT_FLOAT_EQ(随机.刷新频率, 3);
  EXPECT_EQ(随机.每波数量, 4);
  EXPECT_EQ(敌人刷新_生成().刷新方式, 敌人刷新方式::随机位置);

  const 敌人刷新_生成 固定 = 固定生成({1, 2, 0}, 3, 2);
  EXPECT_EQ(固定.刷新方式, 敌人刷新方式::固定位置);
  EXPECT_EQ(固定.刷新次数, 3);
  EXPECT_TRUE(固定.刷新坐标);
}

TEST_F(生成测试, FixedPointsFollowTheReferenceObject) {
  敌人刷新_生成 g = 固定生成({10, 20, 0}, 1, 3);
  EXPECT_EQ(g.计算坐标(), (std::vector<eng::Vec3>{{9, 20, 0}, {8, 21, 0}, {8.5f, 21, 0}}));
  g.刷新坐标.get()->set_position({0, 0, 0});
  EXPECT_EQ(g.计算坐标().front(), (eng::Vec3{-1, 0, 0})) << "the base is read at every wave";
}

TEST_F(生成测试, ASetOfWavesCountsDownAndEnds) {
  敌人刷新_生成 g = 固定生成({0, 0, 0}, 2, 2);
  // Starting a routine runs it up to its first wait, so the first enemy exists before any frame
  // has passed.
  const eng::RoutineId id = 宿主->start(g.I刷怪一轮次());
  EXPECT_EQ(出生数("甲"), 1u) << "the first enemy comes at once";
  app.run_seconds(5);
  ASSERT_EQ(g_出生.size(), 4u) << "two waves of two";
  EXPECT_FALSE(宿主->running(id));
  EXPECT_EQ(g.刷新次数, 2) << "each set counts for itself";
  // Within a wave 0.1 s ± 10 % apart; the next wave 1 s after the last wait.
  const double 内 = (g_出生[1].时间 - g_出生[0].时间) * 1e-6;
  EXPECT_NEAR(内, 0.1, 0.021) << "0.1 s ± 10 %, on the frame grid";
  const double 间 = (g_出生[2].时间 - g_出生[1].时间) * 1e-6;
  // The wait of 0.1 s also follows the last enemy of a wave, and the 1 s between waves comes on
  // top: 1.1 s in all.
  EXPECT_NEAR(间, 1.1, 0.03);
  for (const eng::Ref<eng::Object>& o : 敌人组->children()) EXPECT_TRUE(o && o->active_self()) << "sets activate";

  // A second set from the same generator is as long as the first, not endless.
  const eng::RoutineId 第二 = 宿主->start(g.I刷怪一轮次());
  app.run_seconds(5);
  EXPECT_EQ(g_出生.size(), 8u);
  EXPECT_FALSE(宿主->running(第二));
}

TEST_F(生成测试, OneWaveDoesNotActivateWhileTheSetsDo) {
  eng::Object& 参照 = e.create("参照");
  固定点刷新参数 p;
  p.敌人 = eng::Ref<eng::Object>(e.load("测试/刷怪/休眠"));
  p.波次 = 1;
  p.每波数量 = 1;
  p.参考坐标 = 参照.ref();
  敌人刷新_生成 一波(p), 一轮(p);
  宿主->start(一波.生成());
  宿主->start(一轮.I刷怪一轮次());
  // Both routines create their enemy as they start, so child 0 comes from 生成 and child 1 from the
  // set.
  ASSERT_EQ(敌人组->child_count(), 2u);
  EXPECT_FALSE(敌人组->child(0)->active_self()) << "生成 leaves the copy as the template is";
  EXPECT_TRUE(敌人组->child(1)->active_self());
}

TEST_F(生成测试, RandomWavesGoJustRightOfOrAboveTheView) {
  e.camera().position = {3, 4, -10};
  敌人刷新_生成 g;
  int 右 = 0, 上 = 0;
  for (int i = 0; i < 200; ++i) {
    // Taking off the formation's first offset leaves the base point that was drawn.
    const eng::Vec3 p = g.计算坐标().front() - eng::Vec3{-1, 0, 0};
    const float dx = p.x - 3, dy = p.y - 4;
    EXPECT_EQ(p.z, 0);
    // With the camera at (3, 4) the point lies on the line x = 13 or on y = 10.5. A corner counts
    // for both sides.
    const bool 在右 = std::fabs(dx - 10) < 1e-4f && std::fabs(dy) <= 6.5f + 1e-4f;
    const bool 在上 = std::fabs(dy - 6.5f) < 1e-4f && std::fabs(dx) <= 10 + 1e-4f;
    ASSERT_TRUE(在右 || 在上) << dx << ", " << dy;
    右 += 在右;
    上 += 在上;
  }
  // The bound is a loose quarter of the 200 draws, so ordinary chance does not fail the test.
  EXPECT_GT(右, 50);
  EXPECT_GT(上, 50);
}

TEST_F(生成测试, TheOneOffWaveNeedsATemplateAndACount) {
  敌人刷新_生成 g;
  struct Case {
    bool 有模板;
    int 数量;
    size_t 出生;
  };
  for (const Case c : {Case{true, 0, 0}, Case{true, -2, 0}, Case{false, 3, 0}, Case{true, 3, 3}}) {
    g_出生.clear();
    // The template and the count come in as arguments; the generator itself has neither set. A
    // zero or negative count or an empty template ends the routine without a birth.
    const eng::RoutineId id = 宿主->start(g.I刷怪一波_随机(c.有模板 ? 模板("乙") : eng::Ref<eng::Object>(), c.数量));
    app.run_seconds(1);
    EXPECT_EQ(出生数("乙"), c.出生) << c.有模板 << " × " << c.数量;
    EXPECT_FALSE(宿主->running(id));
  }
}

TEST_F(生成测试, EndlessWavesRunUntilStoppedAndNeverTwice) {
  敌人刷新_生成 g = 固定生成({0, 0, 0}, 1, 1);
  g.开启持续刷怪(*宿主);
  g.开启持续刷怪(*宿主);  // replaces the first run, which has already sent its first wave
  EXPECT_EQ(出生数("甲"), 2u);
  // Further waves come near 1.1 s and 2.2 s and the next near 3.3 s, so two are added by now. Had
  // the first routine gone on, the count would be 6.
  app.run_seconds(3.05);
  EXPECT_EQ(出生数("甲"), 4u) << "then one wave per 1.1 s, from a single routine";
  EXPECT_TRUE(g.持续刷怪中());
  g.关闭持续刷怪();
  EXPECT_FALSE(g.持续刷怪中());
  app.run_seconds(5);
  EXPECT_EQ(出生数("甲"), 4u);
}

TEST_F(生成测试, TheSceneComponentRunsWavesFromTheGivenPoint) {
  eng::Object& o = e.create("刷怪点");
  auto* c = o.add<敌人刷新_生成组件>();
  c->生成.刷新方式 = 敌人刷新方式::固定位置;
  c->生成.敌人 = 模板("甲");
  c->生成.每波数量 = 2;
  c->生成.刷新频率 = 0;
  EXPECT_EQ(eng::send(&o, 消息::刷怪一次_位置, eng::Vec3{5, 5, 0}), 1);
  app.run_seconds(0.5);
  ASSERT_EQ(g_出生.size(), 2u);
  // The formation is laid around the point sent: (5, 5) plus (−1, 0) and then (−2, 1).
  EXPECT_EQ(g_出生[0].位置, (eng::Vec3{4, 5, 0}));
  EXPECT_EQ(g_出生[1].位置, (eng::Vec3{3, 6, 0}));

  g_出生.clear();
  eng::send(&o, 消息::开启持续刷怪);
  // A wave of two takes 0.2 s of waits plus 1 s, so the second starts near 1.2 s and a third would
  // come near 2.4 s.
  app.run_seconds(2.0);
  EXPECT_EQ(出生数("甲"), 4u) << "two waves from the last point";
  EXPECT_EQ(g_出生[0].位置, (eng::Vec3{4, 5, 0}));
  eng::send(&o, 消息::关闭持续刷怪);
  app.run_seconds(3);
  EXPECT_EQ(出生数("甲"), 4u);

  // Its waves end with it.
  g_出生.clear();
  // Even with a count of 0 the set creates its first enemy inside the send. The rest would follow
  // after a wait, which the destroyed owner does not live to finish.
  c->生成.刷新次数 = 0;
  eng::send(&o, 消息::刷怪一轮次);
  eng::destroy(&o);
  app.run_seconds(3);
  EXPECT_EQ(g_出生.size(), 1u) << "only the enemy created at once";
}
