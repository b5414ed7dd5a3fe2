// The parts recycler rolls its structure's drop table once every period,
// the first one period after it is set down, for as long as it stands.
#include "game/items/道具_零件回收机.h"

#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/字典.h"
#include "game/items/物品掉落.h"
#include "game/items/道具箱.h"

namespace {

struct 零件回收机测试 : 游戏测试 {
  eng::Object* 容器 = nullptr;
  void SetUp() override {
    字典::加载道具();
    eng::define_template(物品掉落::道具箱路径, [](eng::Builder& b) {
      b.root().add<道具箱>();
      b.root().add<eng::Body>();
    });
    // Crates are counted as children of this object, so it has to exist under the container's name
    // before the first drop.
    容器 = &e.create(物品掉落::掉落物容器);
  }
  size_t 箱数() const {
    size_t n = 0;
    for (const auto& r : 容器->children())
      if (const eng::Object* o = r.get(); o && !o->destroyed_pending() && o->get<道具箱>()) ++n;
    return n;
  }
  道具_零件回收机& 回收机(float 频率) {
    eng::Object& o = 创建("零件回收机", "友方", {3, 3, 0});
    auto* d = o.add<物品掉落>();
    d->掉落方式 = 物品掉落::掉落方式类型::触发;
    d->额外掉落 = {额外掉落参数{10001, 1, 1.0f}};
    // A fixed draw takes chance out of the roll, so the crate count depends on time alone.
    d->抽签 = [] { return 0.0f; };
    auto* r = o.add<道具_零件回收机>();
    r->获得道具频率 = 频率;
    return *r;
  }
};

}  // namespace

TEST_F(零件回收机测试, DropsOnceEveryPeriodTheFirstOnePeriodAfterItIsSetDown) {
  回收机(3);
  struct Step {
    double 之后;
    size_t 箱;
  };
  // The checks fall at about 2.9, 3.1, 5.8, 6.1 and 12.1 s, on either side of the drops at 3 and 6
  // s; the last step spans two more, at 9 and 12 s.
  const Step steps[] = {{2.9, 0}, {0.2, 1}, {2.7, 1}, {0.3, 2}, {6, 4}};
  for (const Step& s : steps) {
    app.run_seconds(s.之后);
    EXPECT_EQ(箱数(), s.箱) << "at " << e.time().now();
  }
  for (const auto& r : 容器->children()) {
    if (const eng::Object* o = r.get()) {
      EXPECT_EQ(o->get<道具箱>()->ID, 10001);
    }
  }
}

TEST_F(零件回收机测试, APeriodOfZeroOrLessDropsEveryTwentySeconds) {
  // Zero and a negative period both fall back to 20 s, so there is nothing at 19.5 s and one crate
  // at 20.5 s.
  for (float 频率 : {0.0f, -5.0f}) {
    SCOPED_TRACE(频率);
    eng::Object& o = 回收机(频率).object();
    app.run_seconds(19.5);
    EXPECT_EQ(箱数(), 0u);
    app.run_seconds(1);
    EXPECT_EQ(箱数(), 1u);
    eng::destroy(&o);
    // The recycler and its crates go before the next period is tried, otherwise the old crate
    // would spoil the count of zero.
    for (const auto& r : 容器->children()) eng::destroy(r.get());
    app.run_frames(1);
  }
}
