// The purple egg and the carrier, the two bosses that pick actions by
// weight: the weighted pick at its bounds and with no weight at all, the
// share of each action over many picks, the clone dash's line of 11 clones
// (where, how big, how far apart in time), a clone's fade and dash, and the
// carrier's missiles each carrying a record with its own launch point.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "敌人AI_Boss测试夹具.h"
#include "game/core/伤害参数类.h"
#include "game/core/工具.h"
#include "game/enemies/敌人AI_Boss_紫蛋.h"
#include "game/enemies/敌人AI_Boss_航母.h"
#include "game/enemies/紫蛋攻击_分身冲击.h"

namespace {

/// A clone as it was made: when, where, turned how, how big.
struct 分身记录 {
  double 时刻;
  eng::Vec3 位置;
  float 角度;
  eng::Vec3 缩放;
};
std::vector<分身记录> g_分身;

class 分身登记 : public eng::Comp<分身登记> {
 public:
  // The egg sets the scale after making the clone, so it is read at the first run.
  void on_first_run() override {
    g_分身.push_back({eng::time().now(), object().position(), object().angle(), object().local_scale()});
  }
};

/// A missile as its record reached it.
struct 导弹记录 {
  eng::Object* 导弹;
  eng::Vec3 出生点;
  std::shared_ptr<伤害参数类> 记录;
  /// What the record named when it arrived, and where that was then.
  eng::Object* 当时发射器;
  eng::Vec3 当时位置;
};
std::vector<导弹记录> g_导弹;

class 记录导弹 : public eng::Comp<记录导弹> {
 public:
  static void messages(eng::MessageTable& t) { t.on<&记录导弹::设置子弹伤害>(消息::设置子弹伤害); }
  void 设置子弹伤害(std::shared_ptr<伤害参数类> r) {
    eng::Object* L = r ? r->发射器.get() : nullptr;
    g_导弹.push_back({&object(), object().position(), r, L, L ? L->position() : eng::Vec3{}});
  }
};

/// Counts the gear launches a carrier orders.
class 生成记录 : public eng::Comp<生成记录> {
 public:
  std::vector<double> 时刻;
  static void messages(eng::MessageTable& t) { t.on<&生成记录::生成齿轮>(消息::生成齿轮); }
  void 生成齿轮() { 时刻.push_back(eng::time().now()); }
};

constexpr const char* k分身 = "测试/Boss/分身";
constexpr const char* k导弹 = "测试/Boss/导弹";

struct 紫蛋测试 : Boss测试 {
  void SetUp() override {
    Boss测试::SetUp();
    g_分身.clear();
    g_导弹.clear();
    eng::define_template(k分身, [](eng::Builder& b) {
      b.root().add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{1, 1}, eng::Color{1, 0, 1, 1});
      auto* c = b.root().add<紫蛋攻击_分身冲击>();
      c->行动延迟区间 = {0.5f, 0.5f};
      c->移动速度 = 10;
      c->生命周期 = 30;
      b.root().add<分身登记>();
    });
    eng::define_template(k导弹, [](eng::Builder& b) { b.root().add<记录导弹>(); });
  }
  void TearDown() override {
    g_分身.clear();
    g_导弹.clear();
  }
};

// ---- weighted choice ----

TEST_F(紫蛋测试, AWeightedPickTakesTheFirstIndexWhoseWeightExceedsWhatIsLeft) {
  struct Case {
    std::vector<int> 权重;
    int r;
    int 下标;
  };
  const Case cases[] = {
      {{30, 20, 20, 20}, 0, 0},  {{30, 20, 20, 20}, 29, 0}, {{30, 20, 20, 20}, 30, 1}, {{30, 20, 20, 20}, 49, 1},
      {{30, 20, 20, 20}, 50, 2}, {{30, 20, 20, 20}, 69, 2}, {{30, 20, 20, 20}, 70, 3}, {{30, 20, 20, 20}, 89, 3},
      // Nothing to weigh: r is 0 and no weight exceeds it, so the last index.
      {{0, 0, 0, 0}, 0, 3},      {{30, 20, 20}, 29, 0},     {{30, 20, 20}, 30, 1},     {{30, 20, 20}, 69, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(工具::按权重选择(c.权重, c.r), c.下标);
  }
  for (int i = 0; i < 50; ++i) EXPECT_EQ(工具::计算概率({0, 0, 0, 0}), 3);
}

TEST_F(紫蛋测试, OverManyPicksTheEggHopsAThirdOfTheTimeAndRunsEachAttackTwoNinths) {
  e.random().reseed(11);
  std::map<int, int> 次数;
  constexpr int n = 9000;
  for (int i = 0; i < n; ++i) ++次数[工具::计算概率(敌人AI_Boss_紫蛋::攻击权重())];
  EXPECT_NEAR(次数[0] / double(n), 1.0 / 3, 0.02);
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(次数[k] / double(n), 2.0 / 9, 0.02) << k;
}

// ---- the clone dash ----

TEST_F(紫蛋测试, OneCloneDashLaysElevenClonesAcrossThePlayersPathAPairEveryFifthOfASecond) {
  e.random().reseed(5);
  eng::Object& o = 首领("紫蛋", {30, 0, 0});
  o.set_local_scale({2, 2, 1});
  auto* egg = o.add<敌人AI_Boss_紫蛋>();
  egg->分身 = eng::Ref<eng::Object>(e.load(k分身));
  app.run_frames(1);
  egg->stop_all_routines();
  const double t0 = 现在();
  egg->start(egg->攻击方式_分身冲击(1));
  // The egg jumped 10 to 15 from the player and faces it.
  const eng::Vec3 P = o.position();
  const float d = eng::distance(P.xy(), 玩家->position2());
  EXPECT_GE(d, 10 - 1e-3f);
  EXPECT_LE(d, 15 + 1e-3f);
  const eng::Vec2 朝向 = (玩家->position2() - P.xy()).normalized();
  EXPECT_NEAR(o.up().x, 朝向.x, 1e-3f);
  EXPECT_NEAR(o.up().y, 朝向.y, 1e-3f);
  const eng::Vec2 R = o.right();
  const float 角 = o.angle();
  运行到(t0 + 1.5);

  ASSERT_EQ(g_分身.size(), 11u);
  std::vector<float> 偏移;
  for (const 分身记录& c : g_分身) {
    const eng::Vec2 v = c.位置.xy() - P.xy();
    // On the line through the egg along its right axis.
    EXPECT_NEAR(v.x * 朝向.x + v.y * 朝向.y, 0, 1e-3f);
    偏移.push_back(std::round(v.x * R.x + v.y * R.y));
    EXPECT_NEAR(c.角度, 角, 1e-3f);
    EXPECT_NEAR(c.缩放.x, 1.3f, 1e-4f);
    EXPECT_NEAR(c.缩放.y, 1.3f, 1e-4f);
    EXPECT_NEAR(c.缩放.z, 0.65f, 1e-4f);
  }
  std::sort(偏移.begin(), 偏移.end());
  EXPECT_EQ(偏移, (std::vector<float>{-24, -20, -16, -12, -8, 1, 8, 12, 16, 20, 24}));
  // The first clone and the first pair at once, then a pair every 0.2 s.
  std::map<long, int> 每批;
  for (const 分身记录& c : g_分身) ++每批[std::lround((c.时刻 - g_分身.front().时刻) / 0.2)];
  EXPECT_EQ(每批, (std::map<long, int>{{0, 3}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}));
  for (const 分身记录& c : g_分身) {
    const double k = (c.时刻 - g_分身.front().时刻) / 0.2;
    EXPECT_NEAR(k, std::round(k), 0.11);
  }
}

TEST_F(紫蛋测试, ACloneFadesInTurnsToItsShadowAndDashesAfterASecondAndItsDelay) {
  eng::Object* c = eng::instantiate(*e.load(k分身), {0, 0, 0}, 0);
  c->set_active(true);
  auto* sr = c->get<eng::SpriteRenderer>();
  app.run_frames(1);
  EXPECT_LT(sr->color.a, 0.1f);
  EXPECT_EQ(sr->material, eng::SpriteMaterial::Default);
  app.run_seconds(1.2);
  EXPECT_EQ(sr->material, eng::SpriteMaterial::Shadow);
  EXPECT_NEAR(c->position().y, 0, 1e-4f) << "still waiting: 1 s plus its 0.5 s delay";
  app.run_seconds(0.6);
  EXPECT_GT(c->position().y, 0.5f) << "dashing ahead along its up axis";
  EXPECT_NEAR(c->position().x, 0, 1e-4f);
}

// ---- the carrier ----

TEST_F(紫蛋测试, EveryCarrierMissileKeepsARecordOfItsOwnLaunchPoint) {
  eng::Object& o = 首领("航母", {0, 20, 0});
  auto* ai = o.add<敌人AI_Boss_航母>();
  ai->导弹 = eng::Ref<eng::Object>(e.load(k导弹));
  ai->移动速度 = 0;
  ai->旋转速度 = 0;
  const eng::Vec3 点位[] = {{-2, 0, 0}, {0, 1, 0}, {2, 0, 0}};
  for (eng::Vec3 p : 点位) {
    eng::Object& s = e.create("发射点", &o);
    s.set_local_position(p);
    ai->导弹发射器.push_back(s.ref());
  }
  app.run_frames(1);
  ai->stop_all_routines();
  g_导弹.clear();
  ai->start(ai->导弹攻击());
  app.run_seconds(1.2);

  ASSERT_EQ(g_导弹.size(), 9u) << "three volleys from three points";
  for (size_t i = 0; i < g_导弹.size(); ++i) {
    SCOPED_TRACE(i);
    const 导弹记录& m = g_导弹[i];
    ASSERT_TRUE(m.记录);
    eng::Object* 发射点 = m.记录->发射器.get();
    ASSERT_NE(发射点, nullptr);
    EXPECT_EQ(发射点, ai->导弹发射器[i % 3].get()) << "volleys go through the points in order";
    EXPECT_EQ(m.当时位置, m.出生点) << "the record names the point the missile left from";
    EXPECT_EQ(发射点, m.当时发射器) << "and still does after the later launches";
    EXPECT_EQ(m.记录->伤害, 100);
    EXPECT_EQ(m.记录->类型, 伤害参数类型::火伤害);
    EXPECT_EQ(m.记录->阵营, 阵营::敌人);
    EXPECT_EQ(m.记录->发起.get(), &o);
    EXPECT_EQ(m.记录->目标.get(), 玩家);
    for (size_t j = 0; j < i; ++j) EXPECT_NE(g_导弹[j].记录.get(), m.记录.get()) << "a record of its own";
  }
}

TEST_F(紫蛋测试, TheCarrierOrdersTenGearsHalfASecondApartFromItsController) {
  eng::Object& o = 首领("航母", {0, 20, 0});
  auto* ai = o.add<敌人AI_Boss_航母>();
  ai->移动速度 = 0;
  eng::Object& 控制器 = e.create("控制器", &o);
  auto* 记 = 控制器.add<生成记录>();
  ai->无人机控制器 = 控制器.ref();
  app.run_frames(1);
  ai->stop_all_routines();
  const double t0 = 现在();
  ai->start(ai->召唤无人机());
  app.run_seconds(6);
  ASSERT_EQ(记->时刻.size(), 10u);
  for (size_t i = 0; i < 10; ++i) EXPECT_NEAR(记->时刻[i] - t0, 0.5 * double(i), 0.021) << i;
}

}  // namespace
