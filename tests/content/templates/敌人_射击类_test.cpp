// The shooting and summoning enemy templates: each one enters play on the
// creature layer, tagged "敌人", is found by a turret's search and is hit by
// the player's bullets; the second plane's guns and the tracking ball's
// explosion hurt the player.
#include <memory>
#include <string>
#include <vector>

#include "content/templates/子弹种类.h"
#include "content/templates/敌人_射击类.h"
#include "engine/core/physics.h"
#include "game/combat/自动寻敌.h"
#include "game/core/消息.h"
#include "game/core/物理层.h"
#include "game/enemies/敌人AI_基础.h"
#include "game/enemies/敌人属性.h"
#include "game/core/物品缓存.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

struct 射击类敌人模板测试 : 游戏测试 {
  eng::Object* 组 = nullptr;
  eng::Object* 玩家 = nullptr;

  void SetUp() override {
    content::注册敌人模板_射击类();
    content::定义_子弹种类();
    eng::Object& sys = e.create("游戏系统");
    sys.add<触发事件>();
    sys.add<生物列表>();
    组 = &e.create("敌人组");
    玩家 = &创建玩家();
    玩家->add<eng::Body>();
    玩家->add<eng::Volume>(eng::Volume::circle(0.5f));
    玩家状态::困难等级 = 0;
  }

  eng::Object* 放置(const char* path, eng::Vec3 pos) {
    eng::Object* t = eng::load(path);
    return t ? e.instantiate(*t, pos, 0, 组) : nullptr;
  }
  void 运行到(double t) {
    while (e.time().now() < t - 1e-9) app.run_frames(1);
  }
  static int 玩家血量() { return 玩家状态::生命 + 玩家状态::护盾; }
  /// Root objects with this tag.
  int 数标签(const char* tag) const {
    int n = 0;
    for (const eng::Ref<eng::Object>& r : e.roots())
      if (const eng::Object* o = r.get(); o && !o->destroyed_pending() && o->tag() == tag) ++n;
    return n;
  }
};

TEST_F(射击类敌人模板测试, EachEntersPlayIsFoundByATurretSearchAndTakesThePlayersBullets) {
  const char* paths[] = {content::k敌人_飞机, content::k敌人_飞机_02, content::k敌人_坦克, content::k敌人_投射手,
                         content::k敌人_跟踪球};
  eng::Object& 炮台 = e.create("炮台");
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    eng::Object* o = 放置(path, {0, 14, 0});
    ASSERT_NE(o, nullptr);
    eng::Ref<eng::Object> ref = o->ref();
    运行到(e.time().now() + 1.2);
    ASSERT_TRUE(ref) << "still in play";
    EXPECT_EQ(o->tag(), "敌人");
    EXPECT_EQ(o->layer(), 物理层::生物);
    敌人属性* a = o->get<敌人属性>();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->已进入游戏());
    const 敌人AI_基础* ai = o->get<敌人AI_基础>();
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->属性.get(), a);
    const eng::Object* fx = o->find_child("死亡特效");
    ASSERT_NE(fx, nullptr);
    EXPECT_FALSE(fx->active_self());

    if (std::string(path) == content::k敌人_投射手) {
      EXPECT_EQ(组->child_count(), 2u) << "it summoned a ball";
    }

    // A turret beside it finds it among the registered enemies.
    炮台.set_position(o->position() + eng::Vec3{0.2f, 0, 0});
    自动寻敌 search(6, {寻敌标签::敌人, 寻敌标签::建筑}, 炮台.ref());
    EXPECT_EQ(search.寻找目标(), o);

    // One of the player's bullets fired from the turret at it.
    const int 生命 = a->生命;
    eng::Object* b = 物品缓存::取_普通缓存组(eng::load(content::k普通子弹), 炮台.position(), {0, 0, 90});
    ASSERT_NE(b, nullptr);
    eng::send(b, 消息::设置子弹伤害,
              std::make_shared<伤害参数类>(100, 伤害参数类型::物理伤害, 炮台.ref(), 玩家->ref(), nullptr, 阵营::Player));
    b->set_active(true);
    eng::Ref<敌人属性> 属性(a);
    app.run_frames(10);
    // How hard it hits follows the player's attack multiplier: it may have killed the enemy.
    EXPECT_TRUE(!属性 || 属性->生命 < 生命) << "the bullet hit it";

    for (const eng::Ref<eng::Object>& c : 组->children()) e.destroy(c.get());
    app.run_frames(1);
  }
}

TEST_F(射击类敌人模板测试, TheGunnersShootThePlayer) {
  const char* paths[] = {content::k敌人_飞机, content::k敌人_飞机_02, content::k敌人_坦克};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    ASSERT_NE(放置(path, {0, 5, 0}), nullptr);
    const int 血量 = 玩家血量();
    const double t0 = e.time().now();
    运行到(t0 + 0.4);
    if (std::string(path) == content::k敌人_飞机_02) {
      EXPECT_EQ(数标签("敌人子弹"), 4) << "both guns fire a burst of two";
    }
    运行到(t0 + 2);
    EXPECT_LT(玩家血量(), 血量);
    for (const eng::Ref<eng::Object>& c : 组->children()) e.destroy(c.get());
    运行到(e.time().now() + 2);  // the bullets in flight end
  }
}

TEST_F(射击类敌人模板测试, TheTrackingBallExplodesOnThePlayer) {
  eng::Object* o = 放置(content::k敌人_跟踪球, {0, 3, 0});
  ASSERT_NE(o, nullptr);
  eng::Ref<eng::Object> ball = o->ref();
  eng::Ref<eng::Object> fx = o->find_child("死亡特效")->ref();
  const int 血量 = 玩家血量();
  运行到(1.5);
  EXPECT_FALSE(ball) << "gone after touching the player";
  EXPECT_LT(玩家血量(), 血量);
  EXPECT_EQ(玩家状态::本局击杀, 0) << "not a kill";
  运行到(3);
  EXPECT_FALSE(fx) << "the explosion goes too";
}

}  // namespace
