// Pursuit rockets: a kill fires n rockets of int(伤害 × n × 1.1) from the
// player, then nothing for 10 s; the volley's records are the item's.
#include "game/items/道具_追击火箭.h"

#include "伴随道具夹具.h"
#include "game/combat/子弹属性.h"

namespace {

constexpr int k追击火箭 = 10204;

struct 追击火箭测试 : 伴随道具测试 {
  // The rocket template must exist before an item is built, since the item's builder loads it by
  // path. The base damage of 10 set here is what the expected damages below are worked out from.
  void SetUp() override {
    伴随道具测试::SetUp();
    定义("测试/伴随/火箭", [](eng::Builder& b) { b.root().add<子弹属性>(); });
    定义(道具路径("追击火箭"), [](eng::Builder& b) {
      auto* r = b.root().add<道具_追击火箭>();
      r->子弹_火箭 = b.load("测试/伴随/火箭");
      r->伤害 = 10;
    });
  }
  std::vector<子弹属性*> 火箭() const {
    std::vector<子弹属性*> v;
    // Only root objects are searched, so a rocket with a parent would not be counted. Objects
    // already marked for destruction are skipped, as they can still be listed until they are
    // removed.
    for (const auto& r : e.roots())
      if (eng::Object* o = r.get(); o && !o->destroyed_pending() && o->name == "火箭") v.push_back(o->get<子弹属性>());
    return v;
  }
};

}  // namespace

TEST_F(追击火箭测试, AKillFiresOneRocketPerUnitFromThePlayer) {
  struct Case {
    int n;
    int 伤害;
  };
  // Units raise both the count and the damage of each rocket: 10 × 1 × 1.1 gives one rocket of 11,
  // 10 × 3 × 1.1 gives three of 33 each.
  const Case cases[] = {{1, 11}, {3, 33}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    玩家->set_position({4, -2, 0});
    玩家状态::道具数量变化(k追击火箭, c.n);
    app.run_frames(2);
    auto* item = 道具<道具_追击火箭>(k追击火箭);
    ASSERT_NE(item, nullptr);
    杀敌(1);
    const auto v = 火箭();
    ASSERT_EQ(v.size(), static_cast<size_t>(c.n));
    for (子弹属性* r : v) {
      ASSERT_TRUE(r->伤害参数);
      EXPECT_EQ(r->伤害参数->伤害, c.伤害);
      EXPECT_EQ(r->伤害参数->发起.get(), 玩家);
      EXPECT_EQ(r->伤害参数->发射器.get(), &item->object());
      EXPECT_EQ(r->伤害参数->阵营, 阵营::Player);
      EXPECT_EQ(r->object().position(), 玩家->position());
      EXPECT_EQ(r->object().parent(), nullptr);
    }
    EXPECT_EQ(item->伤害参数->伤害, 10) << "each rocket works on its own copy";
    // Clearing the volley and giving the units back lets the next case count from zero with a new
    // item that is not cooling down.
    for (子弹属性* r : v) eng::destroy(&r->object());
    玩家状态::道具数量变化(k追击火箭, -c.n);
    app.run_frames(1);
  }
}

TEST_F(追击火箭测试, KillsWithinTheNextTenSecondsFireNothing) {
  玩家状态::道具数量变化(k追击火箭, 3);
  app.run_frames(2);
  struct Step {
    double 之后;  // seconds run before the kill
    size_t 累计;  // rockets fired so far
  };
  // The kills fall at about 0, 0.5, 5.5, 9.8, 10.1 and 11.1 s. That 10.1 s fires shows that
  // refused kills do not restart the wait. No rocket is destroyed here, so the count only grows.
  const Step steps[] = {{0, 3}, {0.5, 3}, {5, 3}, {4.3, 3}, {0.3, 6}, {1, 6}};
  for (const Step& s : steps) {
    app.run_seconds(s.之后);
    杀敌(1);
    EXPECT_EQ(火箭().size(), s.累计) << "after " << s.之后;
  }
}

TEST_F(追击火箭测试, TheDescriptionCountsTheRockets) {
  玩家状态::道具数量变化(k追击火箭, 3);
  app.run_frames(2);
  auto* item = 道具<道具_追击火箭>(k追击火箭);
  ASSERT_NE(item, nullptr);
  item->刷新描述();
  EXPECT_EQ(item->描述, "  击杀敌人后发射 <color=#FF0000>3枚</color>(1 * 数量) 火箭,冷却10秒,伤害随着数量递增  \n ");
}

TEST_F(追击火箭测试, ARegainedItemStartsReadyAndALostOneListensNoMore) {
  玩家状态::道具数量变化(k追击火箭, 1);
  app.run_frames(2);
  杀敌(1);
  ASSERT_EQ(火箭().size(), 1u);
  玩家状态::道具数量变化(k追击火箭, -1);
  app.run_frames(1);
  杀敌(1);
  EXPECT_EQ(火箭().size(), 1u) << "a given-up item fires nothing";
  玩家状态::道具数量变化(k追击火箭, 1);
  app.run_frames(2);
  杀敌(1);
  EXPECT_EQ(火箭().size(), 2u) << "the new object is ready at once";
}
