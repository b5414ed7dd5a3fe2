// The debug panel: it lists its enemies as rows registered by index in the
// monster table, spawns a row's enemy just outside the view, adds money,
// places the practice dummy above the player, and shows only in the test
// scene.
#include "game/ui/调试界面.h"
#include "game/ui/UI管理.h"

#include <string>

#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/ui/自适应分辨率.h"
#include "../core/游戏测试夹具.h"

namespace {

// Each test works on a small scene made by hand: a player at (3, 4), an enemy group, two inactive
// templates and a list with one row. 面板 adds a panel over that scene, and the tests read the
// results from the list's children, the 字典::怪物 table and the 玩家状态 statics. They press rows through
// their buttons or call the panel's methods directly, and raise the scene event to drive its
// visibility.
struct 调试界面测试 : 游戏测试 {
  eng::Object* 列表 = nullptr;
  eng::Object* 敌人组 = nullptr;
  eng::Object* 玩家 = nullptr;
  生物列表* 生物 = nullptr;
  eng::Object* 飞机 = nullptr;
  eng::Object* 坦克 = nullptr;

  调试界面测试() {
    生物 = e.create("系统").add<生物列表>();
    敌人组 = &e.create("敌人组");
    玩家 = &创建玩家({3, 4, 0});
    飞机 = &模板("飞机");
    坦克 = &模板("坦克");
    列表 = &e.create("怪物列表");
    // Only one row exists beforehand, yet a panel with two entries ends up with two children, so
    // further rows must come from the panel itself.
    eng::Object& 行 = e.create("行", 列表);
    行.add<eng::UiButton>();
    e.create("Text", &行).add<eng::UiText>();
    e.create("Image", &行).add<eng::UiImage>();
  }

  eng::Object& 模板(const char* 名) {
    eng::Object& t = e.create(名);
    t.set_tag("敌人");
    t.set_active(false);
    return t;
  }
  // The object stays inactive until the list and entries are set, because activation is what fills
  // the rows: the tests read them straight after this call, without running a frame.
  调试界面* 面板(std::vector<刷怪内容> 刷怪) {
    eng::Object& o = e.create("调试界面");
    o.set_active(false);
    auto* d = o.add<调试界面>();
    d->怪物列表 = 列表->ref();
    d->刷怪 = std::move(刷怪);
    o.set_active(true);
    return d;
  }
  std::string 行文字(size_t i) const { return 列表->child(i)->find_child("Text")->get<eng::UiText>()->text; }
};

TEST_F(调试界面测试, ListsEachEntryAsARowRegisteredByItsIndex) {
  面板({{"", "Texture/UI/图标/飞机", 飞机->ref()}, {"重坦", "", 坦克->ref()}});
  ASSERT_EQ(列表->child_count(), 2u);
  EXPECT_EQ(列表->child(0)->name, "0");
  EXPECT_EQ(列表->child(1)->name, "1");
  EXPECT_EQ(行文字(0), "飞机") << "an empty display name shows the template's name";
  EXPECT_EQ(行文字(1), "重坦");
  EXPECT_EQ(列表->find_child("0/Image")->get<eng::UiImage>()->sprite, "Texture/UI/图标/飞机");
  EXPECT_FALSE(列表->find_child("1/Image")->active_self()) << "no icon, no picture";
  ASSERT_EQ(字典::怪物.size(), 2u);
  EXPECT_EQ(字典::怪物.find(1)->目标.get(), 坦克);
}

TEST_F(调试界面测试, ASecondPanelReplacesTheRowsAndHidesTheSpareOnes) {
  面板({{"", "", 飞机->ref()}, {"", "", 坦克->ref()}});
  // One entry now meets two existing rows: row 0 is registered anew for the tank, while row 1
  // stays in the list but inactive.
  面板({{"只有坦克", "", 坦克->ref()}});
  EXPECT_EQ(字典::怪物.find(0)->目标.get(), 坦克);
  EXPECT_EQ(行文字(0), "只有坦克");
  EXPECT_FALSE(列表->child(1)->active_self());
}

TEST_F(调试界面测试, ARowSpawnsItsEnemyJustOutsideTheViewUnderTheEnemyGroup) {
  自适应分辨率::摄像机比例 = {8, 4.5f};
  面板({{"", "", 飞机->ref()}, {"", "", 坦克->ref()}});
  列表->child(1)->get<eng::UiButton>()->click();
  ASSERT_EQ(敌人组->child_count(), 1u);
  eng::Object* 敌 = 敌人组->child(0);
  EXPECT_EQ(敌->name, "坦克");
  const eng::Vec2 d = 敌->position2() - 玩家->position2();
  // Leaving the view on one axis is enough, so an offset such as (9, 0) passes although its y lies
  // within 4.5.
  EXPECT_TRUE(std::abs(d.x) > 8 || std::abs(d.y) > 4.5f) << "outside the view: " << d.x << ", " << d.y;
  // The row's name is its key in the table; no entry was ever registered under 9.
  eng::Object& 野行 = e.create("9");
  EXPECT_EQ(面板({})->按钮_生成怪物(&野行), nullptr) << "an unregistered row spawns nothing";
}

TEST_F(调试界面测试, MoneyAndTheDummy) {
  调试界面* d = 面板({});
  const int 材料 = 玩家状态::材料;
  d->按钮_加钱();
  EXPECT_EQ(玩家状态::材料, 材料 + 100000);

  EXPECT_EQ(d->按钮_靶子(), nullptr) << "no dummy template";
  eng::Object& 靶 = 模板("靶子");
  d->靶子 = 靶.ref();
  eng::Object* o = d->按钮_靶子();
  ASSERT_NE(o, nullptr);
  EXPECT_NE(o, &靶);
  EXPECT_TRUE(o->active_self());
  // The player stands at (3, 4, 0), so the dummy belongs 5 units higher, at y = 9.
  EXPECT_EQ(o->position(), (eng::Vec3{3, 9, 0}));
  ASSERT_EQ(生物->敌人列表.size(), 1u);
  EXPECT_EQ(生物->敌人列表[0].get(), o) << "registered at once";
}

TEST_F(调试界面测试, ShownOnlyInTheTestScene) {
  调试界面* d = 面板({});
  // Scene 3 comes up twice, each time followed by another scene, so showing and hiding are both
  // checked more than once; no frame runs between the event and the check.
  for (int 场景 : {1, 3, 2, 3, 0}) {
    游戏设置::切换场景事件.raise(场景);
    EXPECT_EQ(d->显示中(), 场景 == 3) << 场景;
    const eng::CanvasGroup* g = d->object().get<eng::CanvasGroup>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->interactable, 场景 == 3);
  }
}

TEST_F(调试界面测试, StepsAsideWhileManagementModeIsOpen) {
  调试界面* d = 面板({});
  游戏设置::切换场景事件.raise(3);
  app.run_frames(1);
  ASSERT_TRUE(d->显示中());
  UI管理::是否打开UI = true;
  app.run_frames(1);
  EXPECT_FALSE(d->显示中()) << "the right column belongs to the management panels";
  UI管理::是否打开UI = false;
  app.run_frames(1);
  EXPECT_TRUE(d->显示中());
  // The panel has to remember the scene as well as the management flag: closing that mode in scene
  // 2 must not bring it back.
  游戏设置::切换场景事件.raise(2);
  UI管理::是否打开UI = true;
  app.run_frames(1);
  UI管理::是否打开UI = false;
  app.run_frames(1);
  EXPECT_FALSE(d->显示中()) << "closing management mode elsewhere does not show it";
}

}  // namespace

TEST_F(调试界面测试, AnItemRowGrantsOneUnitOfItsItem) {
  字典::加载道具();
  调试界面* d = 面板({});
  eng::Object& 行 = e.create("10001");
  EXPECT_TRUE(d->按钮_生成道具(&行));
  EXPECT_TRUE(d->按钮_生成道具(&行));
  EXPECT_EQ(玩家状态::玩家道具[10001], 2);
  行.name = "11";
  EXPECT_TRUE(d->按钮_生成道具(&行));
  EXPECT_EQ(玩家状态::玩家武器[11], 1) << "a turret joins the inventory";
  // The whole name has to be a known id: 10001x is refused instead of being read as 10001, which
  // the unchanged count of 2 at the end confirms.
  for (const char* 坏 : {"99999", "abc", "", "10001x"}) {
    行.name = 坏;
    EXPECT_FALSE(d->按钮_生成道具(&行)) << 坏;
  }
  EXPECT_FALSE(d->按钮_生成道具(nullptr));
  EXPECT_EQ(玩家状态::玩家道具[10001], 2);
}
