// The remaining turret templates: each level carries its turret kind and
// reports its energy cost; a drone row's launcher summons stand-in drones
// that keep near the player and shoot a regular bullet at the nearest enemy
// once a second.
#include <memory>
#include <string>
#include <vector>

#include "content/templates/炮台.h"
#include "content/templates/炮台_补充.h"
#include "engine/core/physics.h"
#include "game/combat/子弹属性.h"
#include "game/combat/炮台_修复光线.h"
#include "game/combat/炮台_召唤无人机.h"
#include "game/combat/炮台_激光.h"
#include "game/combat/炮台_维修站.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/core/生物列表.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

class 受击计数 : public eng::Comp<受击计数> {
 public:
  int 次数 = 0;
  static void messages(eng::MessageTable& t) { t.on<&受击计数::生命变化>(消息::生命变化); }
  void 生命变化(std::shared_ptr<伤害参数类>) { ++次数; }
};

struct 补充炮台模板测试 : 游戏测试 {
  void SetUp() override { content::定义_炮台_补充(); }
};

TEST_F(补充炮台模板测试, EachLevelCarriesItsKindAndEnergyCost) {
  enum class 种 { 激光, 修复光线, 维修站, 无人机 };
  struct Case {
    const char* 名;
    种 kind;
    int 召唤数;  // drone rows
  };
  const Case cases[] = {
      {"激光Lv1", 种::激光, 0},        {"激光Lv4", 种::激光, 0},       {"修复光线Lv1", 种::修复光线, 0},
      {"维修站Lv1", 种::维修站, 0},    {"维修站Lv2", 种::维修站, 0},   {"战斗无人机MK1", 种::无人机, 1},
      {"战斗无人机MK2", 种::无人机, 2}, {"维修无人机", 种::无人机, 1},  {"死神无人机", 种::无人机, 1},
      {"冰蛋无人机", 种::无人机, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.名);
    const std::string path = std::string(content::k炮台路径) + c.名;
    eng::Object* t = eng::load(path);
    ASSERT_NE(t, nullptr);
    const 炮台基础* base = t->get<炮台基础>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(字典::模板能量消耗(path), base->能量消耗);
    switch (c.kind) {
      case 种::激光: EXPECT_TRUE(t->get<炮台_激光>()->MylineRenderer); break;
      case 种::修复光线: EXPECT_TRUE(t->get<炮台_修复光线>()->线条); break;
      case 种::维修站: {
        const eng::Volume* v = t->get<炮台_维修站>()->coll.get();
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->trigger);
        break;
      }
      case 种::无人机: {
        const auto& 召唤物 = t->get<炮台_召唤无人机>()->召唤物;
        ASSERT_EQ(召唤物.size(), static_cast<size_t>(c.召唤数));
        for (const auto& d : 召唤物) {
          ASSERT_TRUE(d);
          EXPECT_NE(d->get<content::替身无人机>(), nullptr);
        }
        break;
      }
    }
  }
}

TEST_F(补充炮台模板测试, SummonedStandInDronesFollowThePlayerAndShootTheNearestEnemy) {
  eng::Object& 系统 = e.create("系统");
  auto* 列表组 = 系统.add<生物列表>();
  eng::Object& p = 创建("Player", "Player", {0, 0, 0});
  玩家状态::Player = p.ref();
  eng::Object& en = 创建("敌人", "敌人", {0, 5, 0});
  en.add<eng::Body>()->kinematic = true;
  en.add<eng::Volume>(eng::Volume::circle(0.6f));
  auto* 计数 = en.add<受击计数>();
  列表组->添加生物(&en);

  eng::Object* 模板 = eng::load(std::string(content::k炮台路径) + "战斗无人机MK2");
  ASSERT_NE(模板, nullptr);
  eng::Object* 炮台 = eng::instantiate(*模板, {0, 0, 0}, 0);
  eng::send(炮台, 消息::初始化);
  auto* k = 炮台->get<炮台_召唤无人机>();
  app.run_frames(80);  // 0.1 s, then one drone a second: both out by 1.6 s
  ASSERT_TRUE(k->攻击);
  std::vector<eng::Object*> 无人机;
  for (const auto& d : k->攻击->召唤物)
    if (d) 无人机.push_back(d.get());
  ASSERT_EQ(无人机.size(), 2u);

  // The player moves away: the drones catch up to within their follow distance.
  p.set_position({8, -6, 0});
  app.run_frames(200);
  for (eng::Object* d : 无人机) {
    const float 距 = (d->position2() - p.position2()).length();
    EXPECT_LE(距, d->get<content::替身无人机>()->跟随距离 + 0.01f);
  }
  // Near an enemy, each drone shoots it once a second with its own record.
  en.set_position({8, -2, 0});
  app.run_frames(2);
  const int 前 = 计数->次数;
  app.run_frames(150);  // 3 s
  EXPECT_GE(计数->次数 - 前, 5);
  EXPECT_LE(计数->次数 - 前, 7);

  eng::Object* b = 无人机[0]->get<content::替身无人机>()->射击();
  ASSERT_NE(b, nullptr);
  const auto* 属性 = b->get<子弹属性>();
  ASSERT_NE(属性, nullptr);
  ASSERT_TRUE(属性->伤害参数);
  EXPECT_EQ(属性->伤害参数->伤害, 18);
  EXPECT_EQ(属性->伤害参数->目标.get(), &en);

  // The drones go with their launcher.
  std::vector<eng::Ref<eng::Object>> 引用;
  for (eng::Object* d : 无人机) 引用.push_back(d->ref());
  eng::destroy(炮台);
  app.run_frames(1);
  for (const auto& d : 引用) EXPECT_FALSE(d);
}

}  // namespace
