// A body flashes bright for a moment each time it loses life, whether a
// creature's or the player's, and never for a heal; hidden parts stay out.
#include <gtest/gtest.h>

#include "engine/core/sprite.h"
#include "game/combat/受击闪光.h"
#include "game/core/生物属性.h"
#include "game/player/玩家状态.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

/// A creature whose life the test sets directly.
class 测试生物 : public eng::Comp<测试生物, 生物属性> {
 public:
  int 生命 = 100;
  int 当前生命() const override { return 生命; }
};

struct 受击闪光测试 : 游戏测试 {
  eng::Object* 身 = nullptr;
  eng::SpriteRenderer* 车身 = nullptr;
  eng::SpriteRenderer* 炮管 = nullptr;
  eng::SpriteRenderer* 隐藏 = nullptr;
  受击闪光* 闪 = nullptr;

  void 建立(bool 看玩家) {
    身 = &e.create("身");
    车身 = 身->add<eng::SpriteRenderer>();
    eng::Object& 管 = e.create("炮管", 身);
    炮管 = 管.add<eng::SpriteRenderer>();
    eng::Object& 特效 = e.create("死亡特效", 身);
    隐藏 = 特效.add<eng::SpriteRenderer>();
    特效.set_active(false);
    if (!看玩家) 身->add<测试生物>();
    闪 = 身->add<受击闪光>();
    闪->看玩家 = 看玩家;
    app.run_frames(2);
  }
  /// Runs until t seconds have passed and says whether the body was drawn flashing then.
  bool 过后(double 秒) {
    const double end = e.time().now() + 秒;
    while (e.time().now() < end - 1e-9) app.run_frames(1);
    return 车身->flash > 0;
  }
};

TEST_F(受击闪光测试, ALossFlashesEveryShownPartForAboutAFrameOrFive) {
  建立(false);
  EXPECT_EQ(车身->flash, 0);
  身->get<测试生物>()->生命 -= 10;
  app.run_frames(1);
  EXPECT_GT(车身->flash, 0.5f);
  EXPECT_EQ(炮管->flash, 车身->flash);
  EXPECT_EQ(隐藏->flash, 0) << "the inactive death effect is not part of the body";
  EXPECT_GT(闪->当前闪光(), 0);
  EXPECT_TRUE(过后(0.04));
  EXPECT_FALSE(过后(0.06)) << "over by 0.1 s";
  EXPECT_EQ(炮管->flash, 0);
  EXPECT_EQ(闪->当前闪光(), 0);
}

TEST_F(受击闪光测试, AHealOrNoChangeDoesNotFlashAndASecondHitRestartsIt) {
  建立(false);
  测试生物* c = 身->get<测试生物>();
  c->生命 += 50;
  EXPECT_FALSE(过后(0.05));
  c->生命 -= 1;
  EXPECT_TRUE(过后(0.05));
  c->生命 -= 1;  // a fresh hit near the end of the first flash keeps it on
  EXPECT_TRUE(过后(0.06));
  EXPECT_FALSE(过后(0.1));
}

TEST_F(受击闪光测试, TheVehicleFlashesWhenThePlayerLosesLifeOrShield) {
  建立(true);
  const int 生命 = 玩家状态::生命;
  玩家状态::护盾 -= 5;
  EXPECT_TRUE(过后(0.02));
  EXPECT_FALSE(过后(0.15));
  玩家状态::生命 = 生命 - 3;
  EXPECT_TRUE(过后(0.02));
}

}  // namespace
