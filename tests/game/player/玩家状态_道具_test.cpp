// The run's holdings: the turret inventory with its six-of-a-level merge,
// passive items with their one item object each, active items, chips and the
// codex, all through the one grant operation.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/message.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/core/道具解锁.h"
#include "game/player/玩家状态.h"

namespace {

/// Stands in for an item object: remembers the item it was made for and, like the item
/// base, removes itself once the holding is gone.
struct 测试道具对象 : eng::Comp<测试道具对象> {
  int ID = 0;
  int 刷新次数 = 0;
  static void messages(eng::MessageTable& t) {
    t.on<&测试道具对象::创建道具>(消息::创建道具);
    t.on<&测试道具对象::刷新道具数量>(消息::刷新道具数量);
  }
  void 创建道具(int id) { ID = id; }
  void 刷新道具数量() {
    ++刷新次数;
    const int* n = 玩家状态::玩家道具.find(ID);
    if (!n || *n <= 0) eng::destroy(&object());
  }
};

struct 持有测试 : 游戏测试 {
  void SetUp() override { 字典::加载道具(); }

  std::map<int, int> 武器() const {
    std::map<int, int> m;
    for (const auto& [id, n] : 玩家状态::玩家武器) m[id] = n;
    return m;
  }
  std::vector<测试道具对象*> 道具对象() {
    std::vector<测试道具对象*> v;
    for (auto& r : e.roots())
      if (eng::Object* o = r.get())
        if (auto* c = o->get<测试道具对象>(); c && !o->destroyed_pending()) v.push_back(c);
    return v;
  }
};

}  // namespace

TEST_F(持有测试, TurretsMergeSixOfALevelIntoOneOfTheNext) {
  struct Case {
    const char* 名;
    std::vector<std::pair<int, int>> 变化;  // grants (count > 0) and losses (count < 0), in order
    std::map<int, int> 之后;
  };
  const Case cases[] = {
      {"five stay", {{11, 5}}, {{11, 5}}},
      {"six of 11 with none held", {{11, 6}}, {{12, 1}}},
      {"seven of 11 with none held", {{11, 7}}, {{11, 1}, {12, 1}}},
      {"the sixth added to five held", {{11, 5}, {11, 1}}, {{12, 1}}},
      {"36 of 1 cascade into one 3", {{1, 36}}, {{3, 1}}},
      {"a merge completes the next level's six", {{12, 5}, {11, 6}}, {{13, 1}}},
      {"216 of 1 reach the last level", {{1, 216}}, {{4, 1}}},
      {"the last level piles up", {{1, 1296}}, {{4, 6}}},
      {"level 4 has no next level", {{14, 7}}, {{14, 7}}},
      {"a single-level family", {{111, 9}}, {{111, 9}}},
      {"a drone merges into its next mark", {{1001, 6}}, {{1002, 1}}},
      {"losses take away", {{11, 4}, {11, -1}}, {{11, 3}}},
      {"the last one lost removes the entry", {{11, 3}, {11, -3}}, {}},
      {"losing more than held removes the entry", {{11, 3}, {11, -5}}, {}},
      {"losing one not held does nothing", {{11, -1}}, {}},
      {"nothing of nothing", {{11, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.名);
    玩家状态::玩家武器.clear();
    for (auto [id, n] : c.变化) 玩家状态::道具数量变化(id, n);
    EXPECT_EQ(武器(), c.之后);
  }
  // Called directly with a loss, the grant keeps no entry at zero or below.
  玩家状态::玩家武器.clear();
  玩家状态::获取武器(11, 2);
  玩家状态::获取武器(11, -2);
  EXPECT_EQ(武器(), (std::map<int, int>{}));
}

TEST_F(持有测试, APassiveItemHasOneObjectWhileHeld) {
  // Test rows of their own: the templates defined here outlive the test.
  字典::配置道具(配件类(90101, "测试被动", ::道具种类::被动道具));
  eng::define_template("物体/道具/被动道具/测试被动", [](eng::Builder& b) { b.root().add<测试道具对象>(); });
  玩家状态::道具数量变化(90101, 1);
  ASSERT_EQ(道具对象().size(), 1u);
  测试道具对象* obj = 道具对象()[0];
  EXPECT_EQ(obj->ID, 90101);
  ASSERT_TRUE(玩家状态::被动道具追踪.find(90101));
  EXPECT_EQ(玩家状态::被动道具追踪.find(90101)->get(), &obj->object());
  EXPECT_EQ(*玩家状态::玩家道具.find(90101), 1);

  玩家状态::道具数量变化(90101, 3);
  EXPECT_EQ(道具对象().size(), 1u);
  EXPECT_EQ(*玩家状态::玩家道具.find(90101), 4);
  EXPECT_EQ(obj->刷新次数, 1);

  玩家状态::道具数量变化(90101, -3);
  EXPECT_EQ(*玩家状态::玩家道具.find(90101), 1);
  EXPECT_EQ(道具对象().size(), 1u);

  玩家状态::道具数量变化(90101, -1);
  EXPECT_FALSE(玩家状态::玩家道具.find(90101));
  EXPECT_FALSE(玩家状态::被动道具追踪.find(90101));
  EXPECT_TRUE(道具对象().empty());
  app.run_frames(1);
  EXPECT_TRUE(道具对象().empty());

  // Held again after being given up: a fresh object.
  玩家状态::道具数量变化(90101, 2);
  EXPECT_EQ(道具对象().size(), 1u);
  EXPECT_TRUE(道具解锁::是否解锁(90101));
}

TEST_F(持有测试, AnItemWithoutATemplateStillCounts) {
  字典::配置道具(配件类(90102, "测试无模板", ::道具种类::被动道具));
  玩家状态::道具数量变化(90102, 2);
  EXPECT_EQ(*玩家状态::玩家道具.find(90102), 2);
  ASSERT_TRUE(玩家状态::被动道具追踪.find(90102));
  EXPECT_FALSE(*玩家状态::被动道具追踪.find(90102));
  玩家状态::道具数量变化(90102, -2);
  EXPECT_TRUE(玩家状态::玩家道具.empty());
  EXPECT_TRUE(玩家状态::被动道具追踪.empty());
}

TEST_F(持有测试, AnActiveItemSpawnsOnlyWhenGained) {
  字典::配置道具(配件类(90001, "测试主动", ::道具种类::主动道具));
  eng::define_template("物体/道具/主动道具/测试主动", [](eng::Builder& b) { b.root().add<测试道具对象>(); });
  玩家状态::道具数量变化(90001, -1);
  EXPECT_TRUE(道具对象().empty());
  EXPECT_FALSE(道具解锁::是否解锁(90001));
  玩家状态::道具数量变化(90001, 1);
  ASSERT_EQ(道具对象().size(), 1u);
  EXPECT_EQ(道具对象()[0]->ID, 90001);
  EXPECT_TRUE(玩家状态::玩家道具.empty());
  EXPECT_TRUE(玩家状态::被动道具追踪.empty());
  EXPECT_TRUE(道具解锁::是否解锁(90001));
}

TEST_F(持有测试, AChipReachesTheCodexOnlyWhenGained) {
  字典::配置道具(配件类(50001, "测试芯片", ::道具种类::芯片));
  玩家状态::道具数量变化(50001, -1);
  EXPECT_FALSE(道具解锁::是否解锁(50001));
  玩家状态::道具数量变化(50001, 1);
  EXPECT_TRUE(道具解锁::是否解锁(50001));
  EXPECT_TRUE(玩家状态::玩家道具.empty());
  EXPECT_TRUE(玩家状态::玩家武器.empty());
  EXPECT_TRUE(道具对象().empty());
  // A turret reaches the codex too, but only the level actually granted.
  玩家状态::道具数量变化(21, 6);
  EXPECT_TRUE(道具解锁::是否解锁(21));
  EXPECT_FALSE(道具解锁::是否解锁(22));
}
