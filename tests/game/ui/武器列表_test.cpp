// The weapon list: turrets by level before passive items, counts and prices,
// the discard window paying per unit really given up, the hand-over of a
// choice to its receiver, and following the management mode.
#include "game/ui/武器列表.h"

#include <gtest/gtest.h>

#include "engine/core/message.h"
#include "game/core/消息.h"
#include "game/ui/UI管理.h"
#include "tests/game/ui/管理界面夹具.h"

namespace {

using 列表测试 = 管理界面测试;

TEST_F(列表测试, TurretsComeByLevelInMapOrderThenPassiveItems) {
  武器列表::道具组类型 组;
  // The insertion order is deliberately mixed, since IDs of equal level keep it: 21, 11, 1 for
  // level 1, then 12, 2, and the passive 10002 before 10001. Sorting by number would fail.
  for (auto [ID, n] : {std::pair{10002, 1}, {12, 2}, {21, 1}, {2, 3}, {11, 4}, {10001, 2}, {1, 1}, {777, 5}})
    组[ID] = n;
  const auto 排序 = 武器列表::排序(组);
  std::vector<int> ids;
  for (auto [ID, n] : 排序) ids.push_back(ID);
  EXPECT_EQ(ids, (std::vector<int>{21, 11, 1, 12, 2, 10002, 10001})) << "777 is not in the catalogue";

  武器列表& l = 建列表();
  l.打开(&l.object(), 武器列表用途::丢弃, 组, 50, false);
  EXPECT_EQ(l.显示中的ID(), ids);
  // Both labels show the total of units listed: 11 turrets plus 3 passive items. The five units of
  // 777 are left out along with its entry.
  EXPECT_EQ(文本(l.武器数量), "14");
  EXPECT_EQ(文本(l.道具数量), "14");
  eng::Object& 机枪 = *条目(11);
  EXPECT_EQ(文本(机枪, "名称"), "机枪Lv1");
  EXPECT_EQ(文本(机枪, "数量"), "x4");
  EXPECT_EQ(机枪.find_child("图标")->get<eng::UiImage>()->sprite, 字典::道具.find(11)->图片);
  EXPECT_FALSE(机枪.find_child("材料")->active_self()) << "prices hidden";

  // Shorter content hides the rest; prices shown.
  武器列表::道具组类型 少;
  少[11] = 1;
  l.打开(&l.object(), 武器列表用途::选中, 少, 0, true);
  EXPECT_EQ(l.显示中的ID(), (std::vector<int>{11}));
  EXPECT_TRUE(条目(11)->find_child("材料")->active_self());
  EXPECT_EQ(文本(*条目(11), "材料"), "500");
  EXPECT_EQ(文本(l.武器数量), "1");
}

TEST_F(列表测试, DiscardingPaysThePricePerUnitGivenUp) {
  struct 例 {
    const char* 名;
    bool 全部;
    int 剩下;
    int 得到;
  };
  for (const 例& c : {例{"one", false, 3, 500}, 例{"all", true, 0, 4 * 500}}) {
    SCOPED_TRACE(c.名);
    // Holdings and materials are static, so each round clears them and reloads the catalogue
    // before setting up its own four units.
    清空静态();
    字典::加载道具();
    武器列表& l = 建列表();
    玩家状态::玩家武器[11] = 4;
    玩家状态::材料 = 0;
    l.刷新武器列表_默认数据();
    eng::Object& 项 = *条目(11);
    // The click only opens the window and records the ID; holdings and materials change when one
    // of the discard buttons is pressed.
    项.get<eng::UiButton>()->click();
    ASSERT_TRUE(l.丢弃窗口->active_self());
    EXPECT_EQ(l.丢弃物品ID, 11);
    if (c.全部) l.按钮_丢弃全部();
    else l.按钮_丢弃一个();
    EXPECT_EQ(持有(11), c.剩下);
    EXPECT_EQ(玩家状态::材料, c.得到);
    EXPECT_FALSE(l.丢弃窗口->active_self());
    EXPECT_EQ(l.显示中的ID().empty(), c.剩下 == 0);
    // Nothing more once nothing is held.
    if (c.全部) {
      // With nothing left to remove, both buttons pay nothing. The payment follows the units taken
      // out, not the number of presses.
      l.按钮_丢弃全部();
      l.按钮_丢弃一个();
      EXPECT_EQ(玩家状态::材料, c.得到);
    }
    l.object().set_active(false);
    eng::destroy(&l.object());
    app.run_frames(1);
  }
}

TEST_F(列表测试, DiscardingAPassiveItemCountsItsOwnHoldings) {
  武器列表& l = 建列表();
  玩家状态::玩家道具[10002] = 2;
  玩家状态::材料 = 0;
  l.刷新武器列表_默认数据();
  条目(10002)->get<eng::UiButton>()->click();
  l.按钮_丢弃全部();
  // Passive items live in their own map, and discarding the last unit erases the key instead of
  // leaving a count of 0.
  EXPECT_FALSE(玩家状态::玩家道具.contains(10002));
  EXPECT_EQ(玩家状态::材料, 2 * 5000);
  l.按钮_取消丢弃();
  EXPECT_FALSE(l.丢弃窗口->active_self());
}

// Stands in for a slot marker: it records each ID that arrives through the 武器列表选中武器 message, so a
// test can count deliveries.
struct 接收者 : eng::Comp<接收者> {
  std::vector<int> 收到;
  void 选中(int ID) { 收到.push_back(ID); }
  static void messages(eng::MessageTable& t) { t.on<&接收者::选中>(消息::武器列表选中武器); }
};

TEST_F(列表测试, TheInstallAndSelectUsesHandTheChoiceToAnActiveReceiverOnly) {
  武器列表& l = 建列表();
  eng::Object& o = e.create("接收");
  auto* r = o.add<接收者>();
  武器列表::道具组类型 组;
  组[1] = 2;
  l.打开(&o, 武器列表用途::选中, 组, 0, true);
  条目(1)->get<eng::UiButton>()->click();
  EXPECT_EQ(r->收到, (std::vector<int>{1}));
  EXPECT_FALSE(l.丢弃窗口->active_self()) << "no discard window in the select use";
  o.set_active(false);
  // The list still has this receiver from its opening and its entry can still be clicked, but the
  // message is dropped while the receiver is inactive, so the count stays at 1.
  条目(1)->get<eng::UiButton>()->click();
  EXPECT_EQ(r->收到.size(), 1u) << "an inactive receiver gets nothing";
}

TEST_F(列表测试, ItFollowsTheManagementModeAndOpensWithTheDefaultContent) {
  武器列表& l = 建列表();
  e.create("UI管理").add<UI管理>();
  玩家状态::玩家武器[2] = 1;
  玩家状态::玩家道具[10001] = 1;
  app.run_frames(1);
  auto* anim = l.object().get<eng::Animator>();
  EXPECT_FALSE(anim->get_bool("激活"));
  eng::Object& 面板 = e.create("面板");
  面板.add<eng::Animator>();
  // The test never calls 打开 on the list. The list notices the management mode by itself in the
  // next frame, raises its animator flag and fills itself from both holdings maps.
  UI管理::打开UI界面(&面板);
  app.run_frames(1);
  EXPECT_TRUE(anim->get_bool("激活"));
  EXPECT_EQ(l.用途, 武器列表用途::丢弃);
  EXPECT_EQ(l.显示中的ID(), (std::vector<int>{2, 10001}));
  UI管理::关闭UI界面();
  app.run_frames(1);
  EXPECT_FALSE(anim->get_bool("激活"));
}

}  // namespace
