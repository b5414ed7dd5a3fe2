// Soul harvest: kills fill the store up to 10, the next hurt sends them all
// out from the player and empties it; the total counts every kill.
#include "game/items/道具_灵魂收割.h"

#include <string>

#include "伴随道具夹具.h"
#include "game/combat/子弹属性.h"

namespace {

constexpr int k灵魂收割 = 10211;

struct 灵魂收割测试 : 伴随道具测试 {
  void SetUp() override {
    伴随道具测试::SetUp();
    定义("测试/伴随/灵魂", [](eng::Builder& b) { b.root().add<子弹属性>(); });
    定义(道具路径("灵魂收割"), [](eng::Builder& b) {
      // The soul template carries 子弹属性 so that the test can read the damage parameters which the
      // item gives to the souls it releases.
      b.root().add<道具_灵魂收割>()->释放目标 = b.load("测试/伴随/灵魂");
    });
  }
  // A hurt without any source: the object references are empty, and the release must not depend on
  // them. It goes over the bus alone and takes no life itself.
  void 受伤() {
    总线->执行_受伤事件(事件_受伤类(std::make_shared<伤害参数类>(5, 伤害参数类型::物理伤害, eng::Ref<eng::Object>(),
                                                                eng::Ref<eng::Object>(), eng::Ref<eng::Object>(),
                                                                阵营::敌人)));
  }
};

}  // namespace

TEST_F(灵魂收割测试, KillsFillTheStoreAndTheNextHurtReleasesIt) {
  struct Case {
    int n;
    int 击杀;
    int 存储;
  };
  // In the second row 15 kills leave 10 in the store while the total goes on to 15, which is why
  // the two are checked separately.
  const Case cases[] = {{1, 3, 3}, {1, 15, 10}, {3, 15, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " units, " + std::to_string(c.击杀) + " kills");
    玩家状态::道具数量变化(k灵魂收割, c.n);
    app.run_frames(2);
    auto* item = 道具<道具_灵魂收割>(k灵魂收割);
    ASSERT_NE(item, nullptr);
    杀敌(c.击杀);
    EXPECT_EQ(item->积分, c.存储);
    EXPECT_EQ(item->总积分, c.击杀);
    受伤();
    EXPECT_EQ(item->积分, 0);
    // The store is empty at once, but the souls leave one after another. The wait allows 0.1 s for
    // each and 0.2 s to spare: 1.2 s for ten souls.
    app.run_seconds(0.1 * c.存储 + 0.2);
    EXPECT_EQ(数("灵魂"), static_cast<size_t>(c.存储));
    for (const auto& r : e.roots())
      if (eng::Object* o = r.get(); o && o->name == "灵魂" && !o->destroyed_pending()) {
        auto* s = o->get<子弹属性>();
        ASSERT_TRUE(s->伤害参数);
        EXPECT_EQ(s->伤害参数->伤害, 10);
        EXPECT_EQ(s->伤害参数->发射器.get(), 玩家) << "souls leave from the player";
        EXPECT_EQ(s->伤害参数->阵营, 阵营::Player);
        // Clears the souls of this release, so that the second hurt can be checked against a count
        // of zero.
        eng::destroy(o);
      }
    受伤();
    app.run_seconds(0.5);
    EXPECT_EQ(数("灵魂"), 0u) << "an empty store releases nothing";
    EXPECT_EQ(item->总积分, c.击杀);
    玩家状态::道具数量变化(k灵魂收割, -c.n);
    app.run_frames(1);
  }
}

TEST_F(灵魂收割测试, TheDescriptionShowsTheStoreAndTheTotal) {
  玩家状态::道具数量变化(k灵魂收割, 1);
  app.run_frames(2);
  auto* item = 道具<道具_灵魂收割>(k灵魂收割);
  ASSERT_NE(item, nullptr);
  // Two kills more than the store holds, so the text must show 10 in store and 12 in total.
  杀敌(12);
  item->刷新描述();
  EXPECT_EQ(item->描述,
            " ·击杀敌人积攒灵魂 \n ·当受到攻击时释放积攒的灵魂\n ·当前灵魂:<color=#FF0000> 10</color> (最大 "
            "10+道具数量)\n ·总击杀:12");
}
