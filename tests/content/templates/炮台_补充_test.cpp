// The remaining turret templates: each level carries its turret kind and
// reports its energy cost; every drone row's launcher summons its real
// drones, told their camp, carrying no attributes, gone with the launcher.
#include <memory>
#include <string>
#include <vector>

#include "content/templates/炮台.h"
#include "content/templates/炮台_补充.h"
#include "game/allies/冰蛋无人机.h"
#include "game/allies/医疗无人机.h"
#include "game/allies/无人机.h"
#include "game/allies/死神无人机.h"
#include "engine/core/physics.h"
#include "game/combat/子弹属性.h"
#include "game/combat/炮台_修复光线.h"
#include "game/combat/炮台_召唤无人机.h"
#include "game/combat/炮台_激光.h"
#include "game/combat/炮台_维修站.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/core/生物属性.h"
#include "game/core/生物列表.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

// Checks the turret templates in two stages: first as loaded templates, by the component each name
// should carry, then as running launchers built from the drone rows of the catalogue. In the
// second stage the address stored in a row is loaded, instantiated and sent the init message, and
// frames run until its drones exist. The order matters there: the player is registered before the
// launcher starts, and the launcher is destroyed before the player.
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
    // Read only in the drone case; the other rows carry 0 as filler.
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
    // Compares the lookup with the component's own field rather than a fixed number, so
    // rebalancing a cost does not break this test.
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
          // Any of the four drone types passes here; which type belongs to which row is settled by
          // the next test.
          EXPECT_TRUE(d->get<无人机>() || d->get<医疗无人机>() || d->get<死神无人机>() || d->get<冰蛋无人机>());
        }
        break;
      }
    }
  }
}

TEST_F(补充炮台模板测试, EveryDroneRowOfTheCatalogueSummonsItsRealDrone) {
  enum class 种 { 战斗, 医疗, 死神, 冰蛋 };
  struct Case {
    const char* 名;
    种 kind;
    size_t 数量;
  };
  const Case cases[] = {
      {"战斗无人机MK1", 种::战斗, 1}, {"战斗无人机MK2", 种::战斗, 2}, {"维修无人机", 种::医疗, 1},
      {"死神无人机", 种::死神, 1},    {"冰蛋无人机", 种::冰蛋, 1},
  };
  // Every drone turret row of the catalogue, through the template its row names.
  字典::加载道具();
  std::vector<std::pair<std::string, std::string>> 行;  // name, template
  for (const auto& [id, v] : 字典::道具)
    if (v.道具种类 == 道具种类::炮台 && v.Name.find("无人机") != std::string::npos) 行.emplace_back(v.Name, v.地址);
  // Together with the name search below, this makes a drone row added to the catalogue fail until
  // it has a case.
  ASSERT_EQ(行.size(), std::size(cases));

  for (const auto& [名, 地址] : 行) {
    SCOPED_TRACE(名);
    const Case* 找到 = nullptr;
    for (const Case& c : cases)
      if (名 == c.名) 找到 = &c;
    ASSERT_NE(找到, nullptr);
    const Case& c = *找到;
    EXPECT_EQ(地址, std::string(content::k炮台路径) + c.名);
    清空静态();
    eng::Object& p = 创建("Player", "Player", {0, 0, 0});
    玩家状态::Player = p.ref();
    eng::Object* 模板 = eng::load(地址);
    ASSERT_NE(模板, nullptr);
    eng::Object* 炮台 = eng::instantiate(*模板, {0, 0, 0}, 0);
    eng::send(炮台, 消息::初始化);
    // At 50 frames a second, one drone gets 1 * 50 + 10 = 60 frames (1.2 s) and two get 110 (2.2
    // s).
    app.run_frames(static_cast<int>(c.数量) * 50 + 10);  // 0.1 s, then one drone a second
    auto* k = 炮台->get<炮台_召唤无人机>();
    ASSERT_TRUE(k->攻击);
    // Holds refs, not raw pointers, because a ref turns false once its object is destroyed, and
    // the check after the launcher's end relies on that. Empty entries are skipped, so the size
    // below counts live drones.
    std::vector<eng::Ref<eng::Object>> 无人机;
    for (const auto& d : k->攻击->召唤物)
      if (d) 无人机.push_back(d);
    ASSERT_EQ(无人机.size(), c.数量);
    for (const auto& d : 无人机) {
      switch (c.kind) {
        case 种::战斗: {
          // The leading :: is required: the local vector of the same name hides the drone type in
          // this scope.
          const auto* x = d->get<::无人机>();
          ASSERT_NE(x, nullptr);
          EXPECT_EQ(x->player.get(), &p) << "told its camp on arrival";
          EXPECT_TRUE(x->攻击);
          break;
        }
        case 种::医疗: EXPECT_NE(d->get<医疗无人机>(), nullptr); break;
        case 种::死神: EXPECT_NE(d->get<死神无人机>(), nullptr); break;
        case 种::冰蛋: EXPECT_NE(d->get<冰蛋无人机>(), nullptr); break;
      }
      EXPECT_EQ(d->get<生物属性>(), nullptr) << "the player's drones are never hit";
    }
    // The drones go with their launcher.
    eng::destroy(炮台);
    // The refs are tested only after this frame, which gives the destruction of the launcher and
    // its drones time to take effect.
    app.run_frames(1);
    for (const auto& d : 无人机) EXPECT_FALSE(d);
    eng::destroy(&p);
    app.run_frames(1);
  }
}

}  // namespace
