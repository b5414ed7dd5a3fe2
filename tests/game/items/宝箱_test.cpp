// Chests: the price of a placed and of an unconfigured chest, entering and
// leaving with the shared panel, opening by key or button for exactly the
// price, one crate per pool, gone a tenth of a second later.
#include "game/items/宝箱.h"

#include <algorithm>

#include "engine/core/sprite.h"
#include "game/items/物品池.h"
#include "宝箱测试夹具.h"

namespace {

struct 宝箱测试 : 宝箱测试夹具 {
  // With 配置 false only the tier is set and 设置属性 is never called, so the chest has to work out its
  // own price and pools. With true it gets the catalogue row's picture, pools and price. The row
  // is dereferenced unchecked, so this relies on the fixture having loaded 字典::宝箱 first.
  宝箱& 普通宝箱(eng::Vec3 点, bool 配置) {
    宝箱& b = 放置<宝箱>(点);
    b.类型 = 宝箱等级类型::普通;
    if (配置) {
      const 宝箱参数类& 行 = *字典::宝箱.find(宝箱等级类型::普通);
      b.设置属性(行.图片地址, 行.物品池组, 行.花费材料);
    }
    return b;
  }
};

bool 含有(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

}  // namespace

TEST_F(宝箱测试, APlacedChestCostsItsRowAndAnUnconfiguredOneVariesByATenth) {
  宝箱& 放 = 普通宝箱({0, 0, 0}, true);
  // A configured chest keeps its settings even with no picture.
  宝箱& 无图 = 放置<宝箱>({0, 10, 0});
  无图.设置属性("", {物品池类型::芯片}, 555);
  std::vector<宝箱*> 随机;
  // Chests stand 3 apart from x = 100, so their radius 1 volumes do not touch each other or the
  // player waiting at x = -20.
  for (int i = 0; i < 200; ++i) 随机.push_back(&普通宝箱({100.0f + i * 3, 0, 0}, false));
  app.run_frames(1);
  EXPECT_EQ(放.花费, 2000);
  EXPECT_EQ(放.宝箱图片, "Texture/UI/宝箱/普通");
  EXPECT_EQ(放.object().get<eng::SpriteRenderer>()->image, "Texture/UI/宝箱/普通");
  EXPECT_EQ(无图.花费, 555);
  EXPECT_EQ(无图.物品池, std::vector<物品池类型>{物品池类型::芯片});
  int 最低 = 1 << 30, 最高 = 0;
  for (宝箱* b : 随机) {
    最低 = std::min(最低, b->花费);
    最高 = std::max(最高, b->花费);
    EXPECT_EQ(b->物品池, (std::vector<物品池类型>{物品池类型::武器_中级, 物品池类型::低级}));
  }
  // The row price is 2000, so a tenth either way spans 1800 to 2200 with the top end excluded. The
  // two checks that follow need draws from the outer parts of that range; a constant 2000 would
  // pass these bounds but fail those.
  EXPECT_GE(最低, 1800);
  EXPECT_LE(最高, 2199);
  EXPECT_LT(最低, 1900) << "the price spreads over the range";
  EXPECT_GT(最高, 2100);
}

TEST_F(宝箱测试, OpeningTakesThePriceAndSpillsOneCratePerPool) {
  eng::Object& 面 = 面板("宝箱信息UI");
  宝箱& b = 普通宝箱({0, 0, 0}, true);
  app.run_frames(1);
  EXPECT_EQ(面.find_child("描述")->get<eng::UiText>()->text, "解锁(F)");
  开到({0, 0, 0});
  EXPECT_EQ(宝箱::进入的物体.get(), nullptr) << "a chest cannot be entered in its first second";
  // The contact in the first second was ignored, so the player drives off and comes back after the
  // wait to make a fresh entry.
  开到({-20, 0, 0});
  app.run_seconds(1);
  开到({0, 0.5f, 0});
  ASSERT_EQ(宝箱::进入的物体.get(), &b.object());
  EXPECT_EQ(面.find_child("花费")->get<eng::UiText>()->text, "2000");
  EXPECT_NE(面.local_position(), 宝箱::关闭位置);

  // One short of the price. The refused press must leave the chest entered, because the next
  // press, with 2500, opens it without driving up again and leaves 2500 - 2000 = 500.
  玩家状态::材料 = 1999;
  app.tap(eng::Key::F);
  app.run_frames(1);
  EXPECT_EQ(玩家状态::材料, 1999) << "too few materials: the chest stays closed";
  EXPECT_TRUE(箱子ID().empty());

  玩家状态::材料 = 2500;
  app.tap(eng::Key::F);
  app.run_frames(1);
  EXPECT_EQ(玩家状态::材料, 500);
  EXPECT_EQ(玩家状态::本局花费材料, 2000);
  const std::vector<int> ids = 箱子ID();
  ASSERT_EQ(ids.size(), 2u);
  // Crates come in the order of the chest's pool list: first the 武器_中级 draw, then the 低级 one.
  EXPECT_TRUE(含有(物品池::内容(物品池类型::武器_中级), ids[0]));
  EXPECT_TRUE(含有({10001, 10002, 10004}, ids[1]));
  EXPECT_EQ(面.local_position(), 宝箱::关闭位置);
  EXPECT_EQ(宝箱::进入的物体.get(), nullptr);
  // The chest still exists for a tenth of a second after opening, so this press tests that it
  // cannot be paid for twice in that time.
  app.tap(eng::Key::F);
  app.run_frames(1);
  EXPECT_EQ(箱子ID().size(), 2u) << "opened once";
  app.run_seconds(0.1);
  EXPECT_EQ(e.find("物体"), nullptr) << "gone a tenth of a second later";
}

TEST_F(宝箱测试, A799MaterialPlayerCannotOpenAn800ChestButThePanelButtonOpensOne) {
  面板("宝箱信息UI");
  宝箱& b = 放置<宝箱>({0, 0, 0});
  b.设置属性("Texture/UI/宝箱/低级", {物品池类型::武器_低级, 物品池类型::最低级}, 800);
  app.run_seconds(1.1);
  开到({0, 0, 0});
  ASSERT_EQ(宝箱::进入的物体.get(), &b.object());
  玩家状态::材料 = 799;
  // The results are read right after the click with no frame run between, so opening by button
  // must finish within the call.
  宝箱::按钮->click();
  EXPECT_EQ(玩家状态::材料, 799);
  EXPECT_TRUE(箱子ID().empty());
  玩家状态::材料 = 800;
  宝箱::按钮->click();
  EXPECT_EQ(玩家状态::材料, 0);
  EXPECT_EQ(箱子ID().size(), 2u);
}

TEST_F(宝箱测试, LeavingParksThePanelAndOnlyTheEnteredChestOpens) {
  eng::Object& 面 = 面板("宝箱信息UI");
  宝箱& a = 普通宝箱({0, 0, 0}, true);
  宝箱& c = 普通宝箱({10, 0, 0}, true);
  app.run_seconds(1.1);
  开到({10, 0, 0});
  ASSERT_EQ(宝箱::进入的物体.get(), &c.object());
  玩家状态::材料 = 100000;
  // 100000 covers the 2000 price easily, so only the check against the entered chest can stop this
  // direct call.
  a.解锁();
  EXPECT_EQ(玩家状态::材料, 100000) << "a chest the player is not at";
  开到({-20, 0, 0});
  EXPECT_FALSE(c.是否启用);
  EXPECT_EQ(面.local_position(), 宝箱::关闭位置);
  宝箱::按钮->click();
  EXPECT_EQ(玩家状态::材料, 100000);

  游戏设置::平台 = ::发布平台::安卓;
  // Dropping the cached panel forces 找到面板 to look it up again and rewrite its text for the
  // platform just set.
  宝箱::信息显示.reset();
  EXPECT_TRUE(宝箱::找到面板());
  EXPECT_EQ(面.find_child("描述")->get<eng::UiText>()->text, "解锁") << "touch shows no key";
}
