// The repair station: its volume pulses on for 0.05 s every 治疗间隔 /
// 攻击速度 seconds, and the player inside is healed at every pulse; other
// tags are not.
#include "game/combat/炮台_维修站.h"

#include "../core/游戏测试夹具.h"
#include "engine/core/physics.h"
#include "game/core/消息.h"

namespace {

struct 维修站测试 : 游戏测试 {};

TEST_F(维修站测试, ThePlayerInsideIsHealedOncePerPulse) {
  struct Case {
    const char* 说明;
    const char* 标签;
    float 治疗间隔;
    float 攻击速度;
    int 期望生命;  // after 2.5 s, from 100
  };
  const Case cases[] = {
      {"player, 1 s pauses: pulses at 0, 1.05, 2.1", "Player", 1, 1, 130},
      {"player, 2 s pauses at speed 2: the same cadence", "Player", 2, 2, 130},
      {"player, 2 s pauses: pulses at 0, 2.05", "Player", 2, 1, 120},
      {"enemy: nothing", "敌人", 1, 1, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    游戏测试::清空静态();
    玩家状态::最大生命 = 2000;
    玩家状态::生命 = 100;
    玩家状态::攻击力加成 = 1;
    eng::Object& p = 创建("目标", c.标签, {1, 0, 0});
    p.add<eng::Body>()->kinematic = true;
    p.add<eng::Volume>(eng::Volume::circle(0.5f));
    eng::Object& o = 创建("维修站", "");
    o.add<eng::Volume>(eng::Volume::circle(2, true));
    auto* k = o.add<炮台_维修站>();
    k->治疗间隔 = c.治疗间隔;
    k->攻击速度 = c.攻击速度;
    eng::send(&o, 消息::初始化);
    app.run_frames(125);
    EXPECT_EQ(玩家状态::生命, c.期望生命);
    eng::destroy(&p);
    eng::destroy(&o);
    app.run_frames(1);
  }
}

}  // namespace
