// The slot bar's intake: equal entries merge by the catalogue's rules as the
// last copy arrives, and a full bar refuses.
#include "game/player/玩家属性.h"

#include <vector>

#include "../core/游戏测试夹具.h"
#include "game/core/字典.h"

namespace {

// Fixture for the slot bar. Tests fill 玩家属性::道具组 by hand, offer one entry, then compare the whole
// bar by ID, so the position of a merge result counts as well.
struct 格子测试 : 游戏测试 {
  void SetUp() override {
    字典::加载道具();
    字典::加载配件升级();
  }
  static std::vector<int> IDs() {
    std::vector<int> v;
    for (const 炮台属性类& s : 玩家属性::道具组) v.push_back(s.ID);
    return v;
  }
};

}  // namespace

TEST_F(格子测试, ThreeEqualEntriesMergeAndAFullBarRefuses) {
  struct Case {
    const char* 名;
    std::vector<int> 之前;
    int 放入;
    bool 接受;
    std::vector<int> 之后;
  };
  // Three 1s become a 2, and with {2, 1, 2, 1} that new 2 meets the two already held and becomes a
  // 3 in the first slot.
  const Case cases[] = {
      {"first empty slot", {0, 0, 0, 0}, 1, true, {1, 0, 0, 0}},
      {"two held, the third merges", {1, 41, 1, 0}, 1, true, {2, 41, 0, 0}},
      {"the merge result merges on", {2, 1, 2, 1}, 1, true, {3, 0, 0, 0}},
      {"full and no match", {41, 61, 71, 81}, 1, false, {41, 61, 71, 81}},
      {"full but a merge frees room", {1, 1, 71, 81}, 1, true, {2, 0, 71, 81}},
      {"no merge rule: a slot only", {111, 111, 111, 0}, 111, true, {111, 111, 111, 111}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.名);
    玩家属性::道具组.clear();
    for (int id : c.之前) 玩家属性::道具组.push_back(炮台属性类{id, id % 10});
    // The query runs before the grant on the same bar, so it must leave the bar unchanged for both
    // answers to agree.
    EXPECT_EQ(玩家属性::可以获得(c.放入), c.接受);
    EXPECT_EQ(玩家属性::获得道具(炮台属性类{c.放入, c.放入 % 10}), c.接受);
    EXPECT_EQ(IDs(), c.之后);
  }
}

TEST_F(格子测试, TheMergedEntryKeepsTheLevelTheItemCameWith) {
  玩家属性::道具组 = {炮台属性类{1, 1}, 炮台属性类{1, 1}, {}, {}};
  ASSERT_TRUE(玩家属性::获得道具(炮台属性类{1, 1}));
  // The ID moves on from 1 to 2 while 等级 stays at 1.
  EXPECT_EQ(玩家属性::道具组[0].ID, 2);
  EXPECT_EQ(玩家属性::道具组[0].等级, 1);
}
