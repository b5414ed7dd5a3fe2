// Timed destruction, directly or through the object cache.
#include "game/core/自动销毁.h"
#include "游戏测试夹具.h"

namespace {
struct 自动销毁测试 : 游戏测试 {};
}  // namespace

TEST_F(自动销毁测试, EndsItsObjectAfterItsLifetime) {
  for (bool 回收 : {false, true}) {
    SCOPED_TRACE(回收 ? "through the cache" : "destroyed");
    eng::Object& o = e.create("特效");
    auto* c = o.add<自动销毁>();
    c->生命周期 = 0.1f;
    c->是否回收进入缓存 = 回收;
    // The object is read only through this handle after the wait, since it turns false once the
    // object is gone. Both ways of ending must have that effect.
    eng::Ref<eng::Object> ref = o.ref();
    app.run_seconds(0.06);
    EXPECT_TRUE(ref);
    app.run_seconds(0.1);
    EXPECT_FALSE(ref);
  }
}

TEST_F(自动销毁测试, ClockStartsAtTheFirstRun) {
  eng::Object& o = e.create("特效");
  o.set_active(false);
  o.add<自动销毁>()->生命周期 = 0.1f;
  eng::Ref<eng::Object> ref = o.ref();
  // Five times the lifetime passes while inactive, so a clock started when the component was added
  // would have run out.
  app.run_seconds(0.5);
  EXPECT_TRUE(ref) << "an inactive object has not started its wait";
  o.set_active(true);
  app.run_seconds(0.06);
  EXPECT_TRUE(ref);
  app.run_seconds(0.1);
  EXPECT_FALSE(ref);
}
