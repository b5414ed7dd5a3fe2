// The creature lists: sorting by tag, the nearest-entry scan with its
// tie-break, range limit and pruning, the search by the searcher's side,
// and the reactions to the first run and to run scenes loading.
#include <string>
#include <vector>

#include "game/core/生物列表.h"
#include "游戏测试夹具.h"

namespace {

// Fills the lists with tagged objects and checks who is listed and whom a search returns. Entries
// are references that turn empty once their object is destroyed; the static scan drops such
// entries from the list it is given while it looks for the nearest, and the member search first
// picks a list by the searcher's tag. The fixture's instance is created first and so holds the
// live slot 脚本, which later instances leave alone.
struct 生物列表测试 : 游戏测试 {
  生物列表* lists = nullptr;
  void SetUp() override { lists = e.create("生物列表").add<生物列表>(); }
};

}  // namespace

TEST_F(生物列表测试, AddsByTagOnceAndIgnoresOtherTags) {
  struct Case {
    const char* tag;
    // A pointer to member lets the table name the list in which an object with this tag must land.
    std::vector<eng::Ref<eng::Object>> 生物列表::*list;  // null: ignored
  };
  const Case cases[] = {
      {"敌人", &生物列表::敌人列表}, {"Player", &生物列表::友方列表}, {"友方", &生物列表::友方列表},
      {"建筑", &生物列表::建筑列表}, {"敌人子弹", nullptr},           {"Untagged", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // Counting all three lists together shows that an object enters only one of them, and that the
    // second call with the same object adds nothing.
    size_t before = lists->敌人列表.size() + lists->友方列表.size() + lists->建筑列表.size();
    eng::Object& o = 创建(c.tag, c.tag);
    lists->添加生物(&o);
    lists->添加生物(&o);
    size_t after = lists->敌人列表.size() + lists->友方列表.size() + lists->建筑列表.size();
    if (c.list) {
      EXPECT_EQ(after, before + 1);
      EXPECT_EQ((lists->*c.list).back().get(), &o);
    } else {
      EXPECT_EQ(after, before);
    }
  }
  lists->添加生物(nullptr);
}

TEST_F(生物列表测试, RemovesFromTheListOfItsTag) {
  eng::Object& player = 创建玩家();
  eng::Object& ally = 创建("友方", "友方");
  lists->添加生物(&player);
  lists->添加生物(&ally);
  lists->移除生物(&player);
  lists->移除生物(&player);
  lists->移除生物(nullptr);
  // Player and 友方 objects share this list; the repeated removal and the null one must leave the
  // ally untouched.
  EXPECT_EQ(lists->友方列表, (std::vector<eng::Ref<eng::Object>>{ally.ref()}));
}

TEST_F(生物列表测试, ScanPicksTheNearestAndPrunesDestroyedEntries) {
  struct Case {
    const char* name;
    std::vector<float> x;        // entries on the x axis, searched from the origin
    std::vector<int> destroyed;  // destroyed before the scan
    int expected;                // index into x, -1 for none
    size_t remaining;
  };
  // For 3, -3, 3 the distances tie, so a later entry replaces the best one only when it is
  // strictly nearer. The limit itself is excluded: 998.5 is found, 999 is not.
  const Case cases[] = {
      {"nearest wins", {5, 2, 8}, {}, 1, 3},
      {"equal distances: the earlier entry", {3, -3, 3}, {}, 0, 3},
      {"1000 units away is out of range", {1000}, {}, -1, 1},
      {"exactly 999 is out of range", {999}, {}, -1, 1},
      {"just inside 999", {998.5f}, {}, 0, 1},
      {"destroyed middle entry removed, the next still examined", {5, 1, 2}, {1}, 2, 2},
      {"every entry destroyed", {1, 2}, {0, 1}, -1, 0},
      {"empty list", {}, {}, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<eng::Ref<eng::Object>> list;
    std::vector<eng::Object*> objs;
    for (float x : c.x) {
      objs.push_back(&创建("敌人", "敌人", {x, 0, 0}));
      list.push_back(objs.back()->ref());
    }
    for (int i : c.destroyed) eng::destroy(objs[size_t(i)]);
    // Lets the destruction finish before the scan; the same-frame case has its own test.
    app.run_frames(1);
    // The radius does not limit the search.
    eng::Object* found = 生物列表::寻敌({0, 0, 0}, 0.5f, list);
    EXPECT_EQ(found, c.expected < 0 ? nullptr : objs[size_t(c.expected)]);
    EXPECT_EQ(list.size(), c.remaining);
    // The size alone would not show which entries were dropped, so the rest must all still be
    // live.
    for (auto& r : list) EXPECT_TRUE(r);
  }
}

TEST_F(生物列表测试, EntryMarkedForDestructionThisFrameIsAlreadyGone) {
  eng::Object& near = 创建("敌人", "敌人", {1, 0, 0});
  eng::Object& far = 创建("敌人", "敌人", {4, 0, 0});
  std::vector<eng::Ref<eng::Object>> list{near.ref(), far.ref()};
  eng::destroy(&near);
  // No frame has run since the destroy call, so the scan must already treat a marked object as
  // gone, although it was the nearer one.
  EXPECT_EQ(生物列表::寻敌({0, 0, 0}, 10, list), &far);
  EXPECT_EQ(list.size(), 1u);
}

TEST_F(生物列表测试, InactiveEntriesAreStillTargets) {
  eng::Object& o = 创建("敌人", "敌人", {1, 0, 0});
  o.set_active(false);
  std::vector<eng::Ref<eng::Object>> list{o.ref()};
  // Being switched off does not remove an object from the search; only destruction does.
  EXPECT_EQ(生物列表::寻敌({0, 0, 0}, 1, list), &o);
}

TEST_F(生物列表测试, SearchByTheSearchersSide) {
  eng::Object& enemy = 创建("敌人", "敌人", {2, 0, 0});
  eng::Object& ally = 创建("友方", "友方", {-2, 0, 0});
  lists->添加生物(&enemy);
  lists->添加生物(&ally);
  struct Case {
    const char* tag;
    eng::Object* expected;
  };
  // 敌人 looks among the friends and 友方 among the enemies. Other tags, Player included, get no
  // target although both lists have entries nearby.
  const Case cases[] = {{"敌人", &ally}, {"友方", &enemy}, {"Player", nullptr}, {"建筑", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    eng::Object& searcher = 创建("搜索者", c.tag);
    EXPECT_EQ(lists->寻敌(&searcher, 5), c.expected);
  }
  EXPECT_EQ(lists->寻敌(nullptr, 5), nullptr);
}

TEST_F(生物列表测试, FirstRunAddsThePlayerAndHandsPriorityTargetsToTheLiveLists) {
  eng::Object& player = 创建玩家();
  eng::Object& boss = 创建("首领", "敌人");
  eng::Object& base = 创建("基地", "友方");
  // A second instance, as a scene may carry one: its priority targets have to end up in the live
  // instance, whose slot it does not take.
  auto* placed = e.create("场景生物列表").add<生物列表>();
  placed->敌人最优先 = boss.ref();
  placed->友方最优先 = base.ref();
  EXPECT_EQ(生物列表::脚本.get(), lists) << "the first instance stays live";

  app.run_frames(1);
  ASSERT_EQ(lists->友方列表.size(), 1u);
  EXPECT_EQ(lists->友方列表[0].get(), &player);
  EXPECT_EQ(placed->友方列表.size(), 1u) << "each instance adds the player to its own lists";
  EXPECT_EQ(lists->敌人最优先.get(), &boss);
  EXPECT_EQ(lists->友方最优先.get(), &base);
}

TEST_F(生物列表测试, RunSceneLoadSetsTheFriendlyPriorityToThePlayerWhenEmpty) {
  eng::Object& player = 创建玩家();
  struct Case {
    int index;
    bool preset;
    bool expect_player;
  };
  // Scenes 0 and 1 leave an empty priority empty, while 2 and 5 fill it with the player. In scene
  // 3 the target set beforehand stays.
  const Case cases[] = {{0, false, false}, {1, false, false}, {2, false, true}, {5, false, true}, {3, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    eng::Object& other = 创建("基地", "友方");
    // Set anew for each case, because the player put in by an earlier case would otherwise count
    // as already chosen.
    lists->友方最优先 = c.preset ? other.ref() : eng::Ref<eng::Object>();
    游戏设置::切换场景事件.raise(c.index);
    EXPECT_EQ(lists->友方最优先.get(), c.expect_player ? &player : (c.preset ? &other : nullptr));
  }
}

TEST_F(生物列表测试, DestroyedListLeavesTheSceneEventAndTheLiveSlot) {
  eng::destroy(&lists->object());
  app.run_frames(1);
  EXPECT_FALSE(生物列表::脚本);
  // The event is static and outlives the lists; a subscription left in it would reach a destroyed
  // instance at the next scene change.
  EXPECT_TRUE(游戏设置::切换场景事件.empty());
}
