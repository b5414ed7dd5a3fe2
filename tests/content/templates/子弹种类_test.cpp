// The projectile templates: every kind is defined under its resource path
// and works as spawned by a launcher (instance, tag, record).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/子弹.h"
#include "content/templates/子弹种类.h"
#include "engine/core/physics.h"
#include "game/combat/子弹_普通.h"
#include "game/combat/子弹_导弹.h"
#include "game/combat/子弹_地雷.h"
#include "game/combat/子弹_弹射子弹限制.h"
#include "game/combat/子弹_光弹_等级提升.h"
#include "game/combat/子弹_电流束.h"
#include "game/combat/子弹_空对地导弹.h"
#include "game/combat/子弹_追踪火箭.h"
#include "game/combat/子弹_黑洞.h"
#include "game/combat/判断攻击成功_生成.h"
#include "game/combat/子弹飞行_追踪.h"
#include "game/combat/近战伤害.h"
#include "game/core/消息.h"
#include "game/core/物理层.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

// Counts the 生命变化 messages a target receives and adds up their damage. It holds no health, so a
// target outlives any hit and its totals can be read at the end. The fixture below puts one on
// each target and launches projectiles with a damage record; the tests then run frames and compare
// the totals with the damage that was sent.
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

// SetUp defines the projectile kinds first, then creates the creature list that targets join and
// the turret named as the source in each damage record.
struct 子弹模板测试 : 游戏测试 {
  生物列表* 列表 = nullptr;
  eng::Object* L = nullptr;
  void SetUp() override {
    content::定义_子弹种类();
    列表 = e.create("生物列表").add<生物列表>();
    L = &创建("炮台", "Untagged", {0, 0, 0});
  }

  // A target is a trigger circle of radius 0.4. It is kinematic unless 动态 is set, which a test
  // needs when it moves the target by velocity. Joining the creature list makes it available to
  // code that looks for enemies there.
  eng::Object& 靶(const char* tag, eng::Vec3 pos, bool 动态 = false) {
    eng::Object& t = 创建("靶", tag, pos);
    t.add<eng::Body>()->kinematic = !动态;
    t.add<eng::Volume>(eng::Volume::circle(0.4f, true));
    t.add<受击>();
    列表->添加生物(&t);
    return t;
  }

  /// Spawns as a launcher does: an instance, the camp's tag, the record.
  eng::Object* 发射(const char* 路径, eng::Vec3 pos, float angle, 阵营 c, int 伤害, eng::Object* 目标 = nullptr) {
    eng::Object* o = 物品缓存::创建(路径, pos, angle);
    if (!o) return nullptr;
    // Any camp other than 阵营::敌人 gets the friendly tag.
    o->set_tag(c == 阵营::敌人 ? "敌人子弹" : "友方子弹");
    auto 记录 = std::make_shared<伤害参数类>(伤害, 伤害参数类型::物理伤害, L->ref(), nullptr,
                                          目标 ? 目标->ref() : eng::Ref<eng::Object>(), c);
    // The record goes out before any frame runs, so the projectile has its damage and camp before
    // it can meet a target.
    eng::send(o, 消息::设置子弹伤害, 记录);
    return o;
  }
};

}  // namespace

TEST_F(子弹模板测试, EveryKindHasItsTemplate) {
  // Each case pairs a path with a check for the component that marks its kind, so a path resolving
  // to the wrong template fails even though it loads.
  struct Case {
    const char* 路径;
    std::function<bool(const eng::Object&)> 有;
  } cases[] = {
      {content::k普通子弹, [](const eng::Object& o) { return o.get<子弹_普通>() != nullptr; }},
      {content::k黑洞, [](const eng::Object& o) { return o.get<子弹_黑洞>() != nullptr; }},
      {content::k导弹, [](const eng::Object& o) { return o.get<子弹_导弹>() != nullptr; }},
      {content::k追踪导弹, [](const eng::Object& o) { return o.get<子弹飞行_追踪_导弹>() != nullptr; }},
      {content::k追踪火箭, [](const eng::Object& o) { return o.get<子弹_追踪火箭>() != nullptr; }},
      {content::k电流束, [](const eng::Object& o) { return o.get<子弹_电流束>() != nullptr; }},
      {content::k空对地导弹, [](const eng::Object& o) { return o.get<子弹_空对地导弹>() != nullptr; }},
      {content::k地雷, [](const eng::Object& o) { return o.get<子弹_地雷>() != nullptr; }},
      {content::k光弹, [](const eng::Object& o) { return o.get<子弹_光弹_等级提升>() != nullptr; }},
      {content::k弹射光弹, [](const eng::Object& o) { return o.get<子弹_弹射子弹限制>() != nullptr; }},
      {content::k爆炸, [](const eng::Object& o) { return o.get<近战伤害>() != nullptr; }},
      {content::k大爆炸, [](const eng::Object& o) { return o.get<近战伤害>() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.路径);
    eng::Object* t = eng::load(c.路径);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(c.有(*t));
  }
  // The air-to-ground missile's stages are all set.
  const auto* m = eng::load(content::k空对地导弹)->get<子弹_空对地导弹>();
  EXPECT_TRUE(m->前段 && m->飞行段 && m->下落段 && m->瞄准 && m->后段);
}

TEST_F(子弹模板测试, RegularBulletHitsAndLeavesItsHitEffect) {
  eng::Object& 敌 = 靶("敌人", {0, 5, 0});
  eng::Object* o = 发射(content::k普通子弹, {0, 0, 0}, 0, 阵营::Player, 11);
  ASSERT_NE(o, nullptr);
  // The bullet is destroyed during the loop, so its end is watched through a reference; the raw
  // pointer must not be used after that.
  eng::Ref<eng::Object> ref = o->ref();
  for (int i = 0; i < 50 && ref; ++i) app.run_frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(敌.get<受击>()->总伤害, 11);
  eng::Object* 后 = eng::find("后");  // the hit effect, left where the bullet ended
  ASSERT_NE(后, nullptr);
  EXPECT_TRUE(后->active_self());
  // The target's lower edge is at 5 - 0.4 = 4.6, so a bullet coming from below ends near there;
  // the tolerance accepts 3.9 to 4.9.
  EXPECT_NEAR(后->position().y, 4.4f, 0.5f);
  app.run_seconds(0.5);
  EXPECT_EQ(eng::find("后"), nullptr);  // and gone by itself
}

// The plain bullets are registered apart from the projectile kinds; which one
// the process registered first must not decide what a homing missile is.
TEST_F(子弹模板测试, TheHomingMissileIsTheProjectileKindWhicheverFileRegistersFirst) {
  // SetUp has already defined the projectile kinds. Defining the plain bullets on top must leave
  // the template under this path with its blast component and its own starting speed.
  content::定义_子弹();
  eng::Object* t = e.load(content::k追踪导弹);
  ASSERT_NE(t, nullptr);
  EXPECT_NE(t->get<判断攻击成功_生成>(), nullptr) << "the kind, with its blast on a hit";
  ASSERT_NE(t->get<子弹飞行_追踪_导弹>(), nullptr);
  EXPECT_EQ(t->get<子弹飞行_追踪_导弹>()->初始速度, 4);
}

TEST_F(子弹模板测试, ExplodingKindsDamageThroughTheirBlast) {
  struct Case {
    const char* 路径;
    float 角度;
    int 帧;
  } cases[] = {{content::k导弹, 0, 100}, {content::k追踪导弹, 180, 150}, {content::k黑洞, 0, 100}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.路径);
    // Origins lie 100 units apart, at x = 0, 100 and 200, to keep one case's blast away from the
    // next target.
    const eng::Vec3 原点{100.0f * i++, 0, 0};
    eng::Object& 敌 = 靶("敌人", 原点 + eng::Vec3{0, 4, 0});
    ASSERT_NE(发射(c.路径, 原点, c.角度, 阵营::Player, 13), nullptr);
    app.run_frames(c.帧);
    EXPECT_GE(敌.get<受击>()->次数, 1);
    // A blast may hit more than once, so the total only has to be a multiple of the launched
    // damage: 26 passes, 20 does not.
    EXPECT_EQ(敌.get<受击>()->总伤害 % 13, 0);
    // Earlier targets stay in the scene but leave the list, so a later homing projectile cannot
    // pick one of them from it.
    列表->敌人列表.clear();
  }
}

TEST_F(子弹模板测试, ChainBeamJumpsAcrossAGroup) {
  eng::Object& A = 靶("敌人", {0, 10, 0});
  eng::Object& B = 靶("敌人", {3, 10, 0});
  eng::Object& C = 靶("敌人", {6, 10, 0});
  ASSERT_NE(发射(content::k电流束, {0, 0, 0}, 0, 阵营::Player, 5, &A), nullptr);
  app.run_seconds(3);
  EXPECT_GE(A.get<受击>()->次数, 1);
  // Either neighbour may take the jump, so their hits are added together.
  EXPECT_GE(B.get<受击>()->次数 + C.get<受击>()->次数, 1);
  EXPECT_EQ(列表->敌人列表.size(), 3u);
}

TEST_F(子弹模板测试, MineAndAirToGroundMissileReachTheirTargets) {
  eng::Object& 敌 = 靶("敌人", {6, 0, 0}, true);
  // Angle -90 points along +x, laying the mine on the side where the target waits.
  ASSERT_NE(发射(content::k地雷, {0, 0, 0}, -90, 阵营::Player, 7), nullptr);
  app.run_seconds(3);  // lies still by now
  // At 2 units per second for three seconds the target goes from x = 6 towards 0, crossing the
  // mine wherever it came to rest in between. The total of exactly 7 means a single hit.
  敌.get<eng::Body>()->velocity = {-2, 0};
  app.run_seconds(3);
  EXPECT_EQ(敌.get<受击>()->总伤害, 7);

  eng::Object& 友 = 靶("友方", {30, 0, 0});
  eng::Object* m = 发射(content::k空对地导弹, {20, 0, 0}, 0, 阵营::敌人, 25);
  ASSERT_NE(m, nullptr);
  // The target is set directly on the component before the first frame, and a scatter radius of 0
  // removes chance from the landing point.
  m->get<子弹_空对地导弹>()->目标 = 友.ref();
  m->get<子弹_空对地导弹>()->落点随机半径 = 0;
  app.run_seconds(6);
  EXPECT_EQ(友.get<受击>()->总伤害, 25);
}

// A blast lands in the thick of the bullets around the turrets: it meets the
// creature it can hurt and none of the bullets.
TEST_F(子弹模板测试, ABlastAmongBulletsMeetsOnlyWhatItCanHurt) {
  // The layer rules must be in force before the pairs are counted, as they decide which layers can
  // meet.
  物理层::配置(e.physics());
  eng::Object& 敌 = 靶("敌人", {0, 0.7f, 0});
  for (int i = 0; i < 10; ++i) {
    eng::Object& b = 创建("弹", "友方子弹", {-0.5f + 0.1f * float(i), -0.5f, 0});
    b.set_layer(物理层::子弹);
    b.add<eng::Body>()->kinematic = true;
    b.add<eng::Volume>(eng::Volume::circle(0.05f, true));
  }
  app.run_frames(1);
  // With no pairs before the blast, the single pair counted afterwards must come from it.
  ASSERT_EQ(e.physics().pair_count(), 0u);
  ASSERT_NE(物品缓存::创建(content::k爆炸, {0, 0, 0}, 0), nullptr);
  app.run_frames(1);
  EXPECT_EQ(e.physics().pair_count(), 1u) << "the blast and the enemy only";
  EXPECT_EQ(敌.get<受击>()->次数, 1);
}
