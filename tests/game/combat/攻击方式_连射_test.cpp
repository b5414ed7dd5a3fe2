// The burst pattern: shot and pause timings with the attack speed and the
// chips, jitter ranges, chip damage, camp tags, the salvo event, the slot
// and turret link, speeds that cannot divide, the fixed-angle salvo, and
// the pattern as a component on a template.
#include "game/combat/攻击方式_连射.h"

#include <cmath>
#include <limits>

#include "engine/core/noise.h"
#include "game/core/消息.h"
#include "攻击方式测试夹具.h"

namespace 攻击测试 {
namespace {

using 振动 = 连射_振动方式类型;

struct 连射测试 : 攻击方式测试 {
  std::shared_ptr<攻击方式_连射> 连射(收听器& L, float 射击间隔, int 弹幕数, float 攻击间隔, float 速度,
                                    连射振动参数 v = {}, int 伤害 = 10, 阵营 c = 阵营::Player) {
    auto p = std::make_shared<攻击方式_连射>(弹模板(), 射击间隔, 弹幕数, 攻击间隔, true, 速度,
                                             记录(&L.object(), 伤害, c), v);
    p->宿主 = eng::Ref<eng::Component>(宿主);
    return p;
  }
  /// Angle offsets of the logged bullets from the launcher's heading.
  static std::vector<float> 偏移(float heading) {
    std::vector<float> d;
    for (const 弹记录& b : g_弹) d.push_back(eng::delta_angle(heading, b.角度));
    return d;
  }
};

TEST_F(连射测试, ShotsAndPausesFollowAttackSpeedAndTheChipInterval) {
  struct Case {
    float 射击间隔, 攻击间隔, 速度, 间隔百分百;
    std::vector<int64_t> 时刻;
  };
  const Case cases[] = {
      // 0.1 / 2 between shots; the next salvo 1 × 100 % / 2 = 0.5 s after the third shot.
      {0.1f, 1, 2, 100, 时刻表({0.05, 0.10, 0.15, 0.70, 0.75, 0.80})},
      // A chip at 50 % halves the pause.
      {0.1f, 1, 2, 50, 时刻表({0.05, 0.10, 0.15, 0.45, 0.50, 0.55})},
      {0.1f, 1, 1, 100, 时刻表({0.10, 0.20, 0.30, 1.40, 1.50, 1.60})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.速度);
    g_弹.clear();
    const int64_t t0 = e.time().now_us;
    收听器& L = 发射器();
    auto p = 连射(L, c.射击间隔, 3, c.攻击间隔, c.速度);
    p->芯片参数->攻击间隔百分百 = c.间隔百分百;
    eng::RoutineId id = 宿主->start(p->连发弹幕_持续());
    运行到((t0 + c.时刻.back()) * 1e-6);
    宿主->stop(id);
    std::vector<int64_t> rel;
    for (int64_t t : 发射时刻()) rel.push_back(t - t0);
    EXPECT_EQ(rel, c.时刻);
    // One firing sound per shot, one event after each salvo's last shot.
    EXPECT_EQ(L.播放次数, 6);
    ASSERT_EQ(L.事件时刻_us.size(), 2u);
    EXPECT_EQ(L.事件时刻_us[0] - t0, c.时刻[2]);
    EXPECT_EQ(L.事件时刻_us[1] - t0, c.时刻[5]);
    eng::destroy(&L.object());
  }
}

TEST_F(连射测试, TheSalvoEventNamesTheLauncherAndTheProjectile) {
  收听器& L = 发射器({1, 2, 0});
  auto p = 连射(L, 0.1f, 2, 1, 1);
  宿主->start(p->连发弹幕_持续());
  运行到(0.19);
  EXPECT_TRUE(L.事件组.empty());
  运行到(0.2);
  ASSERT_EQ(L.事件组.size(), 1u);
  EXPECT_EQ(L.事件组[0].炮台.get(), &L.object());
  EXPECT_EQ(L.事件组[0].子弹.get(), eng::load(k弹));
  // Bullets start at the launcher, without a parent.
  ASSERT_EQ(g_弹.size(), 2u);
  EXPECT_EQ(g_弹[0].位置, (eng::Vec3{1, 2, 0}));
  EXPECT_EQ(g_弹[0].物体->parent(), nullptr);
}

TEST_F(连射测试, ChipsScaleEachBulletsDamageAndLeaveThePatternsRecord) {
  struct Case {
    float 百分百;
    int 固定值, 伤害, 结果;
  };
  const Case cases[] = {
      {150, 2, 10, 18},   // trunc(150 × 12 / 100)
      {100, 0, 10, 10},   //
      {50, 0, 7, 3},      // 3.5 truncated
      {150, 0, -7, -10},  // a heal: −10.5 toward zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.结果);
    g_弹.clear();
    收听器& L = 发射器();
    auto p = 连射(L, 0, 1, 1, 1, {}, c.伤害);
    p->芯片参数->攻击力百分百 = c.百分百;
    p->芯片参数->攻击力固定值 = c.固定值;
    ASSERT_TRUE(p->生成子弹());
    ASSERT_EQ(g_弹.size(), 1u);
    EXPECT_EQ(g_弹[0].记录->伤害, c.结果);
    EXPECT_NE(g_弹[0].记录, p->伤害参数);
    EXPECT_EQ(p->伤害参数->伤害, c.伤害);
  }
}

TEST_F(连射测试, BulletsTakeTheirCampsTag) {
  struct Case {
    阵营 c;
    const char* 标签;
  };
  const Case cases[] = {{阵营::Player, "友方子弹"}, {阵营::敌人, "敌人子弹"}, {阵营::友方, "模板标签"}};
  for (const Case& c : cases) {
    g_弹.clear();
    收听器& L = 发射器();
    ASSERT_TRUE(连射(L, 0, 1, 1, 1, {}, 10, c.c)->生成子弹());
    ASSERT_EQ(g_弹.size(), 1u);
    EXPECT_EQ(g_弹[0].标签, c.标签);
  }
}

TEST_F(连射测试, GrowingJitterWidensThroughTheSalvo) {
  // 最大角度 30 over 3 bullets: ranges ±0, ±5 and ±10 degrees.
  收听器& L = 发射器({}, 90);
  auto p = 连射(L, 0, 3, 1, 1, {振动::递增随机角度, 30});
  float 最大[3] = {0, 0, 0};
  for (int salvo = 0; salvo < 40; ++salvo) {
    g_弹.clear();
    p->当前最大角 = 0;
    for (int i = 0; i < 3; ++i) p->生成子弹();
    std::vector<float> d = 偏移(90);
    ASSERT_EQ(d.size(), 3u);
    for (int i = 0; i < 3; ++i) 最大[i] = std::max(最大[i], std::abs(d[i]));
  }
  EXPECT_EQ(最大[0], 0);
  EXPECT_LE(最大[1], 5.0001f);
  EXPECT_LE(最大[2], 10.0001f);
  EXPECT_GT(最大[2], 5);  // the range did grow
  EXPECT_FLOAT_EQ(p->当前最大角, 30);
}

TEST_F(连射测试, JitterModesTurnEachBulletAboutZ) {
  const float x = 0.37f;  // off the noise lattice, so the noise is not 0.5
  const float n = eng::perlin(x, 0) - 0.5f;
  ASSERT_NE(n, 0);
  struct Case {
    振动 mode;
    std::vector<float> 偏移;  // exact offsets; empty: random within ±15
  };
  const Case cases[] = {
      {振动::无, {0, 0, 0}},
      {振动::随机角度, {}},
      // Noise at the launcher's x: a launcher that stands still gives every bullet the same offset.
      {振动::柏林噪声_随机角度, {30 * n, 30 * n, 30 * n}},
      {振动::柏林噪声_递增随机角度, {0, 10 * n, 20 * n}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    g_弹.clear();
    收听器& L = 发射器({x, 4, 0}, 90);
    auto p = 连射(L, 0, 3, 1, 1, {c.mode, 30});
    for (int i = 0; i < 3; ++i) p->生成子弹();
    std::vector<float> d = 偏移(90);
    ASSERT_EQ(d.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      if (c.偏移.empty()) {
        EXPECT_LE(std::abs(d[i]), 15.0001f);
      } else {
        EXPECT_NEAR(d[i], c.偏移[i], 1e-3f);
      }
    }
    // The stored angles are the last bullet's.
    EXPECT_NEAR(eng::delta_angle(90, p->角度.z), d[2], 1e-3f);
    EXPECT_EQ(p->角度.x, 0);
    EXPECT_EQ(p->角度.y, 0);
  }
}

TEST_F(连射测试, SpeedsThatCannotDivideSkipTheSalvoAndWaitTheUndividedPause) {
  struct Case {
    float 速度, 攻击间隔;
    double 首发;  // first shot once the speed is 2 again (set at 0.3 s)
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {0, 1, 1.05},  // the undivided pause of 1 s, then a salvo at speed 2
      {-2, 1, 1.05},
      {std::nanf(""), 1, 1.05},
      {inf, 1, 1.05},
      {0, 0, 0.55},  // an undivided pause of 0 becomes 0.5 s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.速度);
    g_弹.clear();
    const int64_t t0 = e.time().now_us;
    收听器& L = 发射器();
    auto p = 连射(L, 0.1f, 1, c.攻击间隔, c.速度);
    eng::RoutineId id = 宿主->start(p->连发弹幕_持续());
    运行到((t0 + 微秒(0.3)) * 1e-6);
    EXPECT_TRUE(g_弹.empty());
    EXPECT_TRUE(L.事件组.empty());  // a skipped salvo sends no event
    p->攻击速度 = 2;
    运行到((t0 + 微秒(c.首发)) * 1e-6);
    宿主->stop(id);
    ASSERT_EQ(g_弹.size(), 1u);
    EXPECT_EQ(g_弹[0].时刻_us - t0, 微秒(c.首发));
    eng::destroy(&L.object());
  }
  // A single salvo at such a speed fires nothing and is over at once.
  g_弹.clear();
  收听器& L = 发射器();
  auto p = 连射(L, 0.1f, 3, 1, 0);
  p->攻击();
  EXPECT_FALSE(p->攻击中());
  运行到(e.time().now() + 1);
  EXPECT_TRUE(g_弹.empty());
}

TEST_F(连射测试, OneSalvoFiresOnceWithoutAnEventAndReportsWhileFiring) {
  收听器& L = 发射器();
  auto p = 连射(L, 0.1f, 3, 1, 1, {振动::随机角度, 10});
  std::weak_ptr<攻击方式_连射> weak = p;
  p->攻击();
  EXPECT_FLOAT_EQ(p->递增量, 10.0f / 3);
  p.reset();  // the running salvo keeps its pattern
  ASSERT_FALSE(weak.expired());
  EXPECT_TRUE(weak.lock()->攻击中());
  运行到(0.29);
  EXPECT_EQ(g_弹.size(), 2u);
  EXPECT_TRUE(weak.lock()->攻击中());
  运行到(0.30);
  EXPECT_EQ(g_弹.size(), 3u);
  EXPECT_TRUE(weak.expired());
  运行到(2);
  EXPECT_EQ(g_弹.size(), 3u);
  EXPECT_TRUE(L.事件组.empty());
  EXPECT_EQ(L.播放次数, 3);
}

TEST_F(连射测试, ALauncherThatIsGoneEndsTheSalvo) {
  收听器& L = 发射器();
  auto p = 连射(L, 0.1f, 3, 1, 1);
  宿主->start(p->连发弹幕_持续());
  运行到(0.1);
  ASSERT_EQ(g_弹.size(), 1u);
  eng::destroy(&L.object());
  运行到(3);
  EXPECT_EQ(g_弹.size(), 1u);
}

TEST_F(连射测试, TheFixedAngleSalvoUsesTheStoredAnglesAndTheRecordUnchanged) {
  收听器& L = 发射器({}, 90);
  auto p = 连射(L, 0.1f, 3, 1, 1, {振动::随机角度, 40});
  p->角度 = {0, 0, 30};
  p->芯片参数->攻击力百分百 = 150;
  宿主->start(p->连射弹幕_定点发射());
  运行到(0.3);
  ASSERT_EQ(g_弹.size(), 3u);
  for (const 弹记录& b : g_弹) {
    EXPECT_FLOAT_EQ(b.角度, 30);
    EXPECT_EQ(b.记录->伤害, 10);
    EXPECT_EQ(b.标签, "友方子弹");
  }
  EXPECT_EQ(L.播放次数, 0);
}

TEST_F(连射测试, ASlotsLauncherWaitsASecondFollowsItsTurretAndSharesTheLiveChips) {
  eng::Object& slot_obj = e.create("槽");
  测试槽* slot = slot_obj.add<测试槽>();
  收听器& L = 发射器({}, 0, &slot_obj);
  测试炮台* turret = L.object().add<测试炮台>();
  turret->攻击速度 = 2;
  auto p = 连射(L, 0.1f, 2, 1, 1);
  EXPECT_EQ(p->槽.get(), slot);
  EXPECT_EQ(p->芯片参数, slot->参数);
  slot->参数->攻击力百分百 = 200;  // a later chip change applies at once

  宿主->start(p->连发弹幕_持续());
  // 1 s first; the turret's speed 2 gives shots 0.05 s apart and a pause of 0.5 s.
  运行到(1.1);
  EXPECT_EQ(发射时刻(), 时刻表({1.05, 1.10}));
  EXPECT_EQ(g_弹[0].记录->伤害, 20);
  ASSERT_EQ(slot->收到.size(), 1u);
  EXPECT_EQ(slot->收到[0].炮台.get(), &L.object());
  EXPECT_EQ(L.事件组.size(), 1u);

  // A disabled turret gives empty salvos; the routine keeps checking at every pause.
  turret->启用 = false;
  运行到(2.5);
  EXPECT_EQ(g_弹.size(), 2u);
  turret->启用 = true;
  运行到(3.0);
  // Checks at 1.6, 2.1 and 2.6: the salvo of 2.6 fires at 2.65 and 2.70.
  EXPECT_EQ(发射时刻(), 时刻表({1.05, 1.10, 2.65, 2.70}));
}

TEST_F(连射测试, OnATemplateItBuildsItsRecordFiresFromItsLauncherAtSpeedOne) {
  eng::define_template("测试/攻击方式/武器", [](eng::Builder& b) {
    eng::Object& 枪口 = b.child(b.root(), "枪口");
    枪口.set_local_position({0, 1, 0});
    auto* p = b.root().add<攻击方式_连射>();
    p->持续 = true;
    p->子弹 = b.load(k弹);
    p->伤害 = 7;
    p->类型 = 伤害参数类型::火伤害;
    p->阵营 = 阵营::敌人;
    p->射击间隔 = 0.1f;
    p->弹幕数 = 2;
    p->攻击间隔 = 1;
    p->攻击速度 = 3;  // a template's speed is reset to 1
    p->发射器 = 枪口.ref();
  });
  eng::Object* w = eng::instantiate(*eng::load("测试/攻击方式/武器"), {5, 0, 0}, 0);
  auto* p = w->get<攻击方式_连射>();
  EXPECT_FALSE(p->伤害参数);
  运行到(0.01);  // first run
  ASSERT_TRUE(p->伤害参数);
  EXPECT_EQ(p->伤害参数->伤害, 7);
  EXPECT_EQ(p->伤害参数->类型, 伤害参数类型::火伤害);
  EXPECT_EQ(p->伤害参数->阵营, 阵营::敌人);
  EXPECT_EQ(p->伤害参数->发射器.get(), w->find_child("枪口"));
  EXPECT_EQ(p->伤害参数->发起.get(), w);
  EXPECT_EQ(p->攻击速度, 1);
  运行到(0.21);
  EXPECT_EQ(发射时刻(), 时刻表({0.11, 0.21}));
  EXPECT_EQ(g_弹[0].位置, (eng::Vec3{5, 1, 0}));
  EXPECT_EQ(g_弹[0].标签, "敌人子弹");
}

TEST_F(连射测试, MessagesHandItARecordAndFireOneSalvoFromAProjectile) {
  eng::Object& 碎片弹 = e.create("碎片弹");
  碎片弹.set_position({0, 3, 0});
  auto* p = 碎片弹.add<攻击方式_连射>();
  p->子弹 = 弹模板();
  p->射击间隔 = 0.1f;
  p->弹幕数 = 2;
  运行到(0.01);  // its first run builds a record and starts an idle continuous routine
  auto r = 记录(&碎片弹, 30, 阵营::敌人);
  eng::send(&碎片弹, 消息::设置子弹伤害, r);
  EXPECT_EQ(p->伤害参数, r);
  EXPECT_EQ(p->阵营, 阵营::敌人);
  eng::send(&碎片弹, 消息::攻击);
  EXPECT_TRUE(p->攻击中());
  运行到(0.21);
  EXPECT_FALSE(p->攻击中());
  ASSERT_EQ(g_弹.size(), 2u);
  EXPECT_EQ(g_弹[1].位置, (eng::Vec3{0, 3, 0}));
  EXPECT_EQ(g_弹[1].记录->伤害, 30);
  EXPECT_EQ(g_弹[1].标签, "敌人子弹");
}

}  // namespace
}  // namespace 攻击测试
