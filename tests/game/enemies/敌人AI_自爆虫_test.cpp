// The exploding insect: it crawls at its target, swells and blows up when
// close, explodes where it dies when killed first, and never leaves a
// second explosion, however its end comes.
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/消息.h"
#include "game/enemies/敌人AI_自爆虫.h"
#include "game/enemies/敌人属性.h"
#include "../core/游戏测试夹具.h"

namespace {

int g_爆炸数 = 0;
int g_掉落数 = 0;

// Counts the explosions that go off (an explosion is active once it is live).
class 爆炸计数 : public eng::Comp<爆炸计数> {
 public:
  void on_enable() override { ++g_爆炸数; }
};

class 掉落计数 : public eng::Comp<掉落计数> {
 public:
  void 掉落() { ++g_掉落数; }
  static void messages(eng::MessageTable& t) { t.on<&掉落计数::掉落>(消息::掉落); }
};

struct 自爆虫测试 : 游戏测试 {
  eng::Object* 玩家 = nullptr;

  void SetUp() override {
    g_爆炸数 = 0;
    g_掉落数 = 0;
    e.create("游戏系统").add<生物列表>();
    玩家 = &创建玩家({0, 30, 0});
  }

  敌人AI_自爆虫& 虫(eng::Vec3 位置 = {}) {
    eng::Object& o = 创建("自爆虫", "敌人", 位置);
    o.add<eng::Body>();
    o.add<eng::Volume>(eng::Volume::circle(0.4f));
    o.add<敌人属性>()->生命 = 30;
    o.add<掉落计数>();
    eng::Object& 爆 = e.create("自爆", &o);
    爆.set_active(false);
    爆.add<爆炸计数>();
    auto* ai = o.add<敌人AI_自爆虫>();
    ai->自爆物体 = 爆.ref();
    ai->移动速度 = 3;
    ai->攻击距离 = 2;
    return *ai;
  }

  static void 击杀(eng::Object& o) {
    auto hit = std::make_shared<伤害参数类>(999999, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player);
    eng::send(&o, 消息::生命变化, hit);
  }

  /// The explosion objects left in the world (live ones and carried originals alike).
  std::vector<eng::Object*> 爆炸物体() const {
    std::vector<eng::Object*> out;
    for (const auto& r : e.roots())
      if (eng::Object* o = r.get(); o && o->name == "自爆" && !o->destroyed_pending()) out.push_back(o);
    return out;
  }
};

TEST_F(自爆虫测试, ItCrawlsTowardItsTarget) {
  敌人AI_自爆虫& ai = 虫();
  玩家->set_position({10, 0, 0});
  app.run_seconds(1);
  const eng::Vec3 p = ai.object().position();
  EXPECT_GT(p.x, 1.0f);
  EXPECT_LT(eng::distance(p.xy(), eng::Vec2{10, 0}), 9.0f);
  EXPECT_FALSE(ai.已引爆());
}

TEST_F(自爆虫测试, ItExplodesOnceHoweverItEnds) {
  enum class 击杀时机 { 不击杀, 接近之前, 膨胀之中, 爆炸之后 };
  for (击杀时机 时机 : {击杀时机::不击杀, 击杀时机::接近之前, 击杀时机::膨胀之中, 击杀时机::爆炸之后}) {
    SCOPED_TRACE(static_cast<int>(时机));
    g_爆炸数 = 0;
    g_掉落数 = 0;
    玩家->set_position({0, 30, 0});
    敌人AI_自爆虫& ai = 虫();
    eng::Ref<eng::Object> 虫体 = ai.object().ref();
    app.run_frames(1);
    if (时机 == 击杀时机::接近之前) {
      const eng::Vec3 死处 = ai.object().position();
      击杀(ai.object());
      app.run_frames(1);
      ASSERT_EQ(爆炸物体().size(), 1u);
      EXPECT_NEAR(eng::distance(爆炸物体()[0]->position(), 死处), 0, 1e-4);
    } else {
      // The player steps up close: it stops, swells, and blows up.
      玩家->set_position(ai.object().position() + eng::Vec3{0, 1, 0});
      app.run_frames(1);
      ASSERT_TRUE(ai.已引爆());
      const eng::Vec3 停处 = ai.object().position();
      if (时机 == 击杀时机::膨胀之中) {
        app.run_frames(3);
        EXPECT_EQ(g_爆炸数, 0);
        击杀(ai.object());
      } else {
        int 帧 = 0;
        while (g_爆炸数 == 0 && 帧++ < 100) app.run_frames(1);
        EXPECT_EQ(eng::distance(ai.object().position(), 停处), 0.0f);
        EXPECT_NEAR(ai.object().local_scale().x, 2, 0.05);
        EXPECT_NEAR(ai.object().local_scale().z, 2, 0.05);
        // Still hittable for 0.1 s after it blew up.
        if (时机 == 击杀时机::爆炸之后) 击杀(ai.object());
      }
    }
    app.run_seconds(0.2);
    EXPECT_FALSE(虫体);
    EXPECT_EQ(g_爆炸数, 1);
    // Only a real death drops: blowing up is a removal.
    EXPECT_EQ(g_掉落数, 时机 == 击杀时机::不击杀 ? 0 : 1);
    // One live explosion is left, and no carried original.
    const std::vector<eng::Object*> 爆 = 爆炸物体();
    ASSERT_EQ(爆.size(), 1u);
    EXPECT_TRUE(爆[0]->active_self());
    eng::destroy(爆[0]);
    app.run_frames(1);
  }
}

}  // namespace
