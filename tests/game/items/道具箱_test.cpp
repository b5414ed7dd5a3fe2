// The item crate's life: it grows in, may be picked up at 1.5 s (flying at
// once in the endless modes), flies in from within 6 units, on a click or on
// the vehicle's touch with room on the slot bar, and is taken exactly once —
// even when the proximity, the ten-second take and a click meet in one frame.
// Taking it while holding five of a turret merges them into the next level.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/core/字典.h"
#include "game/core/物理层.h"
#include "game/core/表现端口.h"
#include "game/core/触发事件.h"
#include "game/items/商店系统.h"
#include "game/items/道具箱.h"
#include "game/player/玩家属性.h"
#include "../core/游戏测试夹具.h"

namespace {

constexpr const char* k箱子 = "测试/道具箱";

/// A port that reports a panel open while asked to.
struct 面板端口 : 表现端口 {
  // A pointer, because the port is handed over on installation while the test goes on changing the
  // answer through its own variable.
  bool* 打开;
  explicit 面板端口(bool* b) : 打开(b) {}
  bool 面板已打开() const override { return *打开; }
};

struct 道具箱测试 : 游戏测试 {
  eng::Object* 玩家 = nullptr;
  int 事件次数 = 0;
  std::vector<int> 事件ID;

  void SetUp() override {
    eng::define_template(k箱子, [](eng::Builder& b) {
      eng::Object& o = b.root();
      o.set_tag("道具箱");
      o.set_layer(物理层::道具箱);
      o.add<eng::Volume>(eng::Volume::circle(0.5f, true));
      o.add<道具箱>();
      // The scale set in the template is the full size: the crate keeps it in its size field and
      // grows towards it from nothing.
      o.set_local_scale({0.9f, 0.9f, 1});
      b.child(o, "颜色背景").add<eng::SpriteRenderer>(eng::SpriteShape::Box);
      b.child(o, "sprite").add<eng::SpriteRenderer>(eng::SpriteShape::Box);
    });
    // The price is 500 times the ID, so 11 costs 5500 and 12 costs 6000; the tier colour test
    // relies on these values.
    for (int id : {11, 12, 13}) 字典::配置道具(配件类(id, "炮台", "", "机枪", 500 * id, 道具种类::炮台, 配件部位::攻击A));
    字典::配置道具(配件类(10001, "道具一", "", 15000, 道具种类::被动道具));
    字典::配置道具(配件类(9001, "芯片", 道具种类::芯片));
    // 11 → 12 → 13; 13 is the last level and has no row.
    字典::配置配件升级({11, 3, 12});
    字典::配置配件升级({12, 3, 13});
    e.create("触发事件").add<触发事件>();
    // Counting the events as well as the items shows up a crate that is taken twice.
    触发事件::脚本->拾取道具.add(this, [this](事件_拾取道具类& ev) {
      ++事件次数;
      事件ID.push_back(ev.道具ID);
    });
    玩家 = &创建玩家();
  }

  // The ID is set straight after creation, before a frame runs. An ID without a catalogue row,
  // such as 10, is treated as a passive item.
  道具箱& 创建箱子(int ID, eng::Vec3 pos) {
    eng::Object* o = eng::instantiate(*eng::load(k箱子), pos, 0, nullptr);
    道具箱& b = *o->get<道具箱>();
    const 配件类* 行 = 字典::道具.find(ID);
    b.设置ID(ID, 行 ? 行->道具种类 : 道具种类::被动道具);
    return b;
  }
  void 秒(double s) { app.run_seconds(s); }
};

}  // namespace

TEST_F(道具箱测试, GrowsInAndIsPickableAtOneAndAHalfSecondsFlyingAtOnceInTheEndlessModes) {
  struct 行 { 游戏模式 模式; bool 立刻飞; };
  const 行 表[] = {{游戏模式::冒险模式, false}, {游戏模式::防御模式, false},   {游戏模式::无尽模式, true},
                   {游戏模式::自定义模式, true}, {游戏模式::无尽梦魇, true}, {游戏模式::多人模式_无尽, true}};
  for (const 行& r : 表) {
    SCOPED_TRACE(static_cast<int>(r.模式));
    游戏设置::游戏模式 = r.模式;
    // At 20 units the crate is well outside the six-unit pull, so only the game mode can set it
    // flying.
    eng::Ref<道具箱> b(&创建箱子(11, {20, 0, 0}));
    app.run_frames(1);  // its start (from nothing) and its first step of growth
    // One growth step brings it to 12 % of full size, 0.9 × 0.12 = 0.108, while z stays at 1
    // throughout.
    EXPECT_NEAR(b->object().local_scale().x, 0.9f * 0.12f, 1e-4f);
    EXPECT_EQ(b->object().local_scale().z, 1.0f);
    EXPECT_EQ(b->size, (eng::Vec3{0.9f, 0.9f, 1}));
    秒(1.4);
    EXPECT_FALSE(b->启用);
    EXPECT_NEAR(b->object().local_scale().x, 0.9f, 0.1f) << "grown in";
    秒(0.2);
    EXPECT_TRUE(b->启用);
    EXPECT_EQ(b->跟随, r.立刻飞);
    eng::destroy(&b->object());
    app.run_frames(1);
  }
}

TEST_F(道具箱测试, WaitsAtAThirdOfItsSizeWhileAPanelIsOpen) {
  bool 打开 = true;
  表现::安装(std::make_unique<面板端口>(&打开));
  道具箱& b = 创建箱子(11, {20, 0, 0});
  秒(1);
  // A third of the full 0.9 is 0.3. Once the panel closes, the same crate must go on to grow to
  // full size.
  EXPECT_NEAR(b.object().local_scale().x, 0.3f, 0.01f);
  打开 = false;
  秒(1);
  EXPECT_NEAR(b.object().local_scale().x, 0.9f, 0.1f);
}

TEST_F(道具箱测试, FliesInFromWithinSixUnitsAndIsTakenAtThePlayer) {
  道具箱& b = 创建箱子(10001, {5, 0, 0});
  // The reference turns empty when the crate is destroyed, which makes it the way to see the take;
  // b itself must not be used after that.
  eng::Ref<eng::Object> o = b.owner();
  秒(1.4);
  EXPECT_FALSE(b.跟随) << "not yet pickable";
  EXPECT_EQ(b.object().position(), (eng::Vec3{5, 0, 0}));
  秒(1.5);
  EXPECT_FALSE(o) << "taken within a second and a half of flying";
  EXPECT_EQ(玩家状态::玩家道具[10001], 1);
  EXPECT_EQ(玩家状态::本局拾取道具箱, 1);
  EXPECT_EQ(事件ID, (std::vector<int>{10001}));
}

TEST_F(道具箱测试, NobodyNearItIsTakenAfterTenSeconds) {
  道具箱& b = 创建箱子(11, {40, 0, 0});
  // The crate lies 40 units away and is never clicked or touched, which leaves the timer as the
  // only way to take it. The checks at 9.9 and 10.1 s stand on either side of it.
  eng::Ref<eng::Object> o = b.owner();
  秒(9.9);
  EXPECT_TRUE(o);
  EXPECT_FALSE(玩家状态::玩家武器.contains(11));
  秒(0.2);
  EXPECT_FALSE(o);
  EXPECT_EQ(玩家状态::玩家武器[11], 1);
  EXPECT_EQ(事件次数, 1);
}

TEST_F(道具箱测试, ProximityTheTenSecondTakeAndAClickInOneFrameTakeItOnce) {
  道具箱& b = 创建箱子(10001, {40, 0, 0});
  eng::Ref<eng::Object> o = b.owner();
  // Up to the last frame before the ten-second take (it started a frame after
  // it was made), far from the player.
  秒(10.0);
  ASSERT_TRUE(o);
  ASSERT_FALSE(b.已获得());
  // This frame: the click, the proximity take (on_frame) and the ten-second timer.
  b.object().set_position(eng::Vec3{0.2f, 0, 0});
  // The click is sent before the frame runs, so the crate is already flying when the proximity
  // check and the timer get their turn.
  eng::send(&b.object(), 消息::拾取);
  app.run_frames(1);
  EXPECT_FALSE(o);
  // The extra frames give a second take time to show up in the counts.
  app.run_frames(5);
  EXPECT_EQ(玩家状态::玩家道具[10001], 1);
  EXPECT_EQ(玩家状态::本局拾取道具箱, 1);
  EXPECT_EQ(事件次数, 1);
}

TEST_F(道具箱测试, TakingATurretWithFiveHeldMergesIntoTheNextLevel) {
  struct 行 {
    const char* 名;
    std::vector<std::pair<int, int>> 持有;
    int 拾取;
    std::vector<std::pair<int, int>> 之后;
  };
  // The crate taken counts as the sixth unit: five of 11 plus one become a single 12. In the
  // cascade that 12 joins the five already held, and those six become one 13. Without an upgrade
  // row the count simply rises, from 5 to 6 for 13.
  const 行 表[] = {
      {"five held: one of the next level", {{11, 5}}, 11, {{12, 1}}},
      {"cascade", {{11, 5}, {12, 5}}, 11, {{13, 1}}},
      {"four held: just one more", {{11, 4}}, 11, {{11, 5}}},
      {"last level: no row, piles up", {{13, 5}}, 13, {{13, 6}}},
      {"a higher level beside", {{11, 5}, {13, 2}}, 11, {{12, 1}, {13, 2}}},
      {"passive item", {}, 10001, {}},
  };
  for (const 行& r : 表) {
    SCOPED_TRACE(r.名);
    玩家状态::玩家武器.clear();
    for (auto [id, n] : r.持有) 玩家状态::玩家武器[id] = n;
    // The merge is called directly, without a crate, so no timing or flight is involved.
    道具箱::武器升级(r.拾取);
    std::map<int, int> 实际;
    for (const auto& [id, n] : 玩家状态::玩家武器) 实际[id] = n;
    // The whole map is compared, so a level that was used up must be erased; an entry left at zero
    // would fail.
    EXPECT_EQ(实际, (std::map<int, int>(r.之后.begin(), r.之后.end())));
  }
  // The passive row leaves the weapons empty, and its unit is found among the player's items
  // instead.
  EXPECT_EQ(玩家状态::玩家道具[10001], 1);
}

TEST_F(道具箱测试, TheVehiclesTouchNeedsRoomOnTheSlotBarForTurretsAndChips) {
  struct 行 {
    const char* 名;
    std::vector<int> 格子;  // the slot bar's IDs, 0 empty
    int ID;
    const char* 标签;
    bool 飞;
  };
  // A turret may fly to a full bar only if it completes a merge: 11 in two slots makes the crate
  // the third, while one slot is not enough. 13 has no merge row, so two slots of it do not help,
  // and passive items need no slot at all.
  const 行 表[] = {
      {"an empty slot", {12, 0, 13, 13}, 11, "Player", true},
      {"a full bar without it", {12, 12, 13, 13}, 11, "Player", false},
      {"two held: the third merges", {11, 13, 11, 13}, 11, "Player", true},
      {"one held is not enough", {11, 13, 12, 13}, 11, "Player", false},
      {"no merge row: only an empty slot", {13, 13, 12, 12}, 13, "Player", false},
      {"no merge row, an empty slot", {13, 13, 12, 0}, 13, "Player", true},
      {"a chip needs room too", {12, 12, 13, 13}, 9001, "Player", false},
      {"a passive item always", {12, 12, 13, 13}, 10001, "Player", true},
      {"not the player", {0, 0, 0, 0}, 11, "敌人", false},
  };
  for (const 行& r : 表) {
    SCOPED_TRACE(r.名);
    // The slot bar is shared by the whole run, so each row builds its own from empty.
    玩家属性::道具组.clear();
    for (int id : r.格子) 玩家属性::道具组.emplace_back(id, 1);
    道具箱& b = 创建箱子(r.ID, {20, 0, 0});
    eng::Object& 碰 = 创建("碰", r.标签);
    auto* 碰体 = 碰.add<eng::Volume>(eng::Volume::circle(1));
    auto* 自身 = b.object().get<eng::Volume>();
    // The touch is reported by hand, so the result does not depend on the physics step, and at 20
    // units the proximity pull plays no part.
    b.on_trigger_enter(*自身, *碰体);
    EXPECT_FALSE(b.跟随) << "not pickable before 1.5 s";
    秒(1.6);
    b.on_trigger_enter(*自身, *碰体);
    EXPECT_EQ(b.跟随, r.飞);
    EXPECT_EQ(自身->enabled(), !r.飞) << "its volume goes off once it flies";
    eng::destroy(&b.object());
    eng::destroy(&碰);
    app.run_frames(1);
  }
}

TEST_F(道具箱测试, AClickSetsItFlyingOnceItIsPickable) {
  道具箱& b = 创建箱子(11, {20, 0, 0});
  app.run_frames(1);
  eng::send(&b.object(), 消息::拾取);
  EXPECT_FALSE(b.跟随);
  秒(1.6);
  eng::send(&b.object(), 消息::拾取);
  EXPECT_TRUE(b.跟随);
  // Measured after the click, so the shorter distance five frames later comes from the flight.
  const float d0 = eng::distance(b.object().position2(), 玩家->position2());
  app.run_frames(5);
  EXPECT_LT(eng::distance(b.object().position2(), 玩家->position2()), d0);
  EXPECT_EQ(b.属性().ID, 11);
  EXPECT_EQ(b.属性().等级, 1);
}

TEST_F(道具箱测试, SetIDTakesTheLevelTheIconAndTheLastMatchingTiersColour) {
  auto 等级 = [](int lo, int hi, eng::Color c) {
    道具等级划分 t;
    t.最低价格 = lo;
    t.最高价格 = hi;
    t.颜色 = c;
    return t;
  };
  const eng::Color 绿{0, 1, 0, 1}, 蓝{0, 0, 1, 1}, 红{1, 0, 0, 1};
  // The first two tiers overlap from 6000 to 10000 on purpose. The crate's colour comes from the
  // last match, unlike 道具等级划分::等级, which returns the first, so 12 at 6000 is blue.
  商店系统::道具等级划分 = {等级(1, 10000, 绿), 等级(6000, 20000, 蓝), 等级(20000, 30000, 红)};
  struct 行 { int ID; int 等级; eng::Color 颜色; };
  // 11 costs 5500, 12 6000 (in both of the first two tiers: the last wins), 10001 15000.
  for (行 r : {行{11, 1, 绿}, 行{12, 2, 蓝}, 行{10001, 1, 蓝}}) {
    道具箱& b = 创建箱子(r.ID, {});
    EXPECT_EQ(b.等级, r.等级);
    EXPECT_EQ(b.object().find_child("颜色背景")->get<eng::SpriteRenderer>()->color, r.颜色);
    EXPECT_EQ(b.object().find_child("sprite")->get<eng::SpriteRenderer>()->image, 字典::道具.find(r.ID)->图片);
  }
  // The expected levels agree with the last digit of the ID, 11 giving 1, 12 giving 2 and 10001
  // giving 1, except that a final 0 stands for level 10.
  道具箱& 十 = 创建箱子(10, {});
  EXPECT_EQ(十.等级, 10);
}
