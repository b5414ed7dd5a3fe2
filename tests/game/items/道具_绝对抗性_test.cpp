// Absolute resistance: the vehicle cannot be pushed (or collides with nothing)
// while the item is held, and gets its own flag back when the item goes,
// however it goes.
#include "game/items/道具_绝对抗性.h"

#include "engine/core/physics.h"
#include "道具测试夹具.h"

TEST_F(道具测试, ResistanceHoldsWhileHeldAndIsUndoneWhenTheItemGoes) {
  auto* body = 玩家->add<eng::Body>();
  auto* vol = 玩家->add<eng::Volume>(eng::Volume::circle(1));
  struct 例 {
    抗性类型 类型;
    bool 直接销毁;
  };
  // Templates are built once per engine: each case on a row of its own.
  const std::pair<例, int> 表[] = {{{抗性类型::免疫击退, false}, 10001},
                                  {{抗性类型::免疫击退, true}, 10002},
                                  {{抗性类型::免疫碰撞, false}, 10004},
                                  {{抗性类型::免疫碰撞, true}, 10203}};
  for (const auto& [c, k载体] : 表) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.类型)) + (c.直接销毁 ? " destroyed by the run reset" : " given up"));
    模板<道具_绝对抗性>(k载体, [t = c.类型](eng::Builder&, 道具_绝对抗性& r) { r.类型 = t; });
    给(k载体, 1);
    const bool 击退 = c.类型 == 抗性类型::免疫击退;
    EXPECT_EQ(body->kinematic, 击退);
    EXPECT_EQ(vol->trigger, !击退);
    if (c.直接销毁) {
      // What the run reset does: the objects go without 销毁.
      eng::destroy(玩家状态::被动道具追踪[k载体].get());
      玩家状态::玩家道具.clear();
      玩家状态::被动道具追踪.clear();
      app.run_frames(1);
    } else {
      给(k载体, -1);
    }
    EXPECT_FALSE(body->kinematic);
    EXPECT_FALSE(vol->trigger);
  }
}

TEST_F(道具测试, ResistanceDescriptions) {
  constexpr int k载体 = 10001;
  模板<道具_绝对抗性>(k载体, [](eng::Builder&, 道具_绝对抗性& r) { r.类型 = 抗性类型::免疫碰撞; });
  给(k载体, 1);
  EXPECT_EQ(道具<道具_绝对抗性>(k载体)->描述, "<color=#FF0000>免疫碰撞</color>\n ");
}
