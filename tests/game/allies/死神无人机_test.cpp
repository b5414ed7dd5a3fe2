// The reaper drone: within 攻击半径 of its target it fires its missile and
// both guns together and waits the attack interval after the second gun's
// salvo; a fresh reaper without a target fires nothing; without a target it
// circles a near player; an attack speed that is not positive waits the
// plain interval.
#include "game/allies/死神无人机.h"

#include <limits>

#include "无人机测试夹具.h"
#include "game/combat/子弹属性.h"
#include "game/enemies/敌人属性.h"

namespace 无人机测试 {
namespace {

struct 死神无人机测试 : 无人机夹具 {
  /// A reaper with its three guns as children, each firing the counted bullet.
  死神无人机& 死神(eng::Vec3 pos, 阵营 c = 阵营::Player, float 攻击速度 = 1) {
    return 放无人机<死神无人机>(pos, c, [this, 攻击速度](死神无人机& d) {
      for (const char* n : {"连射炮台1", "连射炮台2", "导弹"}) {
        eng::Object& g = e.create(n, &d.object());
        auto* p = g.add<攻击方式_连射>();
        p->子弹 = 子弹模板();
        p->伤害 = 7;
        p->弹幕数 = 2;
        p->射击间隔 = 0.1f;
        eng::Ref<攻击方式_连射> r(p);
        if (std::string(n) == "连射炮台1") d.连射炮台1 = r;
        if (std::string(n) == "连射炮台2") d.连射炮台2 = r;
        if (std::string(n) == "导弹") d.导弹 = r;
      }
      d.攻击半径 = 3;
      if (攻击速度 != 1) {
        auto* a = d.object().add<敌人属性>();
        a->基础攻击速度 = 攻击速度;
        a->攻击速度 = 攻击速度;
      }
    });
  }
};

TEST_F(死神无人机测试, WithinReachItFiresAllThreeGunsTogetherOncePerInterval) {
  放玩家();
  eng::Object& en = 放物体("敌人", {3, 3, 0});
  死神无人机& d = 死神({3, 1, 0});
  ASSERT_EQ(d.目标.get(), &en);
  // All three salvos of two start together: six shots by 0.2 s.
  app.run_frames(11);
  EXPECT_EQ(计数子弹::发射数, 6);
  EXPECT_FALSE(d.正在攻击);
  // Then the attack interval (1 s) after the second gun's salvo: the next six at about 1.2–1.4 s.
  app.run_frames(45);
  EXPECT_EQ(计数子弹::发射数, 6);
  app.run_frames(30);
  EXPECT_EQ(计数子弹::发射数, 12);
}

TEST_F(死神无人机测试, EachGunFiresInTheDronesCampFromItsOwnObject) {
  放玩家();
  放物体("敌人", {3, 3, 0});
  死神无人机& d = 死神({3, 1, 0}, 阵营::Player);
  for (攻击方式_连射* p : {d.连射炮台1.get(), d.连射炮台2.get(), d.导弹.get()}) {
    ASSERT_TRUE(p->伤害参数);
    EXPECT_EQ(p->伤害参数->阵营, 阵营::Player);
    EXPECT_EQ(p->伤害参数->发射器.get(), &p->object());
    EXPECT_EQ(p->伤害参数->伤害, 7);
  }
}

TEST_F(死神无人机测试, WithoutATargetItFiresNothingAndCirclesANearPlayer) {
  放玩家();
  死神无人机& d = 死神({0, 2.5f, 0});
  app.run_frames(50);
  EXPECT_EQ(计数子弹::发射数, 0) << "a fresh reaper has no target to be near";
  // Circling at 3 × 10 degrees a second about the player, facing it.
  EXPECT_NEAR(d.object().position2().length(), 2.5f, 1e-3f);
  const eng::Vec2 期望 = eng::rotate(eng::Vec2{0, 2.5f}, 30.0f);
  EXPECT_NEAR(eng::distance(d.object().position2(), 期望), 0, 2e-2f);
  const eng::Vec2 向 = (-d.object().position2()).normalized();
  EXPECT_NEAR(eng::distance(d.object().up(), 向), 0, 1e-3f);
}

TEST_F(死神无人机测试, AnAttackSpeedThatIsNotPositiveSkipsTheAttackAndWaitsThePlainInterval) {
  for (float v : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(v);
    清空静态();
    放玩家();
    放物体("敌人", {3, 3, 0});
    死神无人机& d = 死神({3, 1, 0}, 阵营::Player, v);
    app.run_frames(200);
    EXPECT_EQ(计数子弹::发射数, 0);
    EXPECT_FALSE(d.正在攻击);
    eng::destroy(&d.object());
    eng::destroy(玩家);
    app.run_frames(1);
    计数子弹::发射数 = 0;
  }
}

}  // namespace
}  // namespace 无人机测试
