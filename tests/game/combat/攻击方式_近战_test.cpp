// The melee pattern: which camp strikes which tag, the push away from the
// launcher, and targets that cannot be struck.
#include "game/combat/攻击方式_近战.h"

#include "engine/core/physics.h"
#include "game/enemies/敌人属性.h"
#include "攻击方式测试夹具.h"

namespace 攻击测试 {
namespace {

/// Enemy attributes that keep the hits they take.
class 受击敌人 : public eng::Comp<受击敌人, 敌人属性> {
 public:
  std::vector<std::shared_ptr<伤害参数类>> 收到;
  void 生命变化(std::shared_ptr<伤害参数类> r) override { 收到.push_back(std::move(r)); }
};

struct 近战测试 : 攻击方式测试 {
  eng::Object& 目标(const char* tag, eng::Vec3 pos, bool 刚体 = true, bool 属性 = true) {
    eng::Object& o = e.create("目标");
    o.set_tag(tag);
    o.set_position(pos);
    if (刚体) o.add<eng::Body>();
    if (属性) o.add<受击敌人>();
    return o;
  }
};

TEST_F(近战测试, StrikesOnlyTheOtherSidesTargets) {
  struct Case {
    阵营 c;
    const char* tag;
    bool 刚体, 属性, 命中;
  };
  const Case cases[] = {
      {阵营::Player, "敌人", true, true, true},
      {阵营::Player, "友方", true, true, false},
      {阵营::Player, "Player", true, true, false},
      {阵营::Player, "建筑", true, true, false},
      {阵营::敌人, "敌人", true, true, false},
      {阵营::友方, "敌人", true, true, false},
      {阵营::Player, "敌人", false, true, false},  // no rigid body
      {阵营::Player, "敌人", true, false, false},  // no enemy attributes
  };
  收听器& L = 发射器();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    eng::Object& t = 目标(c.tag, {3, 0, 0}, c.刚体, c.属性);
    攻击方式_近战 p(记录(&L.object(), 10, c.c), 4);
    EXPECT_EQ(p.攻击(&t), c.命中);
    if (auto* a = t.get<受击敌人>()) {
      ASSERT_EQ(a->收到.size(), c.命中 ? 1u : 0u);
      if (c.命中) {
        EXPECT_EQ(a->收到[0]->伤害, 10);
        EXPECT_NE(a->收到[0], p.伤害参数);  // the receiver works on its own copy
      }
    }
    if (auto* body = t.get<eng::Body>()) { EXPECT_EQ(body->velocity, c.命中 ? eng::Vec2(4, 0) : eng::Vec2()); }
  }
}

TEST_F(近战测试, AnEnemyStrikeReachesThePlayer) {
  收听器& L = 发射器({0, 5, 0});
  eng::Object& player = 目标("Player", {0, 2, 0}, true, false);
  const int before = 玩家状态::生命;
  攻击方式_近战 p(记录(&L.object(), 10, 阵营::敌人), 2);
  EXPECT_TRUE(p.攻击(&player));
  EXPECT_LT(玩家状态::生命, before);
  EXPECT_EQ(player.get<eng::Body>()->velocity, eng::Vec2(0, -2));
}

TEST_F(近战测试, WithoutALauncherItStrikesWithoutPushing) {
  收听器& L = 发射器();
  eng::Object& t = 目标("敌人", {3, 0, 0});
  攻击方式_近战 p(记录(&L.object()), 4);
  eng::destroy(&L.object());
  app.run_frames(1);
  EXPECT_TRUE(p.攻击(&t));
  EXPECT_EQ(t.get<受击敌人>()->收到.size(), 1u);
  EXPECT_EQ(t.get<eng::Body>()->velocity, eng::Vec2());
  攻击方式_近战 empty;
  EXPECT_FALSE(empty.攻击(&t));  // no record yet
}

}  // namespace
}  // namespace 攻击测试
