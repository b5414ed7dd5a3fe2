// The merge menu: its cost (2.5 × the result's price, doubled in the
// nightmare mode) and texts, the lists it offers with placed units taken
// out, a merge that gives up before it grants, and the failure message.
#include "game/ui/道具升级菜单.h"

#include <gtest/gtest.h>

#include "game/core/游戏设置.h"
#include "game/ui/确认面板.h"
#include "tests/game/ui/管理界面夹具.h"

namespace {

// The menu's object tree is assembled by hand and wired to the component, while holdings and money
// are set straight in 玩家状态. A test calls 建列表 and 建菜单, sets what the player owns, then opens the
// menu. The first pick from the list becomes the target; after 按钮_材料, further picks become
// materials. 按钮_合成 then either completes the merge or reports the failure.
struct 合成测试 : 管理界面测试 {
  道具升级菜单* 菜单 = nullptr;

  道具升级菜单& 建菜单() {
    eng::Object& o = e.create("道具升级菜单");
    o.add<eng::Animator>();
    eng::Object& 目标 = e.create("目标槽", &o);
    目标.add<eng::UiButton>();
    e.create("图标", &目标).add<eng::UiImage>()->sprite = "空";
    eng::Object& 材料 = e.create("材料槽", &o);
    材料.add<eng::UiButton>();
    // Four slots match 最大材料数 below; keep the two numbers equal when changing either.
    for (int i = 0; i < 4; ++i) {
      eng::Object& s = e.create("槽", &材料);
      e.create("Image", &s).add<eng::UiImage>();
    }
    eng::Object& 描述 = e.create("描述", &o);
    e.create("图标", &描述).add<eng::UiImage>();
    文字子(描述, "名称");
    文字子(描述, "描述");
    eng::Object& 合成 = e.create("合成", &o);
    合成.add<eng::UiButton>();
    eng::Object& 概率 = e.create("概率", &合成);
    e.create("概率", &概率).add<eng::UiImage>();
    文字子(概率, "Text");
    auto* m = o.add<道具升级菜单>();
    m->目标槽 = 目标.ref();
    m->材料槽 = 材料.ref();
    m->描述 = 描述.ref();
    m->合成 = 合成.ref();
    m->最大材料数 = 4;
    菜单 = m;
    return *m;
  }

  std::string 进度文字() const { return 文本(*菜单->合成->find_child("概率"), "Text"); }
  bool 可按() const { return 菜单->合成->get<eng::UiButton>()->interactable; }
};

TEST_F(合成测试, TheCostAndTextFollowTheMaterialsAndTheMode) {
  建列表();
  建菜单();
  玩家状态::玩家武器[1] = 1;
  struct 例 {
    游戏模式 模式;
    int 材料;
    std::string 文字;
    bool 可按;
  };
  // The result costs 600, so 2.5 × 600 = 1500, or 3000 in the nightmare mode. Holding exactly the
  // cost is enough; 1499 is one short.
  const 例 例子[] = {
      {游戏模式::无尽模式, 1499, "1499 / 1500", false},
      {游戏模式::无尽模式, 1500, "升级", true},
      {游戏模式::无尽梦魇, 1500, "1500 / 3000", false},
      {游戏模式::无尽梦魇, 3000, "升级", true},
  };
  for (const 例& c : 例子) {
    游戏设置::游戏模式 = c.模式;
    玩家状态::材料 = c.材料;
    // Reopening drops the pick left by the previous case, which is why the text is back to 不可用
    // before anything is selected.
    菜单->打开UI();
    EXPECT_EQ(进度文字(), "不可用");
    EXPECT_FALSE(可按());
    // The pick arrives here as a message, the way the menu can receive it without a direct call;
    // the later cases call the method itself.
    eng::send(&菜单->object(), 消息::武器列表选中武器, 1);
    EXPECT_EQ(菜单->待升级物品, 1);
    EXPECT_EQ(进度文字(), c.文字);
    EXPECT_EQ(可按(), c.可按);
    EXPECT_EQ(文本(*菜单->描述, "名称"), "轨道炮Lv2");
  }
  // A result without a price cannot be made; 241 → 242 are a vehicle's own weapons.
  玩家状态::玩家武器[241] = 1;
  菜单->打开UI();
  菜单->武器列表选中武器(241);
  EXPECT_EQ(进度文字(), "特殊道具无法升级");
  EXPECT_FALSE(可按());
}

TEST_F(合成测试, TheListsLeaveOutWhatIsPlacedAndTheHoldingsStay) {
  建列表();
  建菜单();
  玩家状态::玩家武器[1] = 2;
  玩家状态::玩家武器[4] = 1;  // the last level: no next one
  玩家状态::玩家武器[11] = 1;
  玩家状态::玩家道具[10001] = 1;
  菜单->打开UI();
  EXPECT_EQ(列表->用途, 武器列表用途::选中);
  EXPECT_EQ(列表->显示中的ID(), (std::vector<int>{1, 11})) << "only what has a next item";
  EXPECT_TRUE(条目(1)->find_child("材料")->active_self()) << "prices shown";
  菜单->武器列表选中武器(1);
  EXPECT_EQ(文本(*条目(1), "数量"), "x1");
  菜单->按钮_材料();
  // The material list also takes in items without a next level, hence 4 and 10001. Item 1 stays
  // because one of its two is still free.
  EXPECT_EQ(列表->显示中的ID(), (std::vector<int>{1, 11, 4, 10001}));
  菜单->武器列表选中武器(11);
  菜单->武器列表选中武器(1);
  // With 11 and the second 1 taken as materials, no free unit of either is left, so both vanish
  // from the list.
  EXPECT_EQ(列表->显示中的ID(), (std::vector<int>{4, 10001}));
  EXPECT_EQ(菜单->材料槽->child(0)->name, "11");
  EXPECT_TRUE(菜单->材料槽->child(1)->active_self());
  EXPECT_FALSE(菜单->材料槽->child(2)->active_self());
  // Clicking slot 0 returns 11 and leaves the material list as {1}; the holdings below never
  // changed, since placing only affects what is listed.
  菜单->按钮_单个材料(*菜单->材料槽->child(0));
  EXPECT_EQ(菜单->材料, (std::vector<int>{1}));
  EXPECT_EQ(持有(1), 2);
  EXPECT_EQ(持有(11), 1);
}

TEST_F(合成测试, AMergePaysGivesUpAndThenGrants) {
  建列表();
  建菜单();
  // Five of level 2 held: a result granted before the material left would complete a six.
  玩家状态::玩家武器[1] = 1;
  // Giving up one first makes 5 - 1 + 1 = 5. Granting first would reach 6 for a moment, and the
  // zero count of item 3 shows that this did not happen.
  玩家状态::玩家武器[2] = 5;
  玩家状态::材料 = 2000;
  菜单->打开UI();
  菜单->武器列表选中武器(1);
  菜单->按钮_材料();
  菜单->武器列表选中武器(2);
  菜单->按钮_合成();
  // 2000 - 1500 = 500.
  EXPECT_EQ(玩家状态::材料, 500);
  EXPECT_EQ(持有(1), 0);
  EXPECT_EQ(持有(2), 5) << "one 2 given up, one 2 made";
  EXPECT_EQ(持有(3), 0);
  EXPECT_EQ(菜单->待升级物品, 0);
  EXPECT_TRUE(菜单->材料.empty());
  EXPECT_EQ(菜单->模式, 按下按钮::目标槽);
}

TEST_F(合成测试, WithoutTheMaterialsTheMessageSaysSoAndNothingChanges) {
  建列表();
  建菜单();
  eng::Object& p = e.create("确认面板");
  auto* panel = p.add<确认面板>();
  panel->标题 = 文字子(p, "标题").ref();
  panel->内容 = 文字子(p, "内容").ref();
  玩家状态::玩家武器[1] = 1;
  玩家状态::材料 = 1499;
  菜单->打开UI();
  菜单->武器列表选中武器(1);
  // Calling the method directly skips the button's interactable state, so the merge itself must
  // check the money. The pick is cleared even though nothing was spent.
  菜单->按钮_合成();
  EXPECT_EQ(玩家状态::材料, 1499);
  EXPECT_EQ(持有(1), 1);
  EXPECT_EQ(持有(2), 0);
  EXPECT_TRUE(panel->已打开());
  EXPECT_EQ(文本(panel->标题), "合成失败");
  EXPECT_EQ(文本(panel->内容), "合成失败,材料不足");
  EXPECT_EQ(菜单->待升级物品, 0);
}

}  // namespace
