// The damage volume: its own record and camp tag, the three switching modes,
// forgetting the last object hit, the hit point, the buff it attaches and
// the event it raises at each delivered hit.
#include "game/combat/近战伤害.h"

#include <memory>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "game/combat/Buff基础.h"
#include "game/combat/判断攻击成功事件基础.h"
#include "game/core/消息.h"
#include "战斗测试替身.h"

using namespace 战斗测试;

namespace {

using 方式 = 近战伤害::触发方式;

/// A spawn-on-hit hook that counts its actions.
struct 计数钩子 : eng::Comp<计数钩子, 判断攻击成功事件基础> {
  int 次数 = 0;
  void 事件() override { ++次数; }
};

struct 近战伤害测试 : 游戏测试 {
  /// A volume of radius 1 at pos, set up while inactive and then activated (its start-up).
  近战伤害& 伤害体(方式 m, float 关闭 = 0, eng::Vec3 pos = {}) {
    eng::Object& o = 创建("爆炸", "Untagged", pos);
    o.set_active(false);
    auto* v = o.add<eng::Volume>();
    v->shape = eng::Shape::Circle;
    v->radius = 1;
    v->trigger = true;
    auto* m_ = o.add<近战伤害>();
    m_->方式 = m;
    m_->触发器动态开关频率 = 关闭;
    m_->伤害 = 7;
    o.set_active(true);
    return *m_;
  }
  /// An enemy that records its hits, standing at pos.
  受击记录& 敌人(eng::Vec3 pos) {
    eng::Object& o = 创建("敌人", "敌人", pos);
    实体(o);
    return *o.add<受击记录>();
  }
};

}  // namespace

TEST_F(近战伤害测试, BuildsItsOwnRecordUntilASpawnerHandsOne) {
  eng::Object& player = 创建玩家({5, 5, 0});
  struct Case {
    阵营 camp;
    const char* tag;
  };
  for (const Case& c : {Case{阵营::Player, "友方子弹"}, Case{阵营::敌人, "敌人子弹"}}) {
    SCOPED_TRACE(c.tag);
    eng::Object& o = 创建("爆炸", "Untagged");
    o.set_active(false);
    o.add<eng::Volume>()->trigger = true;
    auto* m = o.add<近战伤害>();
    m->阵营 = c.camp;
    m->伤害 = 12;
    m->类型 = 伤害参数类型::火伤害;
    EXPECT_FALSE(m->伤害参数);
    o.set_active(true);
    ASSERT_TRUE(m->伤害参数);
    EXPECT_EQ(m->伤害参数->伤害, 12);
    EXPECT_EQ(m->伤害参数->类型, 伤害参数类型::火伤害);
    EXPECT_EQ(m->伤害参数->阵营, c.camp);
    EXPECT_EQ(m->伤害参数->发射器.get(), &o);
    EXPECT_EQ(m->伤害参数->发起.get(), &player);
    EXPECT_FALSE(m->伤害参数->目标);
    EXPECT_EQ(o.tag(), c.tag);
    EXPECT_EQ(m->coll.get(), o.get<eng::Volume>());

    auto 来自发射者 = std::make_shared<伤害参数类>(40, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::敌人);
    eng::send(&o, 消息::设置子弹伤害, 来自发射者);
    EXPECT_EQ(m->伤害参数, 来自发射者) << "the spawner's record replaces its own";
    EXPECT_EQ(o.tag(), "敌人子弹");
  }
}

TEST_F(近战伤害测试, SwitchesItsVolumeByMode) {
  struct Case {
    const char* name;
    方式 mode;
    float off;
    // Volume state sampled at these times (s after the start-up).
    std::vector<std::pair<double, bool>> samples;
  };
  const Case cases[] = {
      {"一直开", 方式::一直开, 0, {{0.06, true}, {0.2, true}, {0.56, true}, {1.0, true}}},
      {"开后一直关", 方式::开后一直关, 0, {{0.06, true}, {0.12, false}, {0.56, false}, {1.0, false}}},
      {"频闪 0.4", 方式::频闪, 0.4f,
       {{0.06, true}, {0.12, false}, {0.46, false}, {0.52, true}, {0.58, true}, {0.62, false}, {1.02, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double start = e.time().now();
    近战伤害& m = 伤害体(c.mode, c.off);
    eng::Volume* v = m.coll.get();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->enabled());
    for (auto [t, on] : c.samples) {
      运行到(app, start + t);
      EXPECT_EQ(v->enabled(), on) << "at " << t << " s";
    }
    eng::destroy(&m.object());
    app.run_frames(1);
  }

  // Becoming active again switches it on again.
  近战伤害& m = 伤害体(方式::开后一直关);
  app.run_seconds(0.2);
  ASSERT_FALSE(m.coll->enabled());
  m.object().set_active(false);
  m.object().set_active(true);
  EXPECT_TRUE(m.coll->enabled());
  app.run_seconds(0.2);
  EXPECT_FALSE(m.coll->enabled());
}

TEST_F(近战伤害测试, AStrobeHitsAnEnemyStandingInsideOnceEveryPulse) {
  近战伤害& m = 伤害体(方式::频闪, 0.4f);
  受击记录& hits = 敌人({0.5f, 0, 0});
  app.run_seconds(1.6);
  ASSERT_EQ(hits.收到.size(), 4u) << "each re-enable makes the enemy enter again";
  for (size_t i = 1; i < hits.收到.size(); ++i)
    EXPECT_NEAR(hits.收到[i].时间 - hits.收到[i - 1].时间, 0.5, 1e-6);
  EXPECT_EQ(hits.收到[0].参数->伤害, 7);
  EXPECT_EQ(hits.收到[0].参数->发射器.get(), &m.object());
}

TEST_F(近战伤害测试, ForgetsTheLastObjectHitEveryTenthOfASecond) {
  // The enemy starts inside (hit in frame 1), steps out for frame 2 and comes back
  // for the given frame. The forget tick runs at 0.1 s, after frame 5's contacts.
  struct Case {
    int back_in_frame;
    size_t hits;
  };
  for (const Case& c : {Case{3, 1}, Case{5, 1}, Case{6, 2}}) {
    SCOPED_TRACE("back in frame " + std::to_string(c.back_in_frame));
    const uint64_t f0 = e.time().frame;
    近战伤害& m = 伤害体(方式::一直开);
    受击记录& hits = 敌人({0.5f, 0, 0});
    eng::Object& enemy = hits.object();
    app.run_frames(1);
    ASSERT_EQ(hits.收到.size(), 1u);
    EXPECT_EQ(m.攻击的物体.get(), &enemy);
    enemy.set_position(eng::Vec3{10, 0, 0});
    while (e.time().frame < f0 + uint64_t(c.back_in_frame) - 1) app.run_frames(1);
    enemy.set_position(eng::Vec3{0.5f, 0, 0});
    app.run_frames(1);
    EXPECT_EQ(hits.收到.size(), c.hits);
    eng::destroy(&m.object());
    eng::destroy(&enemy);
    app.run_frames(1);
  }
}

TEST_F(近战伤害测试, ARejectedContactDoesNothing) {
  近战伤害& m = 伤害体(方式::一直开);
  int events = 0;
  m.攻击判定成功事件.add(&events, [&events] { ++events; });
  受击记录& enemy = 敌人({3, 0, 0});
  eng::Object& ally = 创建("友方", "友方", {3, 3, 0});
  auto* ally_hits = ally.add<受击记录>();

  EXPECT_TRUE(m.接触(&enemy.object()));
  EXPECT_EQ(m.攻击的物体.get(), &enemy.object());
  EXPECT_FALSE(m.接触(&ally)) << "own side";
  EXPECT_EQ(m.攻击的物体.get(), &enemy.object()) << "the memory is untouched";
  EXPECT_TRUE(ally_hits->收到.empty());
  EXPECT_EQ(events, 1);

  EXPECT_FALSE(m.接触(&enemy.object())) << "second in a row";
  EXPECT_FALSE(m.攻击的物体);
  EXPECT_TRUE(m.接触(&enemy.object()));
  EXPECT_EQ(enemy.收到.size(), 2u);
  EXPECT_EQ(events, 2);
}

TEST_F(近战伤害测试, PlacesTheHitPointByItsDisplayChoice) {
  using 显示 = 近战伤害::伤害显示方式;
  struct Case {
    显示 choice;
    eng::Vec3 point;
  };
  const Case cases[] = {{显示::在自身, {1, 1, 0}}, {显示::在敌人, {3, 5, 0}}, {显示::二者之间, {2, 3, 0}}};
  for (const Case& c : cases) {
    近战伤害& m = 伤害体(方式::一直开, 0, {1, 1, 0});
    m.伤害显示 = c.choice;
    受击记录& enemy = 敌人({3, 5, 0});
    ASSERT_TRUE(m.接触(&enemy.object()));
    ASSERT_EQ(enemy.收到.size(), 1u);
    EXPECT_EQ(enemy.收到[0].参数->判断点, c.point);
  }
}

TEST_F(近战伤害测试, AttachesItsBuffByChance) {
  eng::define_template("测试/近战/标记", [](eng::Builder& b) { b.root().add<Buff基础>()->持续时间 = 100; });
  eng::Object* buff = eng::load("测试/近战/标记");
  ASSERT_TRUE(buff);
  // Ten targets in turn, so no contact repeats the last one; every attach adds one
  // stack (a new buff starts with the template's one).
  constexpr int kHits = 1000;
  struct Case {
    float chance;
    int low, high;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{0.3f, 250, 350}, Case{1, kHits, kHits}, Case{2, kHits, kHits}}) {
    SCOPED_TRACE(c.chance);
    近战伤害& m = 伤害体(方式::一直开);
    m.Buff附加 = buff;
    m.附加几率 = c.chance;
    m.Buff层数 = 1;
    std::vector<eng::Object*> targets;
    for (int i = 0; i < 10; ++i) {
      eng::Object& t = 创建("敌人", "敌人", {float(i), 10, 0});
      t.add<记录敌人>();
      targets.push_back(&t);
    }
    for (int i = 0; i < kHits; ++i) ASSERT_TRUE(m.接触(targets[i % 10]));
    int stacks = 0;
    for (eng::Object* t : targets)
      if (eng::Object* b = t->find_child("标记")) stacks += b->get<Buff基础>()->当前层数;
    EXPECT_GE(stacks, c.low);
    EXPECT_LE(stacks, c.high);
  }
}

TEST_F(近战伤害测试, SpawnHooksOnItsObjectListenToItsHits) {
  近战伤害& m = 伤害体(方式::一直开);
  auto* hook = m.object().add<计数钩子>();
  受击记录& enemy = 敌人({3, 0, 0});
  eng::Object& ally = 创建("友方", "友方", {3, 3, 0});
  app.run_frames(1);  // the hook subscribes at its first run
  EXPECT_TRUE(m.接触(&enemy.object()));
  EXPECT_FALSE(m.接触(&ally));
  EXPECT_EQ(hook->次数, 1) << "delivered hits only";
}
