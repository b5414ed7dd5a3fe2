// The projectile kinds: the regular bullet and its stages, the black hole,
// the rocket, the homing missile and rocket, the chain-lightning beam, the
// air-to-ground missile, the mine, the bounce-back limit and the light bullet.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/combat/子弹_普通.h"
#include "game/combat/子弹_导弹.h"
#include "game/combat/子弹_地雷.h"
#include "game/combat/子弹_弹射子弹限制.h"
#include "game/combat/子弹_光弹_等级提升.h"
#include "game/combat/子弹_电流束.h"
#include "game/combat/子弹_空对地导弹.h"
#include "game/combat/子弹_追踪火箭.h"
#include "game/combat/子弹_黑洞.h"
#include "game/combat/子弹伤害参数传递.h"
#include "game/combat/子弹飞行_追踪.h"
#include "game/combat/触发物体_推力.h"
#include "game/combat/近战伤害.h"
#include "game/combat/阶段_后_生成.h"
#include "game/core/消息.h"
#include "game/core/自动销毁.h"
#include "../core/游戏测试夹具.h"

namespace {

using 碰撞类型 = 子弹飞行基础::碰撞类型;
constexpr float kEps = 1e-3f;

/// Counts the hits an object takes.
class 受击 : public eng::Comp<受击> {
 public:
  int 次数 = 0;
  int 总伤害 = 0;
  static void messages(eng::MessageTable& t) { t.on<&受击::生命变化>(消息::生命变化); }
  void 生命变化(std::shared_ptr<伤害参数类> p) {
    ++次数;
    总伤害 += p->伤害;
  }
};

struct 子弹种类测试 : 游戏测试 {
  生物列表* 列表 = nullptr;
  void SetUp() override { 列表 = e.create("生物列表").add<生物列表>(); }

  static std::shared_ptr<伤害参数类> 记录(阵营 c, int 伤害 = 10, eng::Object* 发射器 = nullptr,
                                          eng::Object* 目标 = nullptr) {
    return std::make_shared<伤害参数类>(伤害, 伤害参数类型::物理伤害, 发射器 ? 发射器->ref() : eng::Ref<eng::Object>(),
                                        nullptr, 目标 ? 目标->ref() : eng::Ref<eng::Object>(), c);
  }

  /// An inactive projectile object with a kinematic body and a trigger circle; the
  /// caller adds its kind, sets the fields and activates it, as an instance of a template.
  eng::Object& 弹体(eng::Vec3 pos, float angle = 0, float r = 0.2f) {
    eng::Object& o = e.create("子弹");
    o.set_active(false);
    o.set_position(pos);
    o.set_angle(angle);
    o.add<eng::Body>()->kinematic = true;
    o.add<eng::Volume>(eng::Volume::circle(r, true));
    return o;
  }

  /// Activates and hands over the record, as a spawner does.
  static void 发射(eng::Object& o, std::shared_ptr<伤害参数类> 参数) {
    o.set_active(true);
    eng::send(&o, 消息::设置子弹伤害, std::move(参数));
  }

  /// A target that takes hits: kinematic (or dynamic) body, trigger circle, registered by tag.
  eng::Object& 靶(const char* tag, eng::Vec3 pos, bool 动态 = false, float r = 0.5f) {
    eng::Object& t = 创建("靶", tag, pos);
    t.add<eng::Body>()->kinematic = !动态;
    t.add<eng::Volume>(eng::Volume::circle(r, true));
    t.add<受击>();
    列表->添加生物(&t);
    return t;
  }

  /// Frames until pred holds (at most n); the frames run.
  template <class F>
  int 直到(F pred, int n) {
    for (int i = 1; i <= n; ++i) {
      app.run_frames(1);
      if (pred()) return i;
    }
    return -1;
  }

  /// A one-shot damage blast template, for kinds that spawn one.
  static eng::Object* 爆炸模板() {
    if (!eng::template_defined("测试/子弹种类/爆炸"))
      eng::define_template("测试/子弹种类/爆炸", [](eng::Builder& b) {
        eng::Object& o = b.root();
        o.add<eng::Body>()->kinematic = true;
        o.add<eng::Volume>(eng::Volume::circle(1.0f, true));
        o.add<近战伤害>()->方式 = 近战伤害::触发方式::开后一直关;
        o.add<自动销毁>()->生命周期 = 0.3f;
      });
    return eng::load("测试/子弹种类/爆炸");
  }
};

// ---------------------------------------------------------------- regular bullet

TEST_F(子弹种类测试, RegularBulletStopsAtFirstTargetUnlessItPierces) {
  struct Case {
    bool 穿透;
    int 命中[3];  // hits taken by the targets at 2, 4 and 6 units ahead
    bool 飞完;    // still flying after passing them all
  } cases[] = {{false, {1, 0, 0}, false}, {true, {1, 1, 1}, true}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.穿透);
    const float x = 20.0f * i++;
    eng::Object* t[3];
    for (int k = 0; k < 3; ++k) t[k] = &靶("敌人", {x, 2.0f * (k + 1), 0}, false, 0.3f);
    eng::Object& o = 弹体({x, 0, 0});
    auto* b = o.add<子弹_普通>();
    b->是否穿透 = c.穿透;
    发射(o, 记录(阵营::Player, 7));
    eng::Ref<eng::Object> ref = o.ref();
    app.run_seconds(1);  // 10 units at 移速 10
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(t[k]->get<受击>()->次数, c.命中[k]) << k;
      EXPECT_EQ(t[k]->get<受击>()->总伤害, 7 * c.命中[k]) << k;
    }
    EXPECT_EQ(static_cast<bool>(ref), c.飞完);
  }
}

TEST_F(子弹种类测试, RegularBulletStagesFlashOnLauncherRearLeftBehind) {
  eng::Object& L = 创建("炮台", "Untagged", {0, -1, 0});
  eng::Object& 敌 = 靶("敌人", {0, 1.5f, 0});
  eng::Object& o = 弹体({0, 0, 0});
  eng::Object& 前 = e.create("前", &o);
  eng::Object& 中 = e.create("中", &o);
  eng::Object& 后 = e.create("后", &o);
  o.add<子弹_普通>();
  发射(o, 记录(阵营::Player, 5, &L));
  const eng::Ref<eng::Object> ref = o.ref();
  app.run_frames(1);  // first run: "阶段_前"
  EXPECT_EQ(前.parent(), &L);
  EXPECT_NE(前.get<自动销毁>(), nullptr);
  EXPECT_FALSE(后.active_self());
  EXPECT_TRUE(中.active_self());

  const eng::Ref<eng::Object> 后ref = 后.ref();
  ASSERT_GT(直到([&] { return 敌.get<受击>()->次数 > 0; }, 60), 0);
  app.run_frames(1);
  EXPECT_FALSE(ref);  // destroyed after its hit
  ASSERT_TRUE(后ref);
  EXPECT_EQ(后ref->parent(), nullptr);
  EXPECT_TRUE(后ref->active_self());
  EXPECT_NE(后ref->get<自动销毁>(), nullptr);
  EXPECT_NEAR(后ref->position().y, 0.8f, 0.25f);  // where the bullet touched the target
}

TEST_F(子弹种类测试, RegularBulletFlightEndAndMissingStagesLogged) {
  eng::LogCapture log;
  struct Case {
    bool 特效;
  } cases[] = {{false}, {true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.特效);
    eng::Object& o = 弹体({c.特效 ? 50.0f : 0.0f, 0, 0});
    o.name = "无阶段子弹";
    eng::Object& 后 = e.create("后", &o);
    auto* b = o.add<子弹_普通>();
    b->飞行时间 = 0.5f;
    b->飞行结束播放特效 = c.特效;
    发射(o, 记录(阵营::Player));
    eng::Ref<eng::Object> ref = o.ref(), 后ref = 后.ref();
    app.run_frames(25);  // first run plus 0.48 s
    EXPECT_TRUE(ref);
    app.run_frames(2);
    EXPECT_FALSE(ref);
    // Only a flight end that plays its effect leaves the rear stage behind.
    EXPECT_EQ(static_cast<bool>(后ref), c.特效);
  }
  EXPECT_TRUE(log.contains("警告:无阶段子弹 物体作为子弹没有阶段物体:前"));
  EXPECT_TRUE(log.contains("警告:无阶段子弹 物体作为子弹没有阶段物体:中"));
  EXPECT_FALSE(log.contains("警告:无阶段子弹 物体作为子弹没有阶段物体:后"));
}

// ---------------------------------------------------------------- black hole

/// Counts the "阶段_后" its object receives.
class 阶段后计数 : public eng::Comp<阶段后计数> {
 public:
  int n = 0;
  static void messages(eng::MessageTable& t) { t.on<&阶段后计数::后>(消息::阶段_后); }
  void 后() { ++n; }
};

TEST_F(子弹种类测试, BlackHoleOpensOnContactPullsAndGoesLater) {
  eng::Object& 敌 = 靶("敌人", {0, 1, 0});
  eng::Object& 远敌 = 靶("敌人", {3.5f, 1, 0}, true);  // in the pull, outside the damage
  eng::Object& o = 弹体({0, 0, 0});
  e.create("前", &o);
  eng::Object& 中 = e.create("中", &o);
  eng::Object& 后 = e.create("后", &o);
  后.add<eng::Body>()->kinematic = true;
  后.add<eng::Volume>(eng::Volume::circle(2.0f, true));
  auto* 伤 = 后.add<近战伤害>();
  伤->方式 = 近战伤害::触发方式::频闪;
  伤->触发器动态开关频率 = 0.4f;
  eng::Object& 吸 = e.create("吸引", &后);
  吸.add<eng::Volume>(eng::Volume::circle(5.0f, true));
  auto* p = 吸.add<触发物体_推力>();
  p->方式 = 触发物体_推力::推力方式::固定推力;
  p->推力 = {-6, -6};
  p->触发标签 = {可交互物体标签::敌人};
  后.set_active(false);
  o.add<子弹伤害参数传递>()->传递目标 = 后.ref();
  auto* h = o.add<子弹_黑洞>();
  h->触发后销毁时间 = 2;
  发射(o, 记录(阵营::Player, 9));
  eng::Ref<eng::Object> ref = o.ref();

  ASSERT_GT(直到([&] { return h->已触发(); }, 50), 0);
  const double t0 = e.time().now();
  const eng::Vec3 停 = o.position();
  EXPECT_TRUE(后.active_self());
  EXPECT_FALSE(中.active_self());
  app.run_frames(2);
  EXPECT_EQ(o.position(), 停);  // stopped
  EXPECT_GE(敌.get<受击>()->次数, 1);
  EXPECT_EQ(敌.get<受击>()->总伤害 % 9, 0);
  EXPECT_EQ(远敌.get<受击>()->次数, 0);
  // Pulled toward the hole: velocity 6 along (hole − target).
  const eng::Vec2 v = 远敌.get<eng::Body>()->velocity;
  EXPECT_LT(v.x, 0);
  EXPECT_NEAR(v.length(), 6.0f, 0.05f);
  // The damaging circle pulses: every 0.5 s while the target stays inside.
  app.run_seconds(1.2);
  EXPECT_GE(敌.get<受击>()->次数, 3);
  // Gone 触发后销毁时间 after the trigger.
  ASSERT_GT(直到([&] { return !ref; }, 100), 0);
  EXPECT_NEAR(e.time().now() - t0, 2.0, 0.03);
}

TEST_F(子弹种类测试, BlackHoleOpensOnceAtFlightEndWithoutContact) {
  eng::Object& o = 弹体({0, 0, 0}, 90);  // heading left
  eng::Object& 后 = e.create("后", &o);
  auto* h = o.add<子弹_黑洞>();
  h->移速 = 4;
  h->飞行时间 = 1;
  auto* 计数 = o.add<阶段后计数>();
  发射(o, 记录(阵营::Player));
  app.run_frames(1 + 50);
  EXPECT_TRUE(h->已触发());
  EXPECT_TRUE(后.active_self());
  EXPECT_NEAR(o.position().x, -4.0f, 0.1f);  // 1 s at 4 units/s toward −x
  eng::send(&o, 消息::阶段_后);  // a second trigger changes nothing
  app.run_frames(2);
  EXPECT_EQ(计数->n, 2);  // both arrived, the hole opened once
  EXPECT_TRUE(h->已触发());
}

// ---------------------------------------------------------------- rocket

TEST_F(子弹种类测试, RocketAcceleratesThenStopsAndExplodesAtFlightTime) {
  struct Case {
    bool 穿透;
    bool 爆炸;
  } cases[] = {{false, true}, {true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.穿透);
    物品缓存::普通缓存组.clear();
    eng::Object& o = 弹体({c.穿透 ? 40.0f : 0.0f, 0, 0});
    auto* r = o.add<子弹_导弹>();
    r->生命周期 = {4, 4};
    r->飞行时间 = 3;
    r->飞行速度 = 0;
    r->飞行加速度 = 1;
    r->飞行最高速度 = 2;
    r->是否穿透 = c.穿透;
    auto* 尾 = o.add<阶段_后_生成>();
    尾->生成物 = 爆炸模板();
    发射(o, 记录(阵营::Player));
    eng::Ref<eng::Object> ref = o.ref();
    app.run_frames(100);  // 2 s: v = t, so about t²/2 = 2 units
    EXPECT_NEAR(r->飞行速度, 2.0f, 0.03f);
    EXPECT_NEAR(o.position().y, 2.0f, 0.05f);
    app.run_frames(25);  // 2.5 s: capped at 2 per second
    EXPECT_NEAR(o.position().y, 3.0f, 0.06f);
    app.run_frames(27);  // past 3 s after the first run
    EXPECT_EQ(static_cast<bool>(ref), !c.爆炸);
    eng::Object* 爆炸 = eng::find("爆炸");
    ASSERT_EQ(爆炸 != nullptr, c.爆炸);
    if (爆炸) {  // where the rocket stopped (2.02 + 51 frames at 2), with the rocket's record
      EXPECT_NEAR(爆炸->position().y, 4.06f, 0.05f);
      EXPECT_EQ(爆炸->get<近战伤害>()->伤害参数->伤害, 10);
      EXPECT_EQ(爆炸->tag(), "友方子弹");
    }
    if (c.穿透) {
      EXPECT_GT(o.position().y, 4.0f);  // flies on
      app.run_seconds(1.2);             // until its lifetime of 4–4.1 s
      EXPECT_FALSE(ref);
    }
  }
}

// ---------------------------------------------------------------- homing

TEST_F(子弹种类测试, HomingMissileTurnsBackToTargetsBehindAndBeside) {
  struct Case {
    eng::Vec3 目标;
  } cases[] = {{{0, -6, 0}}, {{0.01f, -6, 0}}, {{-6, 0, 0}}, {{6, -1, 0}}, {{0, 6, 0}}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i);
    const eng::Vec3 原点{60.0f * i++, 0, 0};
    eng::Object& 敌 = 靶("敌人", 原点 + c.目标);
    eng::Object& o = 弹体(原点);  // heading +y
    o.add<近战伤害>();
    auto* m = o.add<子弹飞行_追踪_导弹>();
    m->生命周期 = {6, 6};
    m->自动寻敌半径 = 10;
    m->初始速度 = 3;
    m->最大速度 = 5;
    m->旋转初速度 = 90;
    m->旋转最大速度 = 360;
    m->旋转加速度 = 360;
    发射(o, 记录(阵营::Player, 4));
    EXPECT_EQ(m->目标物体.get(), &敌);
    ASSERT_GT(直到([&] { return 敌.get<受击>()->次数 > 0; }, 250), 0);
    EXPECT_EQ(敌.get<受击>()->总伤害, 4);
    列表->敌人列表.clear();
  }
}

TEST_F(子弹种类测试, HomingRocketStartsNearTargetFacing) {
  // A target on the rocket itself gives no direction to turn to, so the start heading stays.
  eng::Object& 敌 = 创建("靶", "敌人", {0, 0, 0});
  敌.set_angle(30);
  列表->添加生物(&敌);
  std::vector<int> 偏差;
  for (int k = 0; k < 40; ++k) {
    eng::Object& o = 弹体({0, 0, 0});
    o.get<eng::Volume>()->set_enabled(false);
    auto* r = o.add<子弹_追踪火箭>();
    r->寻敌标签 = {寻敌标签::敌人};
    r->移动速度 = 0;
    发射(o, 记录(阵营::Player));
    app.run_frames(1);
    EXPECT_EQ(r->目标.get(), &敌);
    // Heading = the target's own angle + a whole number in [−45, 44].
    const float 差 = eng::delta_angle(30, o.angle());
    EXPECT_NEAR(差, std::round(差), kEps);
    偏差.push_back(int(std::lround(差)));
    e.destroy(&o);
  }
  EXPECT_GE(*std::min_element(偏差.begin(), 偏差.end()), -45);
  EXPECT_LE(*std::max_element(偏差.begin(), 偏差.end()), 44);
  EXPECT_GT(std::set<int>(偏差.begin(), 偏差.end()).size(), 20u);
}

TEST_F(子弹种类测试, HomingRocketTurnsOntoItsTargetAndGoesAtTheHit) {
  eng::Object& 敌 = 靶("敌人", {0, 6, 0});
  敌.set_angle(180);  // the start heading lies around due south, away from the target
  eng::Object& o = 弹体({0, 0, 0});
  auto* r = o.add<子弹_追踪火箭>();
  r->寻敌标签 = {寻敌标签::敌人};
  r->推力 = 0;
  发射(o, 记录(阵营::Player, 6));
  ASSERT_NE(r->近战, nullptr);
  EXPECT_EQ(r->近战->伤害参数->伤害, 6);
  eng::Ref<eng::Object> ref = o.ref();
  ASSERT_GT(直到([&] { return !ref; }, 240), 0);  // within its 5 s life
  EXPECT_EQ(敌.get<受击>()->总伤害, 6);
}

TEST_F(子弹种类测试, HomingRocketWithoutTargetFindsOneLaterOrEndsAfterItsLife) {
  eng::Object& o = 弹体({0, 0, 0});
  auto* r = o.add<子弹_追踪火箭>();
  r->寻敌标签 = {寻敌标签::敌人};
  r->移动速度 = 0;
  r->生命时间 = 2.5f;
  发射(o, 记录(阵营::Player));
  eng::Ref<eng::Object> ref = o.ref();
  app.run_frames(1);
  EXPECT_EQ(r->目标.get(), nullptr);
  const float a = o.angle();
  EXPECT_NEAR(a, std::round(a), kEps);  // a whole degree in [0, 359]
  eng::Object& 敌 = 靶("敌人", {3, 0, 0});
  app.run_frames(50);  // the search every second finds it
  EXPECT_EQ(r->目标.get(), &敌);
  ASSERT_GT(直到([&] { return !ref; }, 100), 0);
  EXPECT_NEAR(e.time().now(), 0.02 + 2.5, 0.03);
}

// ---------------------------------------------------------------- chain lightning

struct 电流束测试 : 子弹种类测试 {
  /// A beam as its template: kinematic body, a box one unit long along up from its root,
  /// the damage volume and the beam kind.
  子弹_电流束* 电流束(int 次数, float 半径 = 5) {
    eng::Object& o = e.create("电流束");
    o.set_active(false);
    o.add<eng::Body>()->kinematic = true;
    eng::Volume v = eng::Volume::box({0.4f, 1}, true);
    v.center = {0, 0.5f, 0};
    o.add<eng::Volume>(v);
    o.add<近战伤害>();
    auto* b = o.add<子弹_电流束>();
    b->碰撞 = 碰撞类型::碰撞继续;
    b->生命周期 = {0.8f, 0.8f};
    b->传递次数 = 次数;
    b->传递半径 = 半径;
    return b;
  }
  std::vector<子弹_电流束*> 所有电流束() {
    std::vector<子弹_电流束*> out;
    for (const auto& r : e.roots())
      if (eng::Object* o = r.get(); o && !o->destroyed_pending())
        if (auto* b = o->get<子弹_电流束>()) out.push_back(b);
    return out;
  }
};

TEST_F(电流束测试, StrikesAfterDelaySpanningTargetAndLauncher) {
  eng::Object& L = 创建("炮台", "Untagged", {0, 0, 0});
  eng::Object& A = 靶("敌人", {4, 3, 0}, false, 0.3f);
  eng::Object& 中途 = 靶("敌人", {2, 1.5f, 0}, false, 0.3f);  // on the line from A to the launcher
  eng::Object& 旁 = 靶("敌人", {0, 3, 0}, false, 0.3f);      // off the line
  子弹_电流束* b = 电流束(0);
  发射(b->object(), 记录(阵营::Player, 8, &L, &A));
  EXPECT_EQ(b->object().position(), A.position());
  EXPECT_EQ(b->位置, L.position());
  EXPECT_EQ(b->object().local_scale(), (eng::Vec3{1, 0, 1}));
  EXPECT_FALSE(b->object().get<eng::Volume>()->enabled());
  app.run_frames(19);  // 0.38 s
  EXPECT_EQ(A.get<受击>()->次数, 0);
  app.run_frames(2);  // 0.42 s: struck
  EXPECT_TRUE(b->object().get<eng::Volume>()->enabled());
  EXPECT_NEAR(b->object().local_scale().y, 5.0f, kEps);  // |(4, 3)|
  // Up points from the beam back to the launcher.
  const eng::Vec2 up = b->object().up();
  EXPECT_NEAR(up.x, -0.8f, kEps);
  EXPECT_NEAR(up.y, -0.6f, kEps);
  app.run_frames(3);
  EXPECT_EQ(A.get<受击>()->总伤害, 8);
  EXPECT_EQ(中途.get<受击>()->总伤害, 8);
  EXPECT_EQ(旁.get<受击>()->次数, 0);
  EXPECT_EQ(所有电流束().size(), 1u);  // 传递次数 0: no copy
}

TEST_F(电流束测试, ChainJumpsToNearbyEnemiesWithoutTouchingTheSharedList) {
  eng::Object& L = 创建("炮台", "Untagged", {0, -20, 0});
  eng::Object& A = 靶("敌人", {0, 0, 0}, false, 0.2f);
  eng::Object& B = 靶("敌人", {3, 0, 0}, false, 0.2f);
  eng::Object& 远 = 靶("敌人", {0, 30, 0}, false, 0.2f);
  eng::Object& 友 = 靶("友方", {-2, 0, 0}, false, 0.2f);
  const std::vector<eng::Ref<eng::Object>> 敌人前 = 列表->敌人列表, 友方前 = 列表->友方列表;

  子弹_电流束* b = 电流束(3);
  发射(b->object(), 记录(阵营::Player, 5, &L, &A));
  // Candidates: B only (A is the target, the far one out of reach, the ally of the wrong side).
  EXPECT_EQ(b->候选目标(), (std::vector<eng::Ref<eng::Object>>{B.ref()}));
  EXPECT_EQ(列表->敌人列表, 敌人前);

  app.run_frames(21);  // first strike, one copy on B
  std::vector<子弹_电流束*> 束 = 所有电流束();
  ASSERT_EQ(束.size(), 2u);
  子弹_电流束* 下 = 束[0] == b ? 束[1] : 束[0];
  EXPECT_EQ(下->传递次数, 2);
  EXPECT_EQ(下->目标.get(), &B);
  EXPECT_EQ(下->object().tag(), "友方子弹");
  EXPECT_EQ(下->伤害参数->发射器.get(), &b->object());
  EXPECT_EQ(下->位置, A.position());  // reaches back to the beam that passed it on
  EXPECT_EQ(b->伤害参数->目标.get(), &A);  // the beam's own record is unchanged

  // A → B → A → B, 0.4 s apart. Each beam spans its target and the beam before, so
  // beam 1 hits A; beams 2, 3 and 4 hit both ends: A 4 times, B 3 times.
  app.run_seconds(1.4);
  EXPECT_EQ(A.get<受击>()->总伤害, 4 * 5);
  EXPECT_EQ(B.get<受击>()->总伤害, 3 * 5);
  EXPECT_EQ(远.get<受击>()->次数, 0);
  EXPECT_EQ(友.get<受击>()->次数, 0);
  // The registry keeps every live creature, in order.
  EXPECT_EQ(列表->敌人列表, 敌人前);
  EXPECT_EQ(列表->友方列表, 友方前);
  app.run_seconds(1);
  EXPECT_TRUE(所有电流束().empty());  // each beam ends with its lifetime
}

TEST_F(电流束测试, EnemyBeamChainsOverThePlayerSideAndSkipsDestroyedEntries) {
  eng::Object& A = 靶("友方", {0, 0, 0}, false, 0.2f);
  eng::Object& 死 = 靶("友方", {1, 0, 0}, false, 0.2f);
  eng::Object& B = 靶("Player", {0, 2, 0}, false, 0.2f);
  靶("敌人", {2, 0, 0}, false, 0.2f);
  子弹_电流束* b = 电流束(1);
  发射(b->object(), 记录(阵营::敌人, 5, nullptr, &A));
  e.destroy(&死);
  app.run_frames(1);
  EXPECT_EQ(b->候选目标(), (std::vector<eng::Ref<eng::Object>>{B.ref()}));
  EXPECT_EQ(列表->友方列表.size(), 3u);  // the gone entry is left for a scan to prune
}

// ---------------------------------------------------------------- air-to-ground missile

struct 空对地测试 : 子弹种类测试 {
  static eng::Object* 段(const char* 路径) {
    if (!eng::template_defined(路径))
      eng::define_template(路径, [](eng::Builder& b) { b.root().add<eng::SpriteRenderer>(); });
    return eng::load(路径);
  }
  子弹_空对地导弹* 导弹(eng::Object* 目标) {
    eng::Object& o = e.create("空对地导弹");
    o.set_active(false);
    auto* m = o.add<子弹_空对地导弹>();
    m->前段 = 段("测试/空对地/前段");
    m->飞行段 = 段("测试/空对地/飞行段");
    m->下落段 = 段("测试/空对地/下落段");
    m->瞄准 = 段("测试/空对地/瞄准");
    m->后段 = 爆炸模板();
    m->寻敌Tag = {寻敌标签::Player, 寻敌标签::友方};
    m->寻敌半径 = 8;
    o.set_active(true);
    eng::send(&o, 消息::设置子弹伤害, 记录(阵营::敌人, 30));
    if (目标) m->目标 = 目标;
    return m;
  }
};

TEST_F(空对地测试, ClimbsAimsFallsAndExplodesNearTheTarget) {
  eng::Object& 目标 = 靶("友方", {10, 4, 0}, false, 0.5f);
  子弹_空对地导弹* m = 导弹(&目标);
  m->落点随机半径 = 0;  // lands on the target itself
  eng::Ref<eng::Object> ref = m->object().ref();
  // Climb: speed += 20·Δt, height += Δt·speed; 0.004·n·(n + 1) ≥ 20 first at n = 71 steps.
  app.run_frames(71);
  ASSERT_NE(m->飞行段物体(), nullptr);
  EXPECT_TRUE(m->飞行段物体()->active_self());
  EXPECT_NEAR(m->飞行段物体()->position().y, 0.004f * 71 * 72, 0.01f);
  app.run_frames(1);
  EXPECT_FALSE(m->飞行段物体()->active_self());
  // Waits ≤ 0.6 s, then the mark; 2.7–3.3 s, then a 20-unit fall at 60 per second.
  ASSERT_GT(直到([&] { return m->瞄准物体() != nullptr; }, 32), 0);
  EXPECT_EQ(m->落点(), 目标.position());
  EXPECT_TRUE(m->瞄准物体()->active_self());
  EXPECT_GE(直到([&] { return m->下落段物体() != nullptr; }, 166), 134);
  EXPECT_EQ(m->下落段物体()->angle(), 180.0f);
  // 20 above the landing point, and its first step of 60 × 0.02 already taken.
  EXPECT_NEAR(m->下落段物体()->position().y, 目标.position().y + 20 - 1.2f, 0.01f);
  EXPECT_EQ(直到([&] { return m->爆炸物体() != nullptr; }, 20), 17);  // 17 steps cover 20 units
  EXPECT_FALSE(m->瞄准物体()->active_self());
  app.run_frames(2);
  EXPECT_EQ(目标.get<受击>()->总伤害, 30);
  EXPECT_EQ(m->爆炸物体() ? m->爆炸物体()->tag() : "", "敌人子弹");
  app.run_seconds(2.9);
  EXPECT_TRUE(ref);
  app.run_seconds(0.25);
  EXPECT_FALSE(ref);  // 3 s and 0.1 s after the blast
}

TEST_F(空对地测试, LandsWhereTheTargetWasWhenItIsGone) {
  eng::Object& 目标 = 靶("友方", {5, 5, 0});
  子弹_空对地导弹* m = 导弹(&目标);
  m->落点随机半径 = 2;
  app.run_frames(72);  // climbed
  const eng::Vec3 原位 = 目标.position();
  e.destroy(&目标);
  ASSERT_GT(直到([&] { return m->爆炸物体() != nullptr; }, 240), 0);
  EXPECT_LE(eng::distance(m->落点(), 原位), 2.0f + kEps);
}

TEST_F(空对地测试, WithoutTargetSearchesThenLogsAndGoes) {
  eng::LogCapture log;
  靶("友方", {20, 0, 0});  // outside the search radius 8
  子弹_空对地导弹* m = 导弹(nullptr);
  eng::Ref<eng::Object> ref = m->object().ref();
  app.run_frames(71);
  EXPECT_EQ(m->目标.get(), nullptr);
  EXPECT_FALSE(log.contains("导弹无目标"));
  app.run_frames(1);
  EXPECT_TRUE(log.contains("导弹无目标"));
  app.run_frames(4);
  EXPECT_TRUE(ref);
  app.run_frames(2);  // 0.1 s later
  EXPECT_FALSE(ref);
}

TEST_F(空对地测试, OwnSearchFindsATargetThatComesInRange) {
  子弹_空对地导弹* m = 导弹(nullptr);
  eng::Object& 目标 = 靶("友方", {3, 0, 0});
  app.run_frames(52);  // searched at the first run and again a second later
  EXPECT_EQ(m->目标.get(), &目标);
}

// ---------------------------------------------------------------- mine

TEST_F(子弹种类测试, MineIsThrownSlowedAndColouredByCamp) {
  struct Case {
    bool 有记录;
    阵营 c;
    eng::Color 颜色;
  } cases[] = {{true, 阵营::Player, eng::Color::rgb8(119, 255, 74, 100)},
               {true, 阵营::敌人, eng::Color::rgb8(255, 87, 73, 100)},
               {true, 阵营::友方, eng::Color::rgb8(255, 87, 73, 100)},
               {false, 阵营::Player, eng::Color::rgb8(255, 87, 73, 100)}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i);
    eng::Object& o = e.create("地雷");
    o.set_active(false);
    o.set_position({10.0f * i++, 0, 0});
    o.set_angle(-90);  // heading +x
    o.add<eng::Volume>(eng::Volume::circle(0.3f, true));
    auto* s = o.add<eng::SpriteRenderer>();
    auto* m = o.add<子弹_地雷>();
    m->推力范围 = {4, 4};
    m->阻力 = 2;
    m->生命周期 = {20, 20};
    m->需要修改颜色的渲染器 = {s};
    o.set_active(true);
    if (c.有记录) eng::send(&o, 消息::设置子弹伤害, 记录(c.c));
    eng::Body* body = o.get<eng::Body>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->kinematic);
    EXPECT_NEAR(body->velocity.x, 4.0f, kEps);
    EXPECT_NEAR(body->velocity.y, 0.0f, kEps);
    app.run_frames(1);
    EXPECT_NEAR(body->velocity.x, 4.0f * (1 - 2 * 0.02f), kEps);  // drag 2 per second
    EXPECT_EQ(s->color, c.颜色);
    app.run_seconds(5);
    EXPECT_LT(body->velocity.length(), 0.01f);  // comes to rest
  }
}

TEST_F(子弹种类测试, MineGoesOffAtItsFirstValidContact) {
  eng::Object& o = e.create("地雷");
  o.set_active(false);
  o.add<eng::Volume>(eng::Volume::circle(0.3f, true));
  auto* m = o.add<子弹_地雷>();
  m->推力范围 = {0, 0};
  m->生命周期 = {20, 20};
  m->碰撞 = 碰撞类型::碰撞并判定成功结束;
  o.add<近战伤害>();
  发射(o, 记录(阵营::Player, 12));
  eng::Ref<eng::Object> ref = o.ref();
  eng::Object& 友 = 靶("友方", {0, 0, 0}, false, 0.3f);  // own side: ignored
  app.run_frames(10);
  EXPECT_TRUE(ref);
  eng::Object& 敌 = 靶("敌人", {3, 0, 0}, true, 0.3f);
  敌.get<eng::Body>()->velocity = {-3, 0};  // walks onto the mine
  ASSERT_GT(直到([&] { return !ref; }, 60), 0);
  EXPECT_EQ(敌.get<受击>()->总伤害, 12);
  EXPECT_EQ(友.get<受击>()->次数, 0);
}

// ---------------------------------------------------------------- modifiers

TEST_F(子弹种类测试, BounceLimitKeepsTheProjectileInsideItsCircle) {
  eng::Object& o = e.create("弹射");
  o.set_active(false);
  o.set_position({5, 5, 0});
  auto* f = o.add<子弹飞行>();
  f->速度 = 10;
  f->生命周期 = {30, 30};
  auto* lim = o.add<子弹_弹射子弹限制>();
  lim->弹射范围 = 2;
  lim->弹射角度 = 90;
  o.set_active(true);
  app.run_frames(1);
  EXPECT_EQ(lim->初始点, (eng::Vec3{5, 5, 0}));
  int 折返 = 0;
  float 最远 = 0;
  for (int k = 0; k < 250; ++k) {
    app.run_frames(1);
    const float d = eng::distance(o.position2(), {5, 5});
    最远 = std::max(最远, d);
    if (d > 2) {
      ++折返;
      // Heads back toward the start, off by at most half the cone.
      const eng::Vec2 回 = (eng::Vec2{5, 5} - o.position2()).normalized();
      const float 偏 = std::acos(std::clamp(回.x * o.up().x + 回.y * o.up().y, -1.0f, 1.0f)) * 57.2958f;
      EXPECT_LE(偏, 45.0f + 1.0f);
    }
  }
  EXPECT_GT(折返, 3);
  EXPECT_LT(最远, 2.0f + 0.2f + kEps);  // one step of 10 × 0.02 past the edge at most
}

TEST_F(子弹种类测试, LightBulletSpeedsUpByWholeTensOfDifficulty) {
  struct Case {
    int 困难等级;
    float 倍率;
  } cases[] = {{1, 1}, {9, 1}, {10, 2}, {25, 3}, {99, 10}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.困难等级);
    玩家状态::困难等级 = c.困难等级;
    eng::Object& o = e.create("光弹");
    o.set_active(false);
    o.set_position({10.0f * i++, 0, 0});
    auto* f = o.add<子弹_光弹_等级提升>();
    f->速度 = 2;
    f->加速度 = 0;  // the start speed alone must be scaled
    f->最大速度 = 4;
    f->生命周期 = {5, 5};
    o.set_active(true);
    app.run_frames(1);
    EXPECT_FLOAT_EQ(f->速度, 2 * c.倍率);
    EXPECT_FLOAT_EQ(f->最大速度, 4 * c.倍率);
    const float y0 = o.position().y;
    app.run_frames(50);
    EXPECT_NEAR(o.position().y - y0, 2 * c.倍率, 0.01f);  // 1 s
  }
}

}  // namespace
