// The boss templates as they come into play: each is drawn bigger than any
// ordinary enemy, shows the boss icon with its bar on the HUD, stays however
// far it strays, and fights — the carrier launches enemy gears from its own
// controller, the purple egg lays its clones, the reaper puts up its ring —
// and a boss's death counts as a boss kill.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/templates/敌人_Boss.h"
#include "content/templates/无人机.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/allies/攻击无人机.h"
#include "game/allies/攻击无人机控制器.h"
#include "game/combat/近战伤害_非子弹.h"
#include "game/core/消息.h"
#include "game/enemies/敌人AI_Boss_死神飞船.h"
#include "game/enemies/敌人AI_Boss_紫蛋.h"
#include "game/enemies/敌人AI_Boss_航母.h"
#include "game/enemies/敌人AI_基础.h"
#include "game/enemies/敌人属性.h"
#include "game/enemies/紫蛋攻击_分身冲击.h"
#include "game/ui/生物图标显示.h"
#include "game/ui/界面构建.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

// Brings boss templates into play and drives them through their fights. SetUp builds what they
// rely on before any boss appears: the creature list and events, the enemy group, the HUD canvas
// and a player at the origin, with difficulty set to 0. The tests then spawn bosses into the
// group, run time forward and read components, roots and player counters. Where one attack is
// under test, the boss's own routines are stopped first and that attack is started by hand.
struct 首领模板测试 : 游戏测试 {
  eng::Object* 玩家 = nullptr;
  void SetUp() override {
    content::注册敌人模板_Boss();
    eng::Object& sys = e.create("游戏系统");
    sys.add<生物列表>();
    sys.add<触发事件>();
    e.create("敌人组");
    界面::画布("Canvas");
    玩家 = &创建玩家({0, 0, 0});
    玩家状态::困难等级 = 0;
  }
  eng::Object& 放出(std::string_view path, eng::Vec3 pos) {
    eng::Object* o = e.instantiate(*eng::load(path), pos, 0, e.find("敌人组"));
    o->set_active(true);
    return *o;
  }
  static float 半径(const eng::Object& o) {
    const eng::Volume* v = o.get<eng::Volume>();
    // A boss without a volume reports radius 0, which fails the size check instead of
    // dereferencing null.
    return v ? v->radius : 0;
  }
  static void 击杀(eng::Object& o) {
    // The damage is far beyond any boss's health here, and the record names no source object, so
    // the Player camp is what ties the kill to the player's side.
    eng::send(&o, 消息::生命变化,
              std::make_shared<伤害参数类>(9999999, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player));
  }
};

TEST_F(首领模板测试, EveryBossIsBigShowsTheBossBarOnTheHudStaysFarOffAndCountsAsABossKill) {
  int 已杀 = 0;
  for (std::string_view path : content::k首领) {
    SCOPED_TRACE(std::string(path));
    eng::Object& o = 放出(path, {30, 0, 0});
    app.run_frames(2);
    auto* a = o.get<敌人属性>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->图标类型, 图标显示类型::Boss图标);
    EXPECT_GE(a->生命, 2000);
    EXPECT_TRUE(std::filesystem::exists(content::content_dir(nullptr) / (a->图标 + ".svg"))) << a->图标;
    EXPECT_GE(半径(o), 1.2f) << "twice an ordinary enemy or more";
    const 生物图标显示* 图标 = o.get<生物图标显示>();
    ASSERT_NE(图标, nullptr);
    ASSERT_NE(图标->图标UI.get(), nullptr) << "its icon and bar are on the HUD";
    EXPECT_EQ(图标->血量->color, 生物图标显示::kBoss颜色);
    std::vector<敌人AI_基础*> 行为;
    // Collects every behaviour derived from the base AI, because a single one with a positive
    // distance limit could remove the boss.
    o.get_all(行为);
    ASSERT_FALSE(行为.empty());
    for (const 敌人AI_基础* b : 行为) EXPECT_LE(b->过远自动销毁, 0) << "a boss is never removed for distance";
    // Two hundred units for nine seconds gives a removal for distance time to happen before the
    // boss is killed on purpose.
    o.set_position({200, 0, 0});
    app.run_seconds(9);
    ASSERT_FALSE(o.destroyed_pending());
    击杀(o);
    app.run_frames(1);
    // The counter carries on from boss to boss, so the expected value rises by one each round: 1
    // after the first, 2 after the second.
    EXPECT_EQ(玩家状态::本局击杀Boss, ++已杀);
    app.run_frames(2);
  }
}

TEST_F(首领模板测试, TheCarrierLaunchesEnemyGearsFromItsOwnController) {
  eng::Object& o = 放出(content::k首领_航母, {0, 12, 0});
  auto* ai = o.get<敌人AI_Boss_航母>();
  // The controller is read only after a frame has run, giving the carrier time to make it.
  app.run_frames(1);
  eng::Object* c = ai->无人机控制器.get();
  ASSERT_NE(c, nullptr) << "made from the enemy-side controller template";
  EXPECT_EQ(c->parent(), &o);
  // Stopping the carrier's own routines leaves one summoning under way, so the ten gears counted
  // after five seconds come from a single call.
  ai->stop_all_routines();
  ai->start(ai->召唤无人机());
  app.run_seconds(5);
  auto* 控制器 = c->get<攻击无人机控制器>();
  ASSERT_EQ(控制器->齿轮列表.size(), 10u);
  for (const auto& g : 控制器->齿轮列表) {
    ASSERT_TRUE(g);
    auto* m = g->object().get<近战伤害_非子弹>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->阵营, 阵营::敌人) << "the gears hurt the player's side";
  }
  app.run_seconds(2);
  EXPECT_EQ(控制器->当前目标.get(), 玩家) << "with nobody else about, the gears go for the player";
}

TEST_F(首领模板测试, ThePurpleEggLaysClonesAndTheReaperPutsUpItsRing) {
  eng::Object& egg = 放出(content::k首领_紫蛋, {0, 12, 0});
  auto* 蛋 = egg.get<敌人AI_Boss_紫蛋>();
  app.run_frames(1);
  蛋->stop_all_routines();
  蛋->start(蛋->攻击方式_分身冲击(1));
  app.run_frames(2);
  int 分身 = 0;
  // Clones are looked for among the scene's root objects, not under the egg. Two frames are enough
  // for the first clone and one pair, 1 + 2 = 3.
  for (const auto& r : e.roots())
    if (eng::Object* c = r.get(); c && c->get<紫蛋攻击_分身冲击>()) ++分身;
  EXPECT_EQ(分身, 3) << "the first clone and the first pair";

  eng::Object& ship = 放出(content::k首领_死神飞船, {0, -12, 0});
  app.run_frames(2);
  auto* 死神 = ship.get<敌人AI_Boss_死神飞船>();
  ASSERT_NE(死神->防护圈.get(), nullptr);
  EXPECT_EQ(死神->旋转发射槽.size(), 8u);
  ASSERT_NE(死神->小飞机发射器.get(), nullptr);
  // The bay must be seen closed first, otherwise finding it open later would prove nothing. The
  // further 10.1 seconds carry the ship just past the ten-second mark.
  EXPECT_FALSE(死神->小飞机发射器->active_self());
  app.run_seconds(10.1);
  EXPECT_TRUE(死神->小飞机发射器->active_self()) << "the small-plane bay opens after 10 s";
}

}  // namespace
