// Every passive item of the catalogue has an item-bar template, so a grant of
// any of them shows in the item bar; an item's own template takes its place.
#include "content/templates/被动道具.h"
#include "content/templates/被动道具_效果.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/items/被动道具.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

struct 被动道具模板测试 : 游戏测试 {
  void SetUp() override {
    游戏设置::打开调试模式 = true;  // the debug item has its row too
    字典::加载道具();
    content::定义_被动道具();
  }
};

/// Stands for an item with its own effect.
struct 自有效果 : eng::Comp<自有效果, 被动道具> {};

}  // namespace

TEST_F(被动道具模板测试, EveryPassiveCatalogueItemHasAnItemBarObject) {
  int n = 0;
  for (const auto& [id, row] : 字典::道具) {
    if (row.道具种类 != 道具种类::被动道具) continue;
    ++n;
    SCOPED_TRACE(row.Name);
    const eng::Object* t = eng::load(row.地址);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->get<被动道具>());
    EXPECT_TRUE(t->get<eng::UiHover>()) << "the pointer opens the tooltip";
    ASSERT_TRUE(t->find_child("道具"));
    EXPECT_TRUE(t->find_child("道具")->get<eng::UiImage>());
    ASSERT_TRUE(t->find_child("数量"));
    EXPECT_TRUE(t->find_child("数量")->get<eng::UiText>());
  }
  EXPECT_EQ(n, static_cast<int>(content::被动道具名称().size()));
}

TEST_F(被动道具模板测试, AnItemsOwnTemplateReplacesTheCommonOneEitherWay) {
  const std::string 路径 = 字典::道具.find(10001)->地址;
  eng::define_template(路径, [](eng::Builder& b) { b.root().add<自有效果>(); });
  content::定义_被动道具();
  ASSERT_TRUE(eng::load(路径));
  EXPECT_TRUE(eng::load(路径)->get<自有效果>()) << "registered before: kept";

  eng::define_template(字典::道具.find(10002)->地址, [](eng::Builder& b) { b.root().add<自有效果>(); });
  ASSERT_TRUE(eng::load(字典::道具.find(10002)->地址));
  EXPECT_TRUE(eng::load(字典::道具.find(10002)->地址)->get<自有效果>()) << "registered after: replaces";
  // Templates are process-wide: the other tests see the game's own again.
  eng::define_template(路径, content::道具格模板);
  eng::define_template(字典::道具.find(10002)->地址, content::道具格模板);
  content::定义_被动道具_效果();
}
