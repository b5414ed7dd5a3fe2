// The defence mode's base and range limit: the run ends when the base dies,
// and the vehicle is held within its circle only in the defence mode.
#include "game/world/基地.h"

#include <memory>

#include "../core/游戏测试夹具.h"
#include "game/core/伤害参数类.h"
#include "game/core/消息.h"
#include "game/world/建筑属性.h"
#include "game/world/防御模式特性.h"

namespace {

// Checks two rules of the defence mode in a headless game. Damage messages are sent to a base
// until its life runs out, and the player state then has to report the run as settled. A vehicle
// placed outside the range circle is pulled back to its edge, while the endless mode leaves it
// alone.
struct 基地测试 : 游戏测试 {};

TEST_F(基地测试, TheRunEndsWhenTheBaseIsDestroyed) {
  游戏设置::游戏模式 = ::游戏模式::防御模式;
  eng::Object& p = 创建玩家();
  玩家状态* state = p.get<玩家状态>();
  eng::Object& b = 创建("基地", "建筑", {0, 0, 0});
  auto* attrs = b.add<建筑属性>();
  attrs->生命 = 50;
  // A weak handle, because the base's object may be gone after the fatal hit; the check below
  // accepts either outcome.
  eng::Ref<建筑属性> 基地属性(attrs);
  b.add<基地>();
  app.run_frames(2);
  EXPECT_FALSE(state->本局已结算());

  auto hit = std::make_shared<伤害参数类>(30, 伤害参数类型::物理伤害, eng::Ref<eng::Object>{},
                                          eng::Ref<eng::Object>{}, eng::Ref<eng::Object>{}, 阵营::敌人);
  // 30 damage against 50 life must leave the base standing.
  eng::send(&b, 消息::生命变化, hit);
  app.run_frames(2);
  EXPECT_FALSE(state->本局已结算()) << "a damaged base still stands";
  hit->伤害 = 100000;
  eng::send(&b, 消息::生命变化, hit);
  app.run_frames(2);
  EXPECT_TRUE(!基地属性 || 基地属性->生命 <= 0) << "the base is down";
  EXPECT_TRUE(state->本局已结算());
}

TEST_F(基地测试, TheVehicleIsHeldOnTheCircleOnlyInTheDefenceMode) {
  struct 例 {
    ::游戏模式 模式;
    eng::Vec3 结果;
  };
  for (例 c : {例{::游戏模式::防御模式, {70, 0, 0}}, 例{::游戏模式::无尽模式, {100, 0, 0}}}) {
    游戏设置::游戏模式 = c.模式;
    eng::Object& p = 创建玩家({100, 0, 0});
    eng::Object& 规则 = e.create("规则");
    规则.add<防御模式特性>();
    app.run_frames(3);
    EXPECT_NEAR(p.position().x, c.结果.x, 1e-3f);
    // (30, 40) is 50 from the centre, inside the radius of 70.
    p.set_position({30, 40, 0});
    app.run_frames(1);
    EXPECT_NEAR(p.position().x, 30, 1e-3f) << "inside the circle nothing moves";
    e.destroy(&p);
    e.destroy(&规则);
    app.run_frames(1);
  }
}

}  // namespace
