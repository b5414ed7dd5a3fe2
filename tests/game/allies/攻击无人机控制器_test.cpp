// The gear controller: homes evenly on a circle growing by 0.1 per gear, at
// whole-degree angles, computed without leaving objects behind; the spin
// speed with ten gears; a destroyed gear is skipped by the homes, the
// search and the recount; the ring's target is kept while in range and
// handed to every gear with its chase speeds reset.
#include "game/allies/攻击无人机控制器.h"

#include <cmath>
#include <vector>

#include "无人机测试夹具.h"
#include "game/core/生物列表.h"

namespace 无人机测试 {
namespace {

struct 齿轮控制器测试 : 无人机夹具 {
  齿轮控制器测试() {
    eng::define_template("测试/无人机/齿轮", [](eng::Builder& b) {
      auto* g = b.root().add<攻击无人机>();
      g->初始速度 = 1;
      g->旋转初速度 = 45;
    });
  }

  /// A controller at pos with its spinning 齿轮组 child and the test gear.
  攻击无人机控制器& 控制器(eng::Vec3 pos = {}) {
    eng::Object& o = 创建("控制器", "", pos);
    eng::Object& 组 = e.create("齿轮组", &o);
    auto* c = o.add<攻击无人机控制器>();
    c->齿轮组 = 组.ref();
    c->齿轮样式 = eng::load("测试/无人机/齿轮");
    c->标签 = {寻敌标签::敌人};
    return *c;
  }

  size_t 物体数() const { return e.object_count(); }
};

float 角度之(eng::Vec3 v) {
  float a = std::atan2(v.y, v.x) * eng::kRad2Deg;
  return a < 0 ? a + 360 : a;
}

TEST_F(齿轮控制器测试, HomesSitEvenlyOnAGrowingCircleAtWholeDegrees) {
  struct Case {
    int n;
    float 半径;
    std::vector<float> 角度;
  };
  const Case cases[] = {
      {4, 3.4f, {0, 90, 180, 270}},
      {5, 3.5f, {0, 72, 144, 216, 288}},
      {7, 3.7f, {0, 51, 102, 154, 205, 257, 308}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    清空静态();
    攻击无人机控制器& k = 控制器({2, 1, 0});
    app.run_frames(1);
    for (int i = 0; i < c.n; ++i) ASSERT_NE(k.生成(), nullptr);
    const size_t 之后 = 物体数();
    k.刷新齿轮默认坐标();
    k.刷新齿轮数();
    EXPECT_EQ(物体数(), 之后) << "recomputing the homes creates nothing";
    EXPECT_EQ(k.齿轮组->children().size(), 0u) << "no anchor under the ring";
    ASSERT_EQ(k.齿轮列表.size(), static_cast<size_t>(c.n));
    for (int i = 0; i < c.n; ++i) {
      SCOPED_TRACE(i);
      const eng::Vec3 h = k.齿轮列表[static_cast<size_t>(i)]->默认位置;
      EXPECT_NEAR(h.length(), c.半径, 1e-4f);
      EXPECT_NEAR(角度之(h), c.角度[static_cast<size_t>(i)], 1e-3f);
      EXPECT_EQ(h.z, 0);
      EXPECT_EQ(k.齿轮列表[static_cast<size_t>(i)]->控制器.get(), &k.object());
    }
    eng::destroy(&k.object());
    for (auto& g : k.齿轮列表) eng::destroy(&g->object());
    app.run_frames(1);
  }
}

TEST_F(齿轮控制器测试, GearsEaseHomeAroundTheControllerFacingIt) {
  攻击无人机控制器& k = 控制器({2, 1, 0});
  app.run_frames(1);
  for (int i = 0; i < 4; ++i) k.生成();
  app.run_frames(200);
  for (auto& g : k.齿轮列表) {
    const eng::Vec2 家 = eng::Vec2{2, 1} + g->默认位置.xy();
    EXPECT_NEAR(eng::distance(g->object().position2(), 家), 0, 1e-3f);
    const eng::Vec2 向 = (eng::Vec2{2, 1} - g->object().position2()).normalized();
    EXPECT_NEAR(eng::distance(g->object().up(), 向), 0, 1e-3f);
  }
}

TEST_F(齿轮控制器测试, TenGearsSpinTheRingAt100Point8DegreesASecond) {
  攻击无人机控制器& k = 控制器();
  app.run_frames(1);
  for (int i = 0; i < 10; ++i) k.生成();
  EXPECT_FLOAT_EQ(攻击无人机控制器::旋转速度(10), 100.8f);
  const float 前 = k.齿轮组->angle();
  app.run_frames(50);  // 1 s
  EXPECT_NEAR(eng::delta_angle(前, k.齿轮组->angle()), 100.8f, 1e-2f);
}

TEST_F(齿轮控制器测试, ADestroyedGearIsSkippedByTheHomesTheSearchAndTheRecount) {
  eng::Object& 系统 = e.create("系统");
  auto* 列表 = 系统.add<生物列表>();
  攻击无人机控制器& k = 控制器();
  app.run_frames(1);
  for (int i = 0; i < 4; ++i) k.生成();
  eng::destroy(&k.齿轮列表[1]->object());
  app.run_frames(1);
  ASSERT_FALSE(k.齿轮列表[1]);

  // A fifth gear: the homes of the four that exist, at 90 degrees, radius 3.4.
  k.生成();
  std::vector<攻击无人机*> 现存;
  for (auto& g : k.齿轮列表)
    if (g) 现存.push_back(g.get());
  ASSERT_EQ(现存.size(), 4u);
  for (size_t i = 0; i < 现存.size(); ++i) {
    EXPECT_NEAR(现存[i]->默认位置.length(), 3.4f, 1e-4f);
    EXPECT_NEAR(角度之(现存[i]->默认位置), 90.0f * static_cast<float>(i), 1e-3f);
  }

  // The search hands the enemy to every gear that is left.
  eng::Object& en = 放物体("敌人", {0, 8, 0});
  列表->添加生物(&en);
  app.run_frames(55);
  EXPECT_EQ(k.当前目标.get(), &en);
  for (攻击无人机* g : 现存) EXPECT_EQ(g->目标物体.get(), &en);

  k.刷新齿轮数();
  EXPECT_EQ(k.齿轮列表.size(), 4u);
  ASSERT_TRUE(k.寻敌);
  EXPECT_NEAR(k.寻敌->半径, 15.4f, 1e-4f);
}

TEST_F(齿轮控制器测试, KeepsATargetInRangeAndResetsEachGearsChaseWhenItChanges) {
  eng::Object& 系统 = e.create("系统");
  auto* 列表 = 系统.add<生物列表>();
  攻击无人机控制器& k = 控制器();
  app.run_frames(1);
  k.生成();
  k.生成();
  eng::Object& 近 = 放物体("敌人", {0, 5, 0});
  列表->添加生物(&近);
  app.run_frames(55);
  ASSERT_EQ(k.当前目标.get(), &近);
  for (auto& g : k.齿轮列表) {
    EXPECT_EQ(g->目标物体.get(), &近);
    EXPECT_GT(g->移动速度, 1.0f) << "it accelerates along the chase";
  }
  // A nearer enemy does not take over while the first is within 15.
  eng::Object& 更近 = 放物体("敌人", {0, 2, 0});
  列表->添加生物(&更近);
  app.run_frames(50);
  EXPECT_EQ(k.当前目标.get(), &近);
  // Once it is gone the next search takes the other, and each gear starts its chase anew.
  eng::destroy(&近);
  app.run_frames(50);
  EXPECT_EQ(k.当前目标.get(), &更近);
  for (auto& g : k.齿轮列表) EXPECT_EQ(g->目标物体.get(), &更近);
}

TEST_F(齿轮控制器测试, TheRingGoesWithTheControllerAndTheGearsStayPut) {
  攻击无人机控制器& k = 控制器({1, 1, 0});
  app.run_frames(1);
  攻击无人机* g = k.生成();
  app.run_frames(20);
  const eng::Ref<eng::Object> 组 = k.齿轮组;
  const eng::Ref<攻击无人机> 齿轮(g);
  eng::destroy(&k.object());
  app.run_frames(1);
  EXPECT_FALSE(组);
  ASSERT_TRUE(齿轮);
  const eng::Vec3 在 = 齿轮->object().position();
  app.run_frames(20);
  EXPECT_EQ(齿轮->object().position(), 在);
}

}  // namespace
}  // namespace 无人机测试
