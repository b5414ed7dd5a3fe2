// The drone templates: each carries its drone kind, is drawn from several
// shapes in the player's colours, plays a sound at each shot, carries no
// attributes, and whatever volume it has sits on the drone layer that shots
// pass through; the rammers hurt enemies through a damage volume; the reaper
// has its three guns; the gear controller grows gears around its ring.
#include "content/templates/无人机.h"

#include <string>
#include <vector>

#include "content/templates/阵营配色.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/allies/冰蛋无人机.h"
#include "game/allies/医疗无人机.h"
#include "game/allies/攻击无人机.h"
#include "game/allies/攻击无人机控制器.h"
#include "game/allies/无人机.h"
#include "game/allies/死神无人机.h"
#include "game/combat/发射器音效.h"
#include "game/combat/近战伤害_非子弹.h"
#include "game/core/物理层.h"
#include "game/core/生物属性.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

// Checks drone templates mostly as loaded, without spawning them: colours, volumes, weapons and
// sounds are read straight from the template object. Two recursive helpers walk the object tree,
// one gathering the renderers that would be seen and the other searching for creature attributes.
// Two tests go further and place copies in the running game, one to see a ram land and one to
// measure the gear ring. The fixture defines the templates before each test, so loading by name
// works.
void 收集(const eng::Object& o, std::vector<const eng::SpriteRenderer*>& out) {
  std::vector<eng::SpriteRenderer*> 图;
  o.get_all(图);
  out.insert(out.end(), 图.begin(), 图.end());
  for (const auto& r : o.children())
    if (const eng::Object* c = r.get(); c && c->active_self()) 收集(*c, out);
}

// Searches depth first and stops at the first hit. Unlike the renderer search it also enters
// inactive children, so attributes on a hidden part count too.
bool 带生物属性(const eng::Object& o) {
  if (o.get<生物属性>()) return true;
  for (const auto& r : o.children())
    if (r && 带生物属性(*r)) return true;
  return false;
}

// Names are appended to the common drone path, so tests use the short name alone. The result is
// the shared template, which tests must copy before changing or running it.
struct 无人机模板测试 : 游戏测试 {
  void SetUp() override { content::定义_无人机(); }
  static eng::Object* 模板(const char* 名) { return eng::load(std::string(content::k无人机路径) + 名); }
};

const char* const k全部[] = {"战斗无人机MK1", "战斗无人机MK2", "医疗无人机", "死神无人机",
                             "冰蛋无人机",    "攻击无人机",    "攻击无人机控制器"};

TEST_F(无人机模板测试, EachIsDrawnInThePlayersColoursAndCarriesNoAttributes) {
  for (const char* 名 : k全部) {
    SCOPED_TRACE(名);
    const eng::Object* t = 模板(名);
    ASSERT_NE(t, nullptr);
    std::vector<const eng::SpriteRenderer*> 全部;
    收集(*t, 全部);
    EXPECT_GE(全部.size(), 2u) << "a silhouette, not one dot";
    int 我方 = 0;
    for (const auto* s : 全部) {
      // Neutral colours are allowed; only the enemy palette is ruled out, and at least one part
      // must use the player's.
      EXPECT_NE(content::色系之(s->color), content::色系::敌方);
      if (content::色系之(s->color) == content::色系::我方) ++我方;
    }
    EXPECT_GE(我方, 1);
    EXPECT_FALSE(带生物属性(*t));
    std::vector<eng::Volume*> vols;
    t->get_all(vols);
    // A template without a volume passes this loop untouched; the rule binds only those that have
    // one on their root object.
    for (const eng::Volume* v : vols) {
      EXPECT_TRUE(v->trigger);
      EXPECT_EQ(t->layer(), 物理层::无人机);
    }
  }
}

TEST_F(无人机模板测试, EachCarriesItsKindWithItsWeaponsAndSounds) {
  const eng::Object* mk1 = 模板("战斗无人机MK1");
  const eng::Object* mk2 = 模板("战斗无人机MK2");
  for (const eng::Object* t : {mk1, mk2}) {
    const auto* d = t->get<无人机>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->子弹);
    EXPECT_NE(t->get<发射器音效>(), nullptr);
  }
  // Compares the two marks with each other, so damage can be rebalanced as long as MK2 stays
  // stronger.
  EXPECT_GT(mk2->get<无人机>()->伤害, mk1->get<无人机>()->伤害);

  const auto* 医疗 = 模板("医疗无人机")->get<医疗无人机>();
  ASSERT_NE(医疗, nullptr);
  EXPECT_TRUE(医疗->线条);
  ASSERT_NE(模板("医疗无人机")->get<eng::Volume>(), nullptr) << "allies shove it through its trigger";

  const auto* 死神 = 模板("死神无人机")->get<死神无人机>();
  ASSERT_NE(死神, nullptr);
  // Each of the three references must be set before it is followed, hence the assert ahead of the
  // other checks.
  for (const eng::Ref<攻击方式_连射>& p : {死神->连射炮台1, 死神->连射炮台2, 死神->导弹}) {
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->子弹);
    EXPECT_FALSE(p->持续) << "fired by the reaper, not on its own";
    EXPECT_NE(p->object().get<发射器音效>(), nullptr);
  }

  for (const char* 名 : {"冰蛋无人机", "攻击无人机"}) {
    SCOPED_TRACE(名);
    const eng::Object* t = 模板(名);
    const auto* m = t->get<近战伤害_非子弹>();
    ASSERT_NE(m, nullptr) << "it rams";
    EXPECT_EQ(m->阵营, 阵营::Player);
    EXPECT_GT(m->伤害, 0);
    ASSERT_NE(t->find_child("显示"), nullptr);
  }
  EXPECT_NE(模板("冰蛋无人机")->get<冰蛋无人机>(), nullptr);
  EXPECT_NE(模板("攻击无人机")->get<攻击无人机>(), nullptr);
}

TEST_F(无人机模板测试, AnIceEggRamsTheEnemyItHomesIn) {
  eng::Object& p = 创建("Player", "Player", {0, 0, 0});
  玩家状态::Player = p.ref();
  eng::Object& en = 创建("敌人", "敌人", {0, 5, 0});
  // Kinematic keeps the target where it is, so contact cannot push it away from the drone.
  en.add<eng::Body>()->kinematic = true;
  en.add<eng::Volume>(eng::Volume::circle(0.5f));
  // Stands where creature attributes would be: it only counts life messages, so the test needs no
  // life total or death handling.
  struct 受击 : eng::Comp<受击> {
    int 次数 = 0;
    static void messages(eng::MessageTable& t) { t.on<&受击::生命变化>(消息::生命变化); }
    void 生命变化(std::shared_ptr<伤害参数类>) { ++次数; }
  };
  auto* 计 = en.add<受击>();
  // Starts 3 units below the target's centre. With a target radius of 0.5 there is a gap to cross,
  // so a hit requires the drone to move.
  eng::Object* d = eng::instantiate(*模板("冰蛋无人机"), {0, 2, 0}, 0);
  // The camp is sent by hand because no launcher summoned this drone.
  eng::send(d, 消息::初始化_阵营, 阵营::Player);
  app.run_frames(150);
  EXPECT_GE(计->次数, 1);
}

TEST_F(无人机模板测试, TheGearControllerGrowsGearsAroundItsRing) {
  const eng::Object* t = 模板("攻击无人机控制器");
  const auto* c = t->get<攻击无人机控制器>();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->齿轮组);
  // The template's reference leads to its own child; the copy below must in turn refer to the
  // copy's child. Otherwise gears would be attached to the template's ring.
  EXPECT_EQ(c->齿轮组.get(), t->find_child("齿轮组"));
  ASSERT_TRUE(c->齿轮样式);
  EXPECT_NE(c->齿轮样式->get<攻击无人机>(), nullptr);
  EXPECT_EQ(c->标签, std::vector<寻敌标签>{寻敌标签::敌人});

  // Placed away from the origin, so gears circling the world's centre instead of the controller
  // would fail the distance check.
  eng::Object* o = eng::instantiate(*t, {4, 0, 0}, 0);
  auto* k = o->get<攻击无人机控制器>();
  EXPECT_EQ(k->齿轮组.get(), o->find_child("齿轮组"));
  app.run_frames(1);
  for (int i = 0; i < 3; ++i) ASSERT_NE(k->生成(), nullptr);
  // Leaves time for the gears to reach the ring before their distance is measured.
  app.run_frames(200);
  for (const auto& g : k->齿轮列表) {
    ASSERT_TRUE(g);
    // Distance is taken from the controller's position (4, 0); each gear must lie between 3.29 and
    // 3.31 units from it.
    EXPECT_NEAR(eng::distance(g->object().position2(), eng::Vec2{4, 0}), 3.3f, 1e-2f);
  }
}

}  // namespace
