// Delayed activation of one object, optionally moved under a new parent.
#include "game/core/自动激活.h"
#include "游戏测试夹具.h"

namespace {
struct 自动激活测试 : 游戏测试 {};
}  // namespace

TEST_F(自动激活测试, ActivatesAfterTheDelayAndReparentsInPlace) {
  struct Case {
    const char* name;
    bool detach;
    bool new_parent;
  };
  const Case cases[] = {{"stays under its parent", false, false},
                        {"to the scene root", true, false},
                        {"under a new parent", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Object& holder = e.create("容器");
    // With the holder at (10, 0, 0) and a local offset of (1, 2, 0), the target stands at (11, 2,
    // 0) in the world, and all three cases expect it there. Keeping the local offset under the new
    // parent would give (-4, -3, 0).
    holder.set_position({10, 0, 0});
    eng::Object& target = e.create("目标", &holder);
    target.set_local_position({1, 2, 0});
    target.set_active(false);
    eng::Object& parent = e.create("新父物体");
    parent.set_position({-5, -5, 0});
    auto* a = holder.add<自动激活>();
    a->激活物体 = target.ref();
    a->是否脱离父物体 = c.detach;
    if (c.new_parent) a->新父物体 = parent.ref();
    a->延迟时间 = 0.1f;

    // The two waits bracket the 0.1 s delay: still hidden at 0.06 s, shown by 0.16 s.
    app.run_seconds(0.06);
    EXPECT_FALSE(target.active_self());
    app.run_seconds(0.1);
    EXPECT_TRUE(target.active_in_hierarchy());
    eng::Object* expected_parent = !c.detach ? &holder : (c.new_parent ? &parent : nullptr);
    EXPECT_EQ(target.parent(), expected_parent);
    EXPECT_EQ(target.position(), (eng::Vec3{11, 2, 0})) << "keeps its place in the world";
  }
}

TEST_F(自动激活测试, WithoutATargetNothingHappens) {
  eng::Object& holder = e.create("容器");
  // The delay is zero, so three frames are enough for an activation to fall due while the target
  // is unset.
  holder.add<自动激活>()->延迟时间 = 0;
  app.run_frames(3);
  EXPECT_TRUE(holder.active_self());
}
