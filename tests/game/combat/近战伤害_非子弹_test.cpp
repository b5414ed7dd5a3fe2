// The bare damage volume of creatures' body parts: it keeps its own tag,
// builds its record at its first run, switches like the damage volume and
// hits from its own position.
#include "game/combat/近战伤害_非子弹.h"

#include <memory>

#include "../core/游戏测试夹具.h"
#include "战斗测试替身.h"
#include "game/core/消息.h"

using namespace 战斗测试;

namespace {

struct 近战伤害_非子弹测试 : 游戏测试 {
  近战伤害_非子弹& 身体(近战伤害::触发方式 m, 阵营 camp, eng::Vec3 pos = {}) {
    eng::Object& o = 创建("尖刺", "敌人", pos);
    auto* v = o.add<eng::Volume>();
    v->shape = eng::Shape::Circle;
    v->radius = 1;
    v->trigger = true;
    auto* b = o.add<近战伤害_非子弹>();
    b->方式 = m;
    b->阵营 = camp;
    b->伤害 = 9;
    b->推力 = 2;
    return *b;
  }
};

}  // namespace

TEST_F(近战伤害_非子弹测试, KeepsItsTagAndHitsFromItsOwnPosition) {
  eng::Object& player = 创建玩家({0.5f, 0, 0});
  auto* body = player.add<eng::Body>();
  auto* v = player.add<eng::Volume>();
  v->radius = 0.2f;
  近战伤害_非子弹& b = 身体(近战伤害::触发方式::一直开, 阵营::敌人);
  const int life = 玩家状态::生命;
  app.run_frames(1);
  ASSERT_TRUE(b.伤害参数) << "built at its first run";
  EXPECT_EQ(b.伤害参数->伤害, 9);
  EXPECT_EQ(b.伤害参数->阵营, 阵营::敌人);
  EXPECT_EQ(b.伤害参数->发射器.get(), &b.object());
  EXPECT_EQ(b.object().tag(), "敌人") << "never retagged";
  EXPECT_LT(玩家状态::生命, life) << "the player was hit";
  EXPECT_GT(body->velocity.x, 0) << "and pushed away from the part";

  auto r = std::make_shared<伤害参数类>(1, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player);
  eng::send(&b.object(), 消息::设置子弹伤害, r);
  EXPECT_EQ(b.伤害参数, r);
  EXPECT_EQ(b.object().tag(), "敌人");
}

TEST_F(近战伤害_非子弹测试, SwitchesFromItsFirstRun) {
  近战伤害_非子弹& once = 身体(近战伤害::触发方式::开后一直关, 阵营::Player);
  近战伤害_非子弹& strobe = 身体(近战伤害::触发方式::频闪, 阵营::Player, {10, 0, 0});
  strobe.触发器动态开关频率 = 0.2f;
  strobe.推力 = 0;
  eng::Object& enemy = 创建("敌人", "敌人", {10.5f, 0, 0});
  实体(enemy);
  auto* hits = enemy.add<受击记录>();
  app.run_seconds(0.1);
  EXPECT_TRUE(once.coll->enabled());
  app.run_seconds(0.04);
  EXPECT_FALSE(once.coll->enabled());
  app.run_seconds(1.0);
  EXPECT_FALSE(once.coll->enabled());
  // On 0.1 s, off 0.2 s: a hit in each of the four pulses that began by 1.14 s.
  EXPECT_EQ(hits->收到.size(), 4u);
  for (const auto& h : hits->收到) EXPECT_EQ(h.参数->判断点, (eng::Vec3{10, 0, 0}));
}
