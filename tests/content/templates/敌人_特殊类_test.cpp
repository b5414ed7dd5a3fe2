// The odd-kind enemy templates: each one instantiates under the enemy group,
// enters play as a turret target, and does its job with the content values
// (the insect's blast hurts the player, the ice ball bursts into small
// balls, the devourer is a head leading its body and leaves its mark where
// its last segment dies).
#include <memory>
#include <string>
#include <vector>

#include "content/templates/敌人_特殊类.h"
#include "engine/core/physics.h"
#include "game/combat/子弹属性.h"
#include "game/combat/近战伤害.h"
#include "game/core/消息.h"
#include "game/core/物理层.h"
#include "game/core/生物列表.h"
#include "game/enemies/敌人AI_冰球.h"
#include "game/enemies/敌人AI_吞噬者.h"
#include "game/enemies/敌人AI_自爆虫.h"
#include "game/enemies/敌人属性.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

// Drives special enemy templates through a live game: each test places copies under the enemy
// group, advances time and reads the effect on the player, the turrets or the scene. Setup
// registers the templates first, because the spawn helper loads them by path. It also creates the
// creature list that enemies sign into and a player with a body and a volume for blasts to hit.
// Expectations are read only after frames have run, since entering play, bursting and dying take
// time.
struct 特殊敌人模板测试 : 游戏测试 {
  生物列表* 列表 = nullptr;
  eng::Object* 组 = nullptr;
  eng::Object* 玩家 = nullptr;

  void SetUp() override {
    content::注册敌人模板_特殊类();
    列表 = e.create("游戏系统").add<生物列表>();
    组 = &e.create("敌人组");
    玩家 = &创建玩家({0, 15, 0});
    玩家->add<eng::Body>();
    玩家->add<eng::Volume>(eng::Volume::circle(0.6f));
  }

  // Returns null when the path has no template. The copy becomes a child of the enemy group, where
  // the ice ball test later looks for the small balls.
  eng::Object* 生成(std::string_view 路径, eng::Vec3 位置 = {}) {
    eng::Object* t = eng::load(路径);
    return t ? eng::instantiate(*t, 位置, 0, 组) : nullptr;
  }

  // Kills through the life message with 999999 player-side damage, so the death follows the
  // message route and not a direct destroy.
  static void 击杀(eng::Object& o) {
    auto hit = std::make_shared<伤害参数类>(999999, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player);
    eng::send(&o, 消息::生命变化, hit);
  }

  bool 已登记(eng::Object* o) const {
    for (const auto& r : 列表->敌人列表)
      if (r.get() == o) return true;
    return false;
  }
};

TEST_F(特殊敌人模板测试, EachTemplateEntersPlayAsATurretTarget) {
  const std::string_view 路径[] = {content::k敌人_自爆虫, content::k敌人_冰球, content::k敌人_冰球_小,
                                   content::k敌人_吞噬者};
  // A player-side bullet, to ask whether turrets hit them.
  eng::Object& 弹 = e.create("弹");
  auto* 子弹 = 弹.add<子弹属性>();
  // The bullet needs damage with the player's camp before it is asked about targets.
  子弹->设置子弹伤害(std::make_shared<伤害参数类>(10, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player));
  // The step is added before each spawn, so the four stand at x = -15, 0, 15 and 30 with y = -10,
  // at least 25 units from the player at y = 15.
  float x = -30;
  for (std::string_view p : 路径) {
    SCOPED_TRACE(std::string(p));
    x += 15;
    eng::Object* o = 生成(p, {x, -10, 0});
    ASSERT_NE(o, nullptr);
    app.run_seconds(1.2);
    ASSERT_FALSE(o->destroyed_pending());
    // The devourer's parent holds the segments; everything else is the enemy itself.
    std::vector<敌人属性*> 属性;
    o->get_all_in_children(属性);
    // Without this check an enemy lacking attributes would skip the loop below and pass.
    ASSERT_FALSE(属性.empty());
    for (敌人属性* a : 属性) {
      eng::Object& en = a->object();
      SCOPED_TRACE(en.name);
      EXPECT_TRUE(a->已进入游戏());
      EXPECT_TRUE(en.has_tag("敌人"));
      EXPECT_EQ(en.layer(), 物理层::生物);
      EXPECT_TRUE(已登记(&en));
      EXPECT_EQ(子弹->判断攻击(&en), &en);
      EXPECT_NE(en.get<eng::Volume>(), nullptr);
      EXPECT_NE(en.get<敌人AI_基础>(), nullptr);
    }
  }
}

TEST_F(特殊敌人模板测试, TheInsectsBlastHurtsThePlayer) {
  eng::Object* t = eng::load(content::k敌人_自爆虫);
  ASSERT_NE(t, nullptr);
  const eng::Object* 爆 = t->find_child("自爆");
  ASSERT_NE(爆, nullptr);
  // The blast child starts switched off, so the insect does no blast damage merely by existing.
  EXPECT_FALSE(爆->active_self());
  EXPECT_NE(爆->get<近战伤害>(), nullptr);

  // The insect spawns at the origin, so the player now stands 4 units away instead of 15.
  玩家->set_position({0, 4, 0});
  eng::Object* o = 生成(content::k敌人_自爆虫);
  auto* ai = o->get<敌人AI_自爆虫>();
  // Life and shield are added together, so the loss shows whichever of the two absorbs the blast.
  const int 生命 = 玩家状态::生命 + 玩家状态::护盾;
  int 帧 = 0;
  while (!ai->已爆炸() && 帧++ < 400) app.run_frames(1);
  ASSERT_TRUE(ai->已爆炸());
  app.run_frames(5);
  EXPECT_LT(玩家状态::生命 + 玩家状态::护盾, 生命);
}

TEST_F(特殊敌人模板测试, TheIceBallBurstsIntoSmallBallsOfItsName) {
  eng::Object* o = 生成(content::k敌人_冰球);
  // The new name differs from the template's, so finding it on the small balls proves it was
  // handed down by this ball.
  o->name = "冰球群";
  auto* ai = o->get<敌人AI_冰球>();
  ASSERT_TRUE(ai->召唤物);
  app.run_frames(1);
  // Routines already running are stopped first, so that only the burst started by hand below acts
  // on the ball.
  ai->stop_all_routines();
  ai->体型 = 0.5f;
  ai->攻击过程 = true;
  ai->start(ai->自爆增生());
  app.run_seconds(5.2);
  std::vector<eng::Object*> 小球;
  for (const auto& r : 组->children())
    if (eng::Object* c = r.get(); c && c->get<敌人AI_冰球>()) 小球.push_back(c);
  ASSERT_EQ(小球.size(), 4u);  // trunc(0.5 × 4) + 2
  for (eng::Object* c : 小球) {
    EXPECT_EQ(c->name, "冰球群");
    // Small balls carry no summon of their own, which ends the chain after one burst.
    EXPECT_FALSE(c->get<敌人AI_冰球>()->召唤物);
  }
}

TEST_F(特殊敌人模板测试, TheDevourerIsAHeadLeadingItsBodyAndEndsWhereItsLastSegmentDies) {
  eng::Object* o = 生成(content::k敌人_吞噬者);
  app.run_frames(1);
  std::vector<敌人AI_吞噬者*> 节;
  o->get_all_in_children(节);
  ASSERT_EQ(节.size(), 8u);
  EXPECT_EQ(节[0]->部位, 部位类型::头部);
  EXPECT_EQ(节[0]->object().get<敌人属性>()->图标类型, 图标显示类型::Boss图标);
  // Starts at 1 because the head has no segment before it; each later segment must point at its
  // direct predecessor.
  for (size_t i = 1; i < 节.size(); ++i) {
    EXPECT_EQ(节[i]->部位, 部位类型::身体);
    EXPECT_EQ(节[i]->上级.get(), &节[i - 1]->object());
  }
  app.run_seconds(2);
  // The body keeps in line behind the head.
  for (size_t i = 1; i < 节.size(); ++i)
    EXPECT_LT(eng::distance(节[i]->object().position2(), 节[i - 1]->object().position2()), 1.2f);

  // The place is copied before any kill, because the segment may be gone when it is compared.
  const eng::Vec3 死处 = 节.back()->object().position();
  // Stops one short of the end: with 8 segments, indices 0 to 6 die here and the tail dies a frame
  // later, so it is certainly the last.
  for (size_t i = 0; i + 1 < 节.size(); ++i) 击杀(节[i]->object());
  app.run_frames(1);
  击杀(节.back()->object());
  bool 有消散 = false;
  for (const auto& r : e.roots())
    if (eng::Object* c = r.get(); c && c->name == "吞噬者_消散")
      有消散 = eng::distance(c->position2(), 死处.xy()) < 1.5f;
  EXPECT_TRUE(有消散);
}

}  // namespace
