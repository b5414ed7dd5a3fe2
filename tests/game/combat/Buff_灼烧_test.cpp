// Burning: ticks faster with more stacks, the hit each kind of target takes,
// and the tinder event at full stacks.
#include "game/combat/Buff_灼烧.h"

#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "战斗测试替身.h"

using namespace 战斗测试;

namespace {

struct 灼烧测试 : 游戏测试 {
  int 序号 = 0;
  eng::Object* 模板(int 层数, int 最大层数 = 0, float 最大持续时间 = 0) {
    // The running number gives each call its own path, so templates with different stacks do not
    // share a name.
    const std::string path = "测试/灼烧/火" + std::to_string(++序号);
    eng::define_template(path, [=](eng::Builder& b) {
      auto* buff = b.root().add<Buff_灼烧>();
      // Far longer than the timed checks, so the buff does not run out while ticks are being
      // counted.
      buff->持续时间 = 100;
      buff->层数 = 层数;
      buff->最大层数 = 最大层数;
      buff->最大持续时间 = 最大持续时间;
      buff->伤害间隔 = 0.5f;
      buff->每次伤害 = 10;
    });
    return eng::load(path);
  }
  记录敌人& 生物(const char* tag) {
    eng::Object& o = 创建("生物", tag);
    return *o.add<记录敌人>();
  }
};

}  // namespace

TEST_F(灼烧测试, TicksFasterWithMoreStacks) {
  struct Case {
    int stacks;
    double interval;
  };
  // 0 stacks ticks as 1 does.
  for (const Case& c : {Case{1, 0.5}, Case{2, 0.25}, Case{3, 1.0 / 6}, Case{0, 0.5}}) {
    SCOPED_TRACE(c.stacks);
    // The clock keeps running from case to case, so times are taken relative to this.
    const double start = e.time().now();
    记录敌人& target = 生物("敌人");
    Buff基础::生成Buff(&target.object(), 模板(c.stacks), 1);
    // The first tick comes when the buff first runs (the next frame); the k-th on the
    // first frame at or after k × interval later. Frames up to 1.04 s see 1.02 s of ticks.
    运行到(app, start + 1.04);
    ASSERT_GE(target.收到.size(), 2u);
    const double first = target.收到[0].时间;
    EXPECT_NEAR(first, start + 0.02, 1e-9);
    // One stack: 1.02 / 0.5 is 2.04, so 2 ticks plus the first make 3. Two stacks give 5 and three
    // give 7.
    const size_t expected = static_cast<size_t>(1.02 / c.interval) + 1;
    EXPECT_EQ(target.收到.size(), expected);
    for (size_t k = 0; k < target.收到.size(); ++k) {
      // Due times are counted from the first tick, so lateness must not add up. With three stacks
      // the second tick is due 0.167 s after the first and comes at 0.18 s.
      const double due = first + double(k) * c.interval;
      EXPECT_GE(target.收到[k].时间, due - 1e-9) << "tick " << k;
      EXPECT_LT(target.收到[k].时间, due + 0.02) << "tick " << k;
    }
    eng::destroy(&target.object());
    app.run_frames(1);
  }
}

TEST_F(灼烧测试, HitsEachKindOfTarget) {
  eng::Object& player = 创建玩家();
  记录敌人& enemy = 生物("敌人");
  记录敌人& ally = 生物("友方");
  eng::Object* t = 模板(1);
  Buff基础::生成Buff(&enemy.object(), t, 1);
  Buff基础::生成Buff(&ally.object(), t, 1);
  Buff基础::生成Buff(&player, t, 1);
  eng::Object& bus = 创建("总线", "Untagged");
  auto* events = bus.add<触发事件>();
  std::vector<伤害参数类> hurt;
  // Stores a copy of the record, so the checks below do not depend on what happens to the shared
  // one.
  events->受伤.add(&hurt, [&hurt](事件_受伤类& e) { hurt.push_back(*e.参数); });
  const int life = 玩家状态::生命;
  app.run_frames(1);

  ASSERT_EQ(enemy.收到.size(), 1u);
  const 伤害参数类& on_enemy = *enemy.收到[0].参数;
  EXPECT_EQ(on_enemy.伤害, 10);
  EXPECT_EQ(on_enemy.类型, 伤害参数类型::火伤害);
  EXPECT_FALSE(on_enemy.发射器);
  // A burning enemy is credited to the player and the player's camp. Ally and player get a hit
  // from the enemy camp with no originator.
  EXPECT_EQ(on_enemy.发起.get(), &player);
  EXPECT_EQ(on_enemy.目标.get(), &enemy.object());
  EXPECT_EQ(on_enemy.阵营, 阵营::Player);

  ASSERT_EQ(ally.收到.size(), 1u);
  const 伤害参数类& on_ally = *ally.收到[0].参数;
  EXPECT_EQ(on_ally.伤害, 10);
  EXPECT_FALSE(on_ally.发起);
  EXPECT_EQ(on_ally.目标.get(), &ally.object());
  EXPECT_EQ(on_ally.阵营, 阵营::敌人);

  ASSERT_EQ(hurt.size(), 1u) << "the player's intake, with its hurt event";
  EXPECT_EQ(hurt[0].类型, 伤害参数类型::火伤害);
  EXPECT_EQ(hurt[0].阵营, 阵营::敌人);
  EXPECT_FALSE(hurt[0].发起);
  EXPECT_EQ(hurt[0].目标.get(), &player);
  // Only a drop is checked, as the amount goes through the player's own intake.
  EXPECT_LT(玩家状态::生命, life);
}

TEST_F(灼烧测试, RaisesTheTinderEventAtFullStacks) {
  eng::Object& bus = 创建("总线", "Untagged");
  auto* events = bus.add<触发事件>();
  std::vector<事件_buff_火种> raised;
  events->buff_火种.add(&raised, [&raised](事件_buff_火种& e) { raised.push_back(e); });
  记录敌人& enemy = 生物("敌人");
  // One stack per application, full at 3, and at most 250 s.
  eng::Object* t = 模板(1, 3, 250);
  eng::Object* b = Buff基础::生成Buff(&enemy.object(), t, 1);
  ASSERT_TRUE(b);
  Buff_灼烧* burn = b->get<Buff_灼烧>();

  struct Step {
    int stacks;
    float time;
    size_t events;
  };
  // Each application adds 100 s, capped at 250.
  for (const Step& s : {Step{2, 200, 0}, Step{3, 250, 1}, Step{3, 250, 2}}) {
    // No frame runs between applications, so the time is not worn down: 100 + 100 = 200, then 300
    // is cut to 250. The same buff object is topped up, which keeps burn valid, and applying at
    // full stacks raises the event again.
    Buff基础::生成Buff(&enemy.object(), t, 1);
    EXPECT_EQ(burn->当前层数, s.stacks);
    EXPECT_FLOAT_EQ(burn->当前持续时间, s.time);
    ASSERT_EQ(raised.size(), s.events);
  }
  EXPECT_EQ(raised[1].目标.get(), &enemy.object());
  EXPECT_EQ(raised[1].buff.get(), b);
}
