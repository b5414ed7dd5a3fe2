// The shop panel bound to the shop model: it takes the shop's texts and tier
// swatches, shows one tier-coloured card per offer, buys through a card,
// sells through the weapon list in its select use, and closes the shop when
// management mode ends. No shop in the nightmare mode: the panel says so.
#include "game/ui/商店面板.h"

#include <gtest/gtest.h>

#include "game/core/游戏设置.h"
#include "game/items/商店系统.h"
#include "game/ui/UI管理.h"
#include "tests/game/ui/管理界面夹具.h"

namespace {

struct 商店面板测试 : 管理界面测试 {
  商店系统* 店 = nullptr;
  商店面板* 面板 = nullptr;

  void 建店() {
    店 = e.create("游戏系统").add<商店系统>();
    店->抽签 = [] { return 0.0f; };  // every offer from the lowest tier
    eng::Object& o = e.create("商店");
    o.add<eng::Animator>();
    eng::Object& 列表 = e.create("列表", &o);
    eng::Object& 卡 = e.create("卡", &列表);
    卡.add<eng::UiImage>();
    卡.add<eng::UiButton>();
    e.create("图标", &卡).add<eng::UiImage>();
    文字子(卡, "名称");
    文字子(卡, "材料");
    eng::Object& 等级 = e.create("等级行", &o);
    for (int i = 0; i < 5; ++i) {
      eng::Object& 格 = e.create("格", &等级);
      e.create("颜色", &格).add<eng::UiImage>();
      文字子(格, "名称");
      文字子(格, "概率");
    }
    面板 = o.add<商店面板>();
    面板->列表 = 列表.ref();
    面板->等级行 = 等级.ref();
    面板->材料数 = 文字子(o, "材料数").ref();
    面板->容量数 = 文字子(o, "容量数").ref();
    面板->刷新价格 = 文字子(o, "刷新价格").ref();
    面板->升级价格 = 文字子(o, "升级价格").ref();
    面板->扩容价格 = 文字子(o, "扩容价格").ref();
    面板->不可用提示 = 文字子(o, "不可用提示").ref();
    面板->不可用提示->set_active(false);
    面板->空货架提示 = 文字子(o, "空货架提示").ref();
    // Created after the shop, as a run scene's panel is: it binds at once.
    面板->on_create();
  }
};

TEST_F(商店面板测试, TheOffersShowAsTierColouredCardsAndACardBuys) {
  建列表();
  建店();
  e.create("UI管理").add<UI管理>();
  玩家状态::材料 = 100000;
  店->初始化();
  app.run_seconds(1.05);
  UI管理::是否打开UI = true;
  面板->打开();
  ASSERT_TRUE(店->激活);
  EXPECT_EQ(列表->用途, 武器列表用途::选中);
  EXPECT_EQ(列表->触发物体.get(), &店->object()) << "the weapon list sells to the shop";
  ASSERT_EQ(店->商店物品.size(), 3u);
  const std::vector<int> 货 = 店->商店物品;
  EXPECT_EQ(面板->显示中的ID(), 货);
  EXPECT_FALSE(面板->空货架提示->active_self());
  eng::Object& 卡 = *面板->列表->child(0);
  EXPECT_EQ(卡.get<eng::UiImage>()->color, 商店系统::等级颜色(货[0]));
  EXPECT_EQ(文本(卡, "名称"), 字典::道具.find(货[0])->Name);
  EXPECT_EQ(文本(卡, "材料"), std::to_string(商店系统::价格(货[0])));
  EXPECT_EQ(文本(面板->容量数), "3/3");
  EXPECT_EQ(文本(面板->刷新价格), "1000");
  EXPECT_EQ(文本(*面板->等级行->child(0), "概率"), 商店系统::概率文本(店->等级划分[0].当前刷新概率));

  const int 之前 = 玩家状态::材料;
  卡.get<eng::UiButton>()->click();
  EXPECT_EQ(玩家状态::材料, 之前 - 商店系统::价格(货[0]));
  EXPECT_TRUE(面板->显示中的ID().empty()) << "one purchase empties the row";
  EXPECT_TRUE(面板->空货架提示->active_self());
  EXPECT_EQ(文本(面板->材料数), std::to_string(玩家状态::材料));

  // Leaving management mode closes the shop; the list goes back to discarding.
  UI管理::是否打开UI = false;
  app.run_frames(1);
  EXPECT_FALSE(店->激活);
  EXPECT_EQ(列表->用途, 武器列表用途::丢弃);
}

TEST_F(商店面板测试, SellingGoesThroughTheWeaponList) {
  建列表();
  建店();
  玩家状态::玩家武器[11] = 2;
  玩家状态::材料 = 0;
  面板->打开();
  ASSERT_NE(条目(11), nullptr);
  EXPECT_TRUE(条目(11)->find_child("材料")->active_self()) << "prices shown for selling";
  条目(11)->get<eng::UiButton>()->click();
  EXPECT_EQ(持有(11), 1);
  EXPECT_EQ(玩家状态::材料, 500);
  EXPECT_EQ(文本(*条目(11), "数量"), "x1");
}

TEST_F(商店面板测试, TheNightmareModeHasNoShop) {
  建列表();
  建店();
  游戏设置::游戏模式 = 游戏模式::无尽梦魇;
  面板->打开();
  EXPECT_FALSE(店->激活);
  EXPECT_TRUE(面板->不可用提示->active_self());
  面板->关闭();
  EXPECT_FALSE(面板->不可用提示->active_self());
}

}  // namespace
