// The player kept within a radius of the origin, and an object following the player.
#include "game/core/物体跟随玩家.h"
#include "game/core/限制活动范围.h"
#include "游戏测试夹具.h"

namespace {
struct 活动范围测试 : 游戏测试 {};
}  // namespace

TEST_F(活动范围测试, PullsAPlayerBeyondTheLimitBackOntoTheCircle) {
  eng::Object& player = 创建玩家();
  e.create("边界").add<限制活动范围>();
  struct Case {
    eng::Vec3 at, after;
  };
  // The radius is 65, and a player exactly on it is left alone. (42, 56) is 70 from the origin, so
  // scaling by 65/70 gives (39, 52) and keeps the direction.
  const Case cases[] = {
      {{0, 64, 0}, {0, 64, 0}},
      {{0, 70, 0}, {0, 65, 0}},
      {{42, 56, 0}, {39, 52, 0}},  // 70 units along (3, 4)
      {{-65, 0, 0}, {-65, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    player.set_position(c.at);
    app.run_frames(1);
    // The scaling works in floating point, so a small tolerance is allowed.
    EXPECT_NEAR(player.position().x, c.after.x, 1e-3);
    EXPECT_NEAR(player.position().y, c.after.y, 1e-3);
  }
}

TEST_F(活动范围测试, WithoutAPlayerNothingMoves) {
  eng::Object& limit = e.create("边界");
  limit.add<限制活动范围>();
  eng::Object& follower = e.create("跟随");
  follower.set_position({3, 3, 0});
  follower.add<物体跟随玩家>();
  app.run_frames(2);
  // The follower starts away from the origin, so a fallback to (0, 0, 0) when there is no player
  // would show.
  EXPECT_EQ(follower.position(), (eng::Vec3{3, 3, 0}));
}

TEST_F(活动范围测试, FollowerStaysOnThePlayer) {
  eng::Object& player = 创建玩家({4, -2, 0});
  eng::Object& follower = e.create("跟随");
  follower.add<物体跟随玩家>();
  app.run_frames(1);
  EXPECT_EQ(follower.position(), (eng::Vec3{4, -2, 0}));
  // A second position shows that the follower tracks the player continuously and does not copy the
  // place once at its start.
  player.set_position({-1, 7, 0});
  app.run_frames(1);
  EXPECT_EQ(follower.position(), (eng::Vec3{-1, 7, 0}));
}
