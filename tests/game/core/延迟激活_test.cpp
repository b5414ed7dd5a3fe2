// Delayed activation of a list of objects.
#include "game/core/延迟激活.h"
#include "游戏测试夹具.h"

namespace {
// Runs the delayed activation on a headless engine and samples the objects' active flags on both
// sides of the delay.
struct 延迟激活测试 : 游戏测试 {};
}  // namespace

TEST_F(延迟激活测试, ActivatesEveryListedObjectAfterTheDelay) {
  eng::Object& a = e.create("a");
  eng::Object& b = e.create("b");
  eng::Object& gone = e.create("gone");
  for (eng::Object* o : {&a, &b, &gone}) o->set_active(false);
  auto* c = e.create("延迟").add<延迟激活>();
  c->延时 = 0.1f;
  c->激活物体 = {a.ref(), gone.ref(), eng::Ref<eng::Object>(), b.ref()};
  eng::destroy(&gone);

  // 0.06 s is short of the 0.1 s delay; the next 0.1 s brings the total to about 0.16 s, past it.
  app.run_seconds(0.06);
  EXPECT_FALSE(a.active_self());
  EXPECT_FALSE(b.active_self());
  app.run_seconds(0.1);
  EXPECT_TRUE(a.active_self());
  EXPECT_TRUE(b.active_self()) << "missing entries are skipped";
}
