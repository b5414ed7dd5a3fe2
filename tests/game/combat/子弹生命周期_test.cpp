// The flight projectile's lifetime, collision modes and event lists, and its hooks.
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/combat/判断攻击成功_生成.h"
#include "game/combat/子弹伤害参数传递.h"
#include "game/combat/子弹阵营颜色修正.h"
#include "game/combat/子弹飞行基础.h"
#include "game/combat/生命周期结束_生成.h"
#include "game/combat/碰撞判定后.h"
#include "game/core/消息.h"
#include "../core/游戏测试夹具.h"

namespace {

using 碰撞类型 = 子弹飞行基础::碰撞类型;

// Damage record with a camp and no launcher or other references. Each call makes a new one, so
// pointer comparisons identify which hand-over a record came from.
std::shared_ptr<伤害参数类> 记录(阵营 c, int 伤害 = 10) {
  return std::make_shared<伤害参数类>(伤害, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, c);
}

// 子弹 and 靶 both use circles of radius 0.5, so placing them at the same point makes them touch in
// the first physics step. Tests that run several cases set them 10 apart to keep one case from
// touching the next.
struct 子弹生命周期测试 : 游戏测试 {
  /// A projectile at pos: kinematic body, trigger circle, flight base, with a Player record.
  子弹飞行基础* 子弹(eng::Vec3 pos, 碰撞类型 mode, eng::Vec2 life = {5, 5}) {
    eng::Object& o = e.create("子弹");
    o.set_active(false);  // activated once its fields are set, as a template instance is
    o.set_position(pos);
    o.add<eng::Body>()->kinematic = true;
    o.add<eng::Volume>(eng::Volume::circle(0.5f, true));
    auto* f = o.add<子弹飞行基础>();
    f->碰撞 = mode;
    f->生命周期 = life;
    o.set_active(true);
    eng::send(&o, 消息::设置子弹伤害, 记录(阵营::Player));
    return f;
  }
  /// A touchable object: a circle under a kinematic body.
  eng::Object& 靶(const char* tag, eng::Vec3 pos) {
    eng::Object& t = 创建("靶", tag, pos);
    t.add<eng::Body>()->kinematic = true;
    t.add<eng::Volume>(eng::Volume::circle(0.5f, true));
    return t;
  }
};

struct 计数 {
  int 碰撞 = 0, 命中 = 0, 结束 = 0;
  // The handlers capture this, so the counter must stay at the same address for as long as the
  // projectile can raise its events.
  void 订阅(子弹飞行基础& f) {
    f.碰撞成功事件.add(this, [this] { ++碰撞; });
    f.攻击判定成功事件.add(&命中, [this] { ++命中; });
    f.生命周期结束事件.add(&结束, [this] { ++结束; });
  }
};

}  // namespace

TEST_F(子弹生命周期测试, CollisionModes) {
  // 碰撞 counts contacts and 命中 only valid ones. The record's camp is Player, so touching "Player"
  // is a contact but no hit: it ends a 碰撞结束 projectile and leaves a 碰撞并判定成功结束 one flying.
  struct Case {
    碰撞类型 mode;
    std::vector<const char*> 接触;  // tags of the objects touched in the first step
    int 碰撞, 命中;
    bool 结束;
  } cases[] = {
      {碰撞类型::碰撞结束, {"Player"}, 1, 0, true},
      {碰撞类型::碰撞结束, {"敌人"}, 1, 1, true},
      {碰撞类型::碰撞并判定成功结束, {"Player"}, 1, 0, false},
      {碰撞类型::碰撞并判定成功结束, {"敌人"}, 1, 1, true},
      {碰撞类型::碰撞继续, {"敌人", "敌人", "建筑"}, 3, 3, false},
      {碰撞类型::碰撞继续, {"Player"}, 1, 0, false},
      {碰撞类型::非碰撞, {"敌人"}, 0, 0, false},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i);
    const eng::Vec3 at{i * 10.0f, 0, 0};
    ++i;
    for (const char* tag : c.接触) 靶(tag, at);
    子弹飞行基础* f = 子弹(at, c.mode);
    // Taken before the frames run, because f may point to a destroyed projectile afterwards; only
    // ref is asked from then on.
    eng::Ref<eng::Object> ref = f->object().ref();
    计数 n;
    n.订阅(*f);
    app.run_frames(2);
    EXPECT_EQ(n.碰撞, c.碰撞);
    EXPECT_EQ(n.命中, c.命中);
    EXPECT_EQ(static_cast<bool>(ref), !c.结束);
    // The helper added a volume, so this shows that the non-colliding mode removes it instead of
    // ignoring its contacts.
    if (c.mode == 碰撞类型::非碰撞) { EXPECT_EQ(ref->get<eng::Volume>(), nullptr); }
  }
}

TEST_F(子弹生命周期测试, LifetimeIsClampedDrawnAndEndsTheProjectile) {
  std::vector<std::pair<eng::Ref<eng::Object>, 子弹飞行基础*>> all;
  // Sized once and never grown: the subscriptions hold the addresses of these elements, and a
  // reallocation would leave them dangling.
  std::vector<计数> counts(20);
  for (int k = 0; k < 20; ++k) {
    子弹飞行基础* f = 子弹({k * 5.0f, 50, 0}, 碰撞类型::碰撞继续, {-1, 2});
    // Half of the projectiles go back to the cache and half do not; the same end time and single
    // end event are required of both.
    f->是否回收进入缓存 = k % 2 == 0;
    // The negative lower bound given as -1 has already been raised to 0 by the time the helper
    // returns.
    EXPECT_EQ(f->生命周期, (eng::Vec2{0, 2}));
    EXPECT_GE(f->本次寿命(), 0.0f);
    EXPECT_LE(f->本次寿命(), 2.1f);
    counts[k].订阅(*f);
    all.push_back({f->object().ref(), f});
  }
  const double t0 = e.time().now();
  // -1 means not ended yet. A projectile that never ends keeps it and fails the lower bound below,
  // since a drawn lifetime is at least 0.
  std::vector<double> ends(20, -1);
  std::vector<float> drawn;
  // Copied now, because the projectiles are gone by the time their end times are compared.
  for (auto& p : all) drawn.push_back(p.second->本次寿命());
  // 120 frames of 0.02 s make 2.4 s, beyond the longest lifetime accepted above.
  for (int frame = 0; frame < 120; ++frame) {
    app.run_frames(1);
    for (int k = 0; k < 20; ++k)
      if (ends[k] < 0 && !all[k].first) ends[k] = e.time().now() - t0;
  }
  for (int k = 0; k < 20; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(counts[k].结束, 1);
    // Ends on the first frame reaching the drawn time (0.02 s frames).
    EXPECT_GE(ends[k], drawn[k] - 1e-4);
    // For example, a drawn 0.75 s is not reached at 0.74 and ends at 0.76, less than one frame
    // late.
    EXPECT_LE(ends[k], drawn[k] + 0.02 + 1e-4);
  }
}

// The end event belongs to a lifetime that runs out. Ending by hand doesn't raise it, a second
// call changes nothing, and the 0.8 s run here, longer than the 0.5 s lifetime, shows that the
// timer no longer fires.
TEST_F(子弹生命周期测试, EndRunsOnceAndCancelsTheLifetime) {
  子弹飞行基础* f = 子弹({}, 碰撞类型::碰撞继续, {0.5f, 0.5f});
  计数 n;
  n.订阅(*f);
  f->结束();
  f->结束();
  EXPECT_TRUE(f->已结束());
  eng::Ref<eng::Object> ref = f->object().ref();
  app.run_frames(40);
  EXPECT_FALSE(ref);
  EXPECT_EQ(n.结束, 0);
}

TEST_F(子弹生命周期测试, EffectBeforeFlightAppearsAtTheProjectile) {
  eng::define_template("测试/子弹/飞行前特效", [](eng::Builder&) {});
  eng::Object& o = e.create("子弹");
  o.set_active(false);
  o.set_position({3, 4, 0});
  o.set_angle(30);
  o.add<子弹飞行基础>()->飞行前特效 = eng::load("测试/子弹/飞行前特效");
  // Activation alone must create the effect: no frame runs before the search. It takes the
  // projectile's position and angle but isn't its child.
  o.set_active(true);
  eng::Object* fx = e.find("飞行前特效");
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->position(), (eng::Vec3{3, 4, 0}));
  EXPECT_NEAR(fx->angle(), 30, 1e-4);
  EXPECT_EQ(fx->parent(), nullptr);
}

namespace {
// Stands on spawned or child objects and keeps the last record received and how many came, so a
// test can tell the same record, a copy and none apart.
struct 收记录 : eng::Comp<收记录> {
  std::shared_ptr<伤害参数类> 记录;
  int 次数 = 0;
  static void messages(eng::MessageTable& t) { t.on<&收记录::设置>(消息::设置子弹伤害); }
  void 设置(std::shared_ptr<伤害参数类> r) {
    记录 = std::move(r);
    ++次数;
  }
};

/// Stands for a damage volume that raises its own valid-hit event.
struct 测试伤害体 : eng::Comp<测试伤害体> {
  eng::Event<> 攻击判定成功事件;
  static void messages(eng::MessageTable& t) { t.on<&测试伤害体::应答>(消息::取攻击判定成功事件); }
  void 应答(攻击判定成功事件请求& r) {
    // The first component to answer wins; a list that is already filled in is left alone.
    if (r.列表) return;
    r.列表 = &攻击判定成功事件;
    r.来源 = this;
  }
};
}  // namespace

TEST_F(子弹生命周期测试, SpawnHooksHandOnTheRecordAndOnceOnlySpawnsOnce) {
  eng::define_template("测试/子弹/爆炸", [](eng::Builder& b) { b.root().add<收记录>(); });
  struct Case {
    bool 只允许一次;
    int 靶数;
    size_t 生成;
  } cases[] = {{true, 3, 1}, {false, 3, 3}, {true, 1, 1}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i);
    const eng::Vec3 at{i * 10.0f, 0, 0};
    ++i;
    for (int k = 0; k < c.靶数; ++k) 靶("敌人", at);
    子弹飞行基础* f = 子弹(at, 碰撞类型::碰撞继续);
    auto* hook = f->object().add<判断攻击成功_生成>();
    hook->生成物 = eng::load("测试/子弹/爆炸");
    hook->只允许一次 = c.只允许一次;
    // The helper sent its record before the hook was added, so the hook has none yet. This second
    // message gives the same new record to the projectile and the hook.
    eng::send(&f->object(), 消息::设置子弹伤害, 记录(阵营::Player));
    std::shared_ptr<伤害参数类> rec = f->伤害参数;
    app.run_frames(3);
    // Spawned objects are looked for among the roots by name, because the number of them matters
    // and not just whether one exists.
    std::vector<eng::Object*> spawned;
    for (auto& r : e.roots())
      if (r && r->name == "爆炸") spawned.push_back(r.get());
    EXPECT_EQ(spawned.size(), c.生成);
    for (eng::Object* s : spawned) {
      EXPECT_EQ(s->get<收记录>()->记录, rec);  // the projectile's own, unchanged record
      EXPECT_TRUE(s->active_in_hierarchy());
      EXPECT_EQ(s->position(), at);
      // Removed so that the next case's scan of the roots doesn't count them again.
      eng::destroy(s);
    }
    // A once-only hook removes itself after it has spawned; the repeating one stays on the
    // projectile.
    EXPECT_EQ(f->object().get<判断攻击成功_生成>() == nullptr, c.只允许一次);
    app.run_frames(1);
  }
}

TEST_F(子弹生命周期测试, HookSubscribesToADamageVolumeWithoutFlightBase) {
  eng::define_template("测试/子弹/火花", [](eng::Builder&) {});
  eng::Object& o = e.create("近战");
  // With no flight base on the object, the hook has to get its event by message, and this
  // component answers with its own.
  auto* dv = o.add<测试伤害体>();
  o.add<判断攻击成功_生成>()->生成物 = eng::load("测试/子弹/火花");
  // A hook that finds no event source must get through its first run without failing.
  eng::Object& bare = e.create("无源");
  bare.add<判断攻击成功_生成>()->生成物 = eng::load("测试/子弹/火花");
  app.run_frames(1);
  // Raised only after a frame has run, so that the hook has had its first run and is subscribed.
  dv->攻击判定成功事件.raise();
  EXPECT_NE(e.find("火花"), nullptr);
}

TEST_F(子弹生命周期测试, EndOfLifeHookSpawnsWhereTheProjectileEnds) {
  eng::define_template("测试/子弹/残骸", [](eng::Builder& b) { b.root().add<收记录>(); });
  子弹飞行基础* f = 子弹({7, 1, 0}, 碰撞类型::碰撞继续, {0.2f, 0.2f});
  f->object().add<生命周期结束_生成>()->生成物 = eng::load("测试/子弹/残骸");
  // Replaces the Player record given by the helper. The wreck must carry camp 敌人, which shows that
  // the hook passes on the latest record.
  eng::send(&f->object(), 消息::设置子弹伤害, 记录(阵营::敌人));
  app.run_frames(20);
  eng::Object* s = e.find("残骸");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->position(), (eng::Vec3{7, 1, 0}));
  EXPECT_EQ(s->get<收记录>()->次数, 1);
  EXPECT_EQ(s->get<收记录>()->记录->阵营, 阵营::敌人);
}

TEST_F(子弹生命周期测试, SpawnAfterContact) {
  eng::define_template("测试/子弹/弹片", [](eng::Builder& b) { b.root().add<收记录>(); });
  using 方式 = 碰撞判定后::生成方式类型;
  using 位置 = 碰撞判定后::生成位置类型;
  // Each case makes three valid contacts at (2, 1, 0). 只一次 spawns on the first and switches the
  // component off; 每次判断成功 spawns three times and stays on.
  struct Case {
    方式 m;
    位置 p;
    eng::Vec3 自身;
    size_t 生成;
    bool 仍启用;
    eng::Vec3 生成处;
  } cases[] = {
      {方式::只一次, 位置::在当前物体生成, {1, 1, 0}, 1, false, {1, 1, 0}},
      {方式::每次判断成功, 位置::在当前物体生成, {1, 1, 0}, 3, true, {1, 1, 0}},
      {方式::只一次, 位置::在碰撞点生成, {1, 1, 0}, 1, false, {2, 1, 0}},
      {方式::每次判断成功, 位置::在当前物体生成, {0, 0, 0}, 0, true, {}},  // the origin is skipped
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i++);
    eng::Object& o = e.create("破片弹");
    o.set_position(c.自身);
    auto* h = o.add<碰撞判定后>();
    h->生成方式 = c.m;
    h->生成位置 = c.p;
    h->物体 = eng::load("测试/子弹/弹片");
    eng::send(&o, 消息::设置子弹伤害, 记录(阵营::Player));
    eng::Object& 友 = 创建("友", "Player", {5, 5, 0});
    h->碰撞(&友);  // not a valid target: nothing
    for (int k = 0; k < 3; ++k) h->碰撞(&创建("敌", "敌人", {2, 1, 0}));
    std::vector<eng::Object*> spawned;
    for (auto& r : e.roots())
      if (r && r->name == "弹片") spawned.push_back(r.get());
    EXPECT_EQ(spawned.size(), c.生成);
    EXPECT_EQ(h->启用, c.仍启用);
    for (eng::Object* s : spawned) {
      EXPECT_EQ(s->position(), c.生成处);
      // Unlike the two spawn hooks above, this component hands no record to what it spawns.
      EXPECT_EQ(s->get<收记录>()->次数, 0);
      eng::destroy(s);
    }
    app.run_frames(1);
  }
}

TEST_F(子弹生命周期测试, RelayScalesACopyForItsTarget) {
  // Damage passed on is damage * 倍数 + 增加: 10 * 1.5 + 2 = 17 in the first row, and 5 * 0.5 - 3 =
  // -0.5 before rounding in the third.
  struct Case {
    阵营 c;
    float 倍数;
    int 增加, 伤害, 传出;
    const char* tag;
  } cases[] = {
      {阵营::Player, 1.5f, 2, 10, 17, "友方子弹"},
      {阵营::敌人, 1, 0, 10, 10, "敌人子弹"},
      {阵营::友方, 0.5f, -3, 5, -0, "模板"},  // trunc(-0.5) = 0, toward zero
      {阵营::Player, 3e9f, 0, 10, 2147483647, "友方子弹"},  // saturates
  };
  for (const Case& c : cases) {
    eng::Object& o = 创建("子弹", "模板");
    eng::Object& child = e.create("中", &o);
    auto* rx = child.add<收记录>();
    auto* relay = o.add<子弹伤害参数传递>();
    relay->传递目标 = &child;
    relay->伤害倍数 = c.倍数;
    relay->伤害增加 = c.增加;
    auto rec = 记录(c.c, c.伤害);
    eng::send(&o, 消息::设置子弹伤害, rec);
    // The relay keeps the record it was given, with its damage unchanged; only the child's copy is
    // scaled. Otherwise other holders of that record would see the scaled damage.
    EXPECT_EQ(relay->伤害参数, rec);
    EXPECT_EQ(rec->伤害, c.伤害);
    ASSERT_TRUE(rx->记录);
    EXPECT_NE(rx->记录, rec);
    EXPECT_EQ(rx->记录->伤害, c.传出);
    EXPECT_EQ(o.tag(), c.tag);
  }
  eng::Object& lone = e.create("孤");
  lone.add<子弹伤害参数传递>();
  eng::send(&lone, 消息::设置子弹伤害, 记录(阵营::Player));  // no target: nothing
}

TEST_F(子弹生命周期测试, CampColourFollowsTheTagAfterATenthOfASecond) {
  struct Case {
    阵营 c;
    eng::Color 颜色;
  };
  const eng::Color 敌 = eng::Color::rgb8(255, 0, 0), 友 = eng::Color::rgb8(0, 255, 0),
                   玩 = eng::Color::rgb8(0, 0, 255), 原 = eng::Color::rgb8(9, 9, 9);
  // The colour follows the tag, not the camp's name: camp Player is tagged "友方子弹" and so gets
  // 友方颜色, while camp 友方 sets no tag and falls to 玩家颜色.
  const Case cases[] = {{阵营::敌人, 敌}, {阵营::Player, 友}, {阵营::友方, 玩}};
  std::vector<std::pair<eng::SpriteRenderer*, eng::Color>> all;
  for (const Case& c : cases) {
    eng::Object& o = e.create("子弹");
    auto* sr = o.add<eng::SpriteRenderer>();
    sr->color = 原;
    auto* cc = o.add<子弹阵营颜色修正>();
    cc->图片组 = {sr};
    cc->敌人颜色 = 敌;
    cc->友方颜色 = 友;
    cc->玩家颜色 = 玩;
    // Needed because this component sets the tag when the record arrives, and the colour is chosen
    // from that tag.
    o.add<子弹属性>();
    eng::send(&o, 消息::设置子弹伤害, 记录(c.c));
    all.push_back({sr, c.颜色});
  }
  app.run_frames(5);  // first run next frame, then 0.1 s = 5 frames
  for (auto& [sr, want] : all) EXPECT_EQ(sr->color, 原);
  app.run_frames(1);
  for (auto& [sr, want] : all) EXPECT_EQ(sr->color, want);
}
