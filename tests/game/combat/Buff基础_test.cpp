// The buff base: applying a template (one buff per template name on a
// target), attaching, stacking within the caps and the stacking interval,
// the two decay modes, and clearing the buffs of the kept-alive player.
#include "game/combat/Buff基础.h"

#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "战斗测试替身.h"

using namespace 战斗测试;

namespace {

/// A buff kind that counts the "刷新" messages it receives.
struct 计数Buff : eng::Comp<计数Buff, Buff基础> {
  int 刷新次数 = 0;
  // Replaces the base's handler without calling it, so a test sees only how often a refresh was
  // triggered.
  void 刷新() override { ++刷新次数; }
};

// The settings a test can vary, named in designated initialisers. A zero 最大持续时间 or 最大层数 means no
// cap, and a zero 叠加间隔 lets applications count back to back.
struct Buff参数 {
  float 持续时间 = 5;
  float 最大持续时间 = 0;
  int 最大层数 = 0;
  int 层数 = 1;
  Buff基础::buff消退类型 消退 = Buff基础::buff消退类型::持续时间结束;
  float 叠加间隔 = 0;
};

struct Buff基础测试 : 游戏测试 {
  int 模板序号 = 0;
  /// A fresh buff template (its name is the last part of the path).
  eng::Object* 模板(Buff参数 p) {
    // The counter keeps names distinct (buff1, buff2, ...). A target holds one buff per template
    // name, so a reused name would make an application stack on an earlier buff instead of
    // attaching a new one.
    const std::string path = "测试/Buff基础/buff" + std::to_string(++模板序号);
    // The settings are captured by value because the builder is stored under the path and may
    // outlive this call.
    eng::define_template(path, [p](eng::Builder& b) {
      auto* buff = b.root().add<计数Buff>();
      buff->持续时间 = p.持续时间;
      buff->最大持续时间 = p.最大持续时间;
      buff->最大层数 = p.最大层数;
      buff->层数 = p.层数;
      buff->消退类型 = p.消退;
      buff->叠加间隔 = p.叠加间隔;
    });
    return eng::load(path);
  }
  eng::Object& 生物(const char* tag = "敌人", eng::Vec3 pos = {}) {
    eng::Object& o = 创建("生物", tag, pos);
    o.add<记录敌人>();
    return o;
  }
  static 计数Buff* buff(eng::Object* o) { return o ? o->get<计数Buff>() : nullptr; }
};

}  // namespace

TEST_F(Buff基础测试, AttachesToACreatureOrThePlayer) {
  eng::Object* t = 模板({.层数 = 2});
  eng::Object& creature = 生物("敌人", {3, 4, 0});
  // The creature is scaled so that the checks below tell a buff that keeps a local scale of 1
  // under its parent from one that compensates for the parent's size.
  creature.set_local_scale({2, 2, 1});
  eng::Object& player = 创建玩家({-1, 0, 0});

  // The 7 has no effect on a first application: the new buff takes its 2 stacks from the template.
  // The argument counts only when the target already has the buff.
  eng::Object* on_creature = Buff基础::生成Buff(&creature, t, 7);
  eng::Object* on_player = Buff基础::生成Buff(&player, t, 7);
  ASSERT_TRUE(on_creature);
  ASSERT_TRUE(on_player);
  EXPECT_EQ(on_creature->parent(), &creature);
  EXPECT_EQ(on_creature->name, t->name);
  EXPECT_EQ(on_creature->local_position(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(on_creature->local_scale(), (eng::Vec3{1, 1, 1}));
  EXPECT_EQ(on_creature->position(), creature.position());
  Buff基础* a = buff(on_creature);
  EXPECT_EQ(a->目标.get(), &creature);
  EXPECT_EQ(a->效果对象类型, Buff基础::目标类型::生物);
  EXPECT_EQ(a->目标属性.get(), creature.get<敌人属性>());
  EXPECT_FLOAT_EQ(a->当前持续时间, 5);
  EXPECT_EQ(a->当前层数, 2) << "a new buff starts with the template's stacks";
  EXPECT_EQ(buff(on_player)->效果对象类型, Buff基础::目标类型::Player);
  EXPECT_EQ(on_player->parent(), &player);

  // The same template again adds to the buff the target has.
  EXPECT_EQ(Buff基础::生成Buff(&creature, t, 3), on_creature);
  EXPECT_EQ(creature.child_count(), 1u);
  // The second application adds its 3 stacks to the 2 present, and the template's 5 s to the 5 s
  // left.
  EXPECT_EQ(a->当前层数, 5);
  EXPECT_FLOAT_EQ(a->当前持续时间, 10);
}

TEST_F(Buff基础测试, RefusesWhatItCannotAttachTo) {
  eng::Object* t = 模板({});
  // A template without a buff component: nothing.
  eng::define_template("测试/Buff基础/空", [](eng::Builder&) {});
  eng::Object& creature = 生物();
  EXPECT_FALSE(Buff基础::生成Buff(&creature, eng::load("测试/Buff基础/空"), 1));
  EXPECT_EQ(creature.child_count(), 0u);

  // A same-named child without a buff takes nothing, and nothing new is attached.
  eng::create(t->name, &creature);
  // The existing child is found by name alone, and lacking a buff component it blocks the
  // application instead of being passed over.
  EXPECT_FALSE(Buff基础::生成Buff(&creature, t, 1));
  EXPECT_EQ(creature.child_count(), 1u);

  // Neither the player nor a creature: the buff ends at once.
  eng::Object& rock = 创建("石头", "建筑");
  // Held as a reference, which turns empty once the object is destroyed. A raw pointer could not
  // be tested after the frame below.
  eng::Ref<eng::Object> on_rock = Buff基础::生成Buff(&rock, t, 1);
  ASSERT_TRUE(on_rock);
  // The call still returns the object, already marked as ended. It leaves the target only when the
  // next frame runs, so callers may briefly hold an ended buff.
  EXPECT_TRUE(buff(on_rock.get())->已结束());
  app.run_frames(1);
  EXPECT_FALSE(on_rock);
  EXPECT_EQ(rock.child_count(), 0u);

  // No target: it goes 1 s later.
  eng::Ref<eng::Object> alone = Buff基础::生成Buff(nullptr, t, 1);
  ASSERT_TRUE(alone);
  // The two waits total 0.98 s and 1.02 s, one frame either side of the 1 s limit.
  app.run_seconds(0.98);
  EXPECT_TRUE(alone);
  app.run_seconds(0.04);
  EXPECT_FALSE(alone);
}

TEST_F(Buff基础测试, StacksWithinItsCaps) {
  // One application and the totals expected after it. The totals carry over from step to step,
  // because each case works on a single buff.
  struct Step {
    bool timed;  // 添加(duration, stacks) instead of 添加(stacks)
    float time;
    int stacks;
    float want_time;
    int want_stacks;
  };
  struct Case {
    const char* name;
    Buff参数 p;
    std::vector<Step> steps;
  };
  // Each buff starts with 5 s and 1 stack. Without caps, 添加(2) gives 10 s and 3 stacks, and 添加(0)
  // still adds 5 s and one stack. The timed form takes its numbers literally: 1.5 s with 0 stacks
  // changes only the time. With an 8 s cap the first step stops at 8 instead of 10.
  const Case cases[] = {
      {"no caps", {.层数 = 1},
       {{false, 0, 2, 10, 3}, {false, 0, 0, 15, 4}, {true, 1.5f, 0, 16.5f, 4}, {true, 0.5f, 3, 17, 7}}},
      {"capped at 8 s and 3 stacks", {.最大持续时间 = 8, .最大层数 = 3},
       {{false, 0, 1, 8, 2}, {false, 0, 1, 8, 3}, {false, 0, 1, 8, 3}, {true, 1, 5, 8, 3}}},
      {"stacks capped only", {.最大层数 = 3}, {{false, 0, 4, 10, 3}, {false, 0, 1, 15, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Object& creature = 生物();
    计数Buff* b = buff(Buff基础::生成Buff(&creature, 模板(c.p), 1));
    ASSERT_TRUE(b);
    // Counting starts at zero after the buff is created, so attaching must not itself trigger a
    // refresh. Steps that are fully capped still do.
    int refreshes = 0;
    for (const Step& s : c.steps) {
      if (s.timed) b->添加(s.time, s.stacks);
      else b->添加(s.stacks);
      EXPECT_FLOAT_EQ(b->当前持续时间, s.want_time);
      EXPECT_EQ(b->当前层数, s.want_stacks);
      EXPECT_EQ(b->刷新次数, ++refreshes) << "every counted application refreshes";
    }
  }
}

TEST_F(Buff基础测试, IgnoresApplicationsDuringTheStackingInterval) {
  eng::Object& creature = 生物();
  eng::Object* t = 模板({.持续时间 = 5, .叠加间隔 = 0.5f});
  计数Buff* b = buff(Buff基础::生成Buff(&creature, t, 1));
  ASSERT_TRUE(b);
  // Attaching does not start the interval, so this immediate second application counts. It is the
  // one that closes the window for the next 0.5 s.
  Buff基础::生成Buff(&creature, t, 1);
  EXPECT_EQ(b->当前层数, 2);
  EXPECT_FALSE(b->是否叠加);
  Buff基础::生成Buff(&creature, t, 1);
  // The direct timed call is blocked just like an application through 生成Buff, so neither way in
  // gets round the interval.
  b->添加(3.0f, 3);
  EXPECT_EQ(b->当前层数, 2) << "no stacks";
  EXPECT_FLOAT_EQ(b->当前持续时间, 10) << "no time";
  EXPECT_EQ(b->刷新次数, 1) << "no refresh";
  // Samples at 0.48 s and 0.52 s bracket the 0.5 s interval. The application refused at 0.48 s
  // must not restart it, or the one at 0.52 s would fail too.
  app.run_seconds(0.48);
  Buff基础::生成Buff(&creature, t, 1);
  EXPECT_EQ(b->当前层数, 2);
  app.run_seconds(0.04);
  EXPECT_TRUE(b->是否叠加);
  Buff基础::生成Buff(&creature, t, 1);
  EXPECT_EQ(b->当前层数, 3);
}

TEST_F(Buff基础测试, WearsOffByItsDecayMode) {
  using 消退 = Buff基础::buff消退类型;
  // Attribute period 1 s; stacks sampled after the frame at each time (0: gone).
  struct Case {
    const char* name;
    Buff参数 p;
    std::vector<std::pair<double, int>> samples;
  };
  // In the layered mode the first period is 持续时间 and each later one is 最大持续时间. With 2 s, then 1 s,
  // and 2 stacks, one stack goes at 2 s and the last at 3 s. Without 最大持续时间 there is nothing to
  // restart from, so all 3 stacks end together at 2 s.
  const Case cases[] = {
      {"ends when its time runs out", {.持续时间 = 5}, {{4.98, 1}, {5.0, 0}}},
      {"loses a stack each time, 最大持续时间 2, 3 stacks",
       {.持续时间 = 2, .最大持续时间 = 2, .层数 = 3, .消退 = 消退::持续时间减少层},
       {{1.98, 3}, {2.0, 2}, {3.98, 2}, {4.0, 1}, {5.98, 1}, {6.0, 0}}},
      {"without 最大持续时间 it simply ends", {.持续时间 = 2, .层数 = 3, .消退 = 消退::持续时间减少层},
       {{1.98, 3}, {2.0, 0}}},
      {"a restarted time of 1 s", {.持续时间 = 2, .最大持续时间 = 1, .层数 = 2, .消退 = 消退::持续时间减少层},
       {{1.98, 2}, {2.0, 1}, {2.98, 1}, {3.0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock runs on from case to case, so sample times are taken relative to this start.
    const double start = e.time().now();
    eng::Object& creature = 生物();
    eng::Ref<计数Buff> b = buff(Buff基础::生成Buff(&creature, 模板(c.p), 1));
    ASSERT_TRUE(b);
    for (auto [t, stacks] : c.samples) {
      运行到(app, start + t);
      SCOPED_TRACE(t);
      if (stacks == 0) {
        EXPECT_FALSE(b);
      } else {
        ASSERT_TRUE(b);
        EXPECT_EQ(b->当前层数, stacks);
      }
    }
    // The frame after the destruction lets it take effect, so no creature or buff from this case
    // is left in the next.
    eng::destroy(&creature);
    app.run_frames(1);
  }
}

TEST_F(Buff基础测试, ClearsThePlayersBuffsAtARunResetAndInTheMainMenu) {
  eng::Object& player = 创建玩家();
  // Keeps the player across scene loads. Otherwise the loads below would remove it with its buffs,
  // and the last checks would say nothing about clearing.
  player.keep_alive();
  eng::Object& turret = eng::create("炮台", &player);
  eng::Ref<eng::Object> a = Buff基础::生成Buff(&player, 模板({}), 1);
  eng::Ref<eng::Object> b = Buff基础::生成Buff(&player, 模板({}), 1);
  ASSERT_TRUE(a && b);
  Buff基础::清除(player);
  app.run_frames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(turret.parent(), &player) << "other children stay";

  eng::define_scene(61, "测试关卡", [] {});
  eng::define_scene(62, "主菜单", [] {});
  // The 100 s duration keeps the buff from running out by itself, so its disappearance can only
  // come from entering the main menu.
  eng::Ref<eng::Object> c = Buff基础::生成Buff(&player, 模板({.持续时间 = 100}), 1);
  e.load_scene("测试关卡");
  app.run_frames(2);
  EXPECT_TRUE(c) << "a run scene keeps it";
  e.load_scene("主菜单");
  app.run_frames(1);
  EXPECT_FALSE(c);
}
