// The three-stage projectile: stages in turn, the relay to the middle stage,
// and the end burst fired once from the projectile itself.
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/physics.h"
#include "game/combat/子弹基础_前中后.h"
#include "game/combat/攻击方式.h"
#include "game/core/消息.h"
#include "../core/游戏测试夹具.h"

namespace {

/// A burst that fires one fragment 0.1 s after "攻击", from the record's launcher.
struct 测试爆发 : eng::Comp<测试爆发, 攻击方式> {
  static inline std::vector<eng::Vec3> 发射点;
  static inline int 攻击次数 = 0;
  void 攻击() override {
    ++攻击次数;
    start(连发());
  }
  eng::Routine 连发() {
    单次守卫 g(*this);
    co_await eng::wait(0.1);
    if (eng::Object* l = 记录发射器()) 发射点.push_back(l->position());
  }
};

struct 前中后测试 : 游戏测试 {
  void SetUp() override {
    测试爆发::发射点.clear();
    测试爆发::攻击次数 = 0;
    eng::define_template("测试/子弹/三段弹", [](eng::Builder& b) {
      eng::Object& r = b.root();
      r.add<eng::Body>()->kinematic = true;
      r.add<eng::Volume>(eng::Volume::circle(0.5f, true));
      auto* p = r.add<子弹基础_前中后>();
      p->生命周期范围 = {2, 2};
      p->前段延迟 = 0.3f;
      r.add<测试爆发>();
      b.child(r, "前");
      b.child(r, "中");
      b.child(r, "后");
    });
  }
  eng::Object* 发射(eng::Object& launcher, eng::Vec3 at) {
    eng::Object* o = 物品缓存::取_普通缓存组(eng::load("测试/子弹/三段弹"), at, {}, nullptr);
    eng::send(o, 消息::设置子弹伤害,
              std::make_shared<伤害参数类>(10, 伤害参数类型::物理伤害, launcher.ref(), launcher.ref(), nullptr,
                                           阵营::Player));
    return o;
  }
};

}  // namespace

TEST_F(前中后测试, StagesRunInTurnAndAValidContactFiresTheBurstFromTheProjectile) {
  eng::Object& turret = 创建("炮台", "Player", {0, 0, 0});
  turret.set_angle(90);
  eng::Object* p = 发射(turret, {0, 0, 0});
  eng::Ref<eng::Object> ref = p->ref();
  auto* s = p->get<子弹基础_前中后>();
  app.run_frames(1);  // first run: the front stage
  EXPECT_EQ(s->前->parent(), &turret);
  EXPECT_FALSE(s->中->active_self());
  EXPECT_FALSE(s->后->active_self());
  app.run_frames(14);  // 0.28 s
  EXPECT_FALSE(s->中->active_self());
  app.run_frames(1);  // 0.30 s: past 0.29
  EXPECT_TRUE(s->中->active_self());

  eng::Object& enemy = 创建("敌", "敌人", {0, 0, 0});
  enemy.add<eng::Body>()->kinematic = true;
  enemy.add<eng::Volume>(eng::Volume::circle(0.5f, true));
  eng::Object& enemy2 = 创建("敌", "敌人", {0, 0, 0});
  enemy2.add<eng::Body>()->kinematic = true;
  enemy2.add<eng::Volume>(eng::Volume::circle(0.5f, true));
  turret.set_position({50, 0, 0});  // the turret moves away: the burst must not come from it
  app.run_frames(1);  // two valid contacts in one step
  EXPECT_TRUE(s->已结束());
  EXPECT_FALSE(s->中->active_self());
  EXPECT_TRUE(s->后->active_self());
  EXPECT_EQ(s->后->parent(), nullptr);
  EXPECT_FALSE(p->get<eng::Volume>()->enabled());
  EXPECT_EQ(测试爆发::攻击次数, 1);
  EXPECT_TRUE(ref);  // kept until the burst has fired
  app.run_frames(10);
  EXPECT_FALSE(ref);
  ASSERT_EQ(测试爆发::发射点.size(), 1u);
  EXPECT_EQ(测试爆发::发射点[0], (eng::Vec3{0, 0, 0}));
  // The projectile's own record still names the turret.
  app.run_frames(100);  // the end of life later changes nothing
  EXPECT_EQ(测试爆发::攻击次数, 1);
}

TEST_F(前中后测试, EndOfLifeEndsItAndMissingStagesAreReported) {
  eng::define_template("测试/子弹/无阶段", [](eng::Builder& b) {
    auto* p = b.root().add<子弹基础_前中后>();
    p->生命周期范围 = {0.5f, 0.5f};
    p->前段延迟 = 0.1f;
  });
  eng::LogCapture log;
  eng::Object* o = 物品缓存::取_普通缓存组(eng::load("测试/子弹/无阶段"), {}, {}, nullptr);
  eng::Ref<eng::Object> ref = o->ref();
  app.run_frames(1);
  for (const char* n : {"前", "中", "后"})
    EXPECT_TRUE(log.contains(std::string("警告:无阶段 物体作为子弹没有阶段物体:") + n)) << n;
  app.run_frames(24);
  EXPECT_TRUE(ref);
  app.run_frames(2);
  EXPECT_FALSE(ref);
}

TEST_F(前中后测试, MiddleStageJoinsTheLauncherAndAPiercingOneIgnoresContacts) {
  eng::Object& turret = 创建("炮台", "Player", {4, 2, 0});
  turret.set_angle(45);
  eng::Object* p = 发射(turret, {0, 0, 0});
  auto* s = p->get<子弹基础_前中后>();
  s->是否穿透 = true;
  s->跟随发射器角度 = true;
  app.run_frames(16);
  EXPECT_EQ(p->position(), (eng::Vec3{4, 2, 0}));
  EXPECT_NEAR(p->angle(), 45, 1e-3);
  eng::Object& enemy = 创建("敌", "敌人", {4, 2, 0});
  enemy.add<eng::Body>()->kinematic = true;
  enemy.add<eng::Volume>(eng::Volume::circle(0.5f, true));
  app.run_frames(2);
  EXPECT_FALSE(s->已结束());
}
