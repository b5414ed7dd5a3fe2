// The spread pattern: even and random offsets in whole degrees, the volley
// with its sound, chip damage and event, the pause between volleys (0.5 s
// when it comes to nothing), the slot, and the pattern on a template.
#include "game/combat/攻击方式_散射.h"

#include "攻击方式测试夹具.h"

namespace 攻击测试 {
namespace {

struct 散射测试 : 攻击方式测试 {
  std::shared_ptr<攻击方式_散射> 散射(收听器& L, int 角度, int 弹幕数, 散射方式类型 方式, float 攻击间隔 = 1,
                                    float 速度 = 1, int 伤害 = 10) {
    return std::make_shared<攻击方式_散射>(弹模板(), 角度, 弹幕数, 攻击间隔, 记录(&L.object(), 伤害), true, 速度, 方式);
  }
  static std::vector<float> 偏移(float heading) {
    std::vector<float> d;
    for (const 弹记录& b : g_弹) d.push_back(eng::delta_angle(heading, b.角度));
    return d;
  }
};

TEST_F(散射测试, EvenSpreadsStepInWholeDegreesFromMinusHalf) {
  struct Case {
    int 角度, 弹幕数;
    std::vector<float> 偏移;
  };
  const Case cases[] = {
      {60, 3, {-30, -10, 10}},
      {90, 4, {-45, -23, -1, 21}},  // 90 / 4 = 22 and 90 / 2 = 45, in integers
      {45, 2, {-22, 0}},
      {0, 2, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.角度);
    g_弹.clear();
    收听器& L = 发射器({}, 90);
    散射(L, c.角度, c.弹幕数, 散射方式类型::平均)->攻击();
    EXPECT_EQ(偏移(90), c.偏移);
  }
}

TEST_F(散射测试, RandomSpreadsPickWholeDegreesBelowHalfTheSpread) {
  收听器& L = 发射器({}, 90);
  // 角度 1: h = 0, the range is empty and every bullet flies straight.
  auto narrow = 散射(L, 1, 6, 散射方式类型::随机);
  for (int i = 0; i < 5; ++i) narrow->攻击();
  for (float d : 偏移(90)) EXPECT_EQ(d, 0);

  g_弹.clear();
  auto wide = 散射(L, 10, 8, 散射方式类型::随机);
  for (int i = 0; i < 20; ++i) wide->攻击();
  float lo = 0, hi = 0;
  for (float d : 偏移(90)) {
    EXPECT_EQ(d, std::round(d));
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  EXPECT_EQ(lo, -5);  // [−5, 4]: the upper bound is excluded
  EXPECT_EQ(hi, 4);
}

TEST_F(散射测试, AVolleyPlaysOnceScalesDamageAndTagsEachBullet) {
  收听器& L = 发射器({2, 0, 0});
  auto p = 散射(L, 60, 3, 散射方式类型::平均);
  p->芯片参数->攻击力百分百 = 150;
  p->芯片参数->攻击力固定值 = 2;
  p->散射弹幕_单次();
  EXPECT_EQ(L.播放次数, 1);
  ASSERT_EQ(g_弹.size(), 3u);
  for (const 弹记录& b : g_弹) {
    EXPECT_EQ(b.记录->伤害, 18);
    EXPECT_EQ(b.标签, "友方子弹");
    EXPECT_EQ(b.位置, (eng::Vec3{2, 0, 0}));
  }
  EXPECT_EQ(p->伤害参数->伤害, 10);
  EXPECT_TRUE(L.事件组.empty());  // only the continuous routine reports volleys
}

TEST_F(散射测试, VolleysRepeatAfterThePauseOrEveryHalfSecond) {
  struct Case {
    float 攻击间隔, 速度, 间隔百分百;
    std::vector<int64_t> 时刻;  // volleys within the first 1.2 s
  };
  const Case cases[] = {
      {1, 1, 100, 时刻表({0, 1.0})},
      {1, 2, 100, 时刻表({0, 0.5, 1.0})},
      {1, 1, 50, 时刻表({0, 0.5, 1.0})},
      {0, 1, 100, 时刻表({0, 0.5, 1.0})},   // no pause: every 0.5 s
      {-1, 1, 100, 时刻表({0, 0.5, 1.0})},  // a pause below 0 as well
      {0.2f, 0, 100, {}},                  // a speed of 0 never fires
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.攻击间隔);
    g_弹.clear();
    const int64_t t0 = e.time().now_us;
    收听器& L = 发射器();
    auto p = 散射(L, 0, 1, 散射方式类型::平均, c.攻击间隔, c.速度);
    p->芯片参数->攻击间隔百分百 = c.间隔百分百;
    eng::RoutineId id = 宿主->start(p->散射弹幕_持续());
    运行到((t0 + 微秒(1.2)) * 1e-6);
    宿主->stop(id);
    std::vector<int64_t> rel;
    for (int64_t t : 发射时刻()) rel.push_back(t - t0);
    EXPECT_EQ(rel, c.时刻);
    EXPECT_EQ(L.事件组.size(), c.时刻.size());
    EXPECT_EQ(L.播放次数, static_cast<int>(c.时刻.size()));
    eng::destroy(&L.object());
  }
}

TEST_F(散射测试, ContinuousFireFollowsItsFlagAndASlotWaitsASecond) {
  eng::Object& slot_obj = e.create("槽");
  测试槽* slot = slot_obj.add<测试槽>();
  收听器& L = 发射器({}, 0, &slot_obj);
  auto p = 散射(L, 0, 1, 散射方式类型::平均, 1, 1);
  EXPECT_EQ(p->芯片参数, slot->参数);
  p->自动攻击(false);
  宿主->start(p->散射弹幕_持续());
  运行到(1.5);
  EXPECT_TRUE(g_弹.empty());
  p->自动攻击(true);
  运行到(2.0);
  EXPECT_EQ(发射时刻(), 时刻表({2.0}));
  ASSERT_EQ(slot->收到.size(), 1u);
  EXPECT_EQ(slot->收到[0].子弹.get(), eng::load(k弹));
  ASSERT_EQ(L.事件组.size(), 1u);
  EXPECT_EQ(L.事件组[0].炮台.get(), &L.object());
}

TEST_F(散射测试, OnATemplateItFiresFromItsOwnObject) {
  eng::define_template("测试/攻击方式/散射炮", [](eng::Builder& b) {
    auto* p = b.root().add<攻击方式_散射>();
    p->持续 = true;
    p->子弹 = b.load(k弹);
    p->伤害 = 4;
    p->阵营 = 阵营::敌人;
    p->弹幕数 = 2;
    p->角度 = 20;
    p->散射方式 = 散射方式类型::平均;
  });
  eng::Object* w = eng::instantiate(*eng::load("测试/攻击方式/散射炮"), {0, -2, 0}, 180);
  auto* p = w->get<攻击方式_散射>();
  运行到(0.01);
  EXPECT_EQ(p->发射器.get(), w);
  ASSERT_TRUE(p->伤害参数);
  EXPECT_EQ(p->伤害参数->发射器.get(), w);
  EXPECT_EQ(p->伤害参数->伤害, 4);
  ASSERT_EQ(g_弹.size(), 2u);
  EXPECT_EQ(偏移(180), (std::vector<float>{-10, 0}));
  EXPECT_EQ(g_弹[0].标签, "敌人子弹");
  EXPECT_EQ(g_弹[0].位置, (eng::Vec3{0, -2, 0}));
}

}  // namespace
}  // namespace 攻击测试
