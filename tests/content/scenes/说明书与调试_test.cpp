// The manual of the main menu and the debug panel of the test scene, as the
// scenes place them: the manual opens from its button with four groups of
// two pages; the debug panel has a working row for every enemy template and
// a dummy that stands and takes hits.
#include "content/scenes/说明书与调试.h"

#include <memory>
#include <string>
#include <vector>

#include "content/sounds/音效.h"
#include "content/templates/友方单位.h"
#include "content/templates/炮台.h"
#include "content/templates/敌人_射击类.h"
#include "content/templates/敌人_特殊类.h"
#include "content/templates/敌人_Boss.h"
#include "engine/core/ui_widgets.h"
#include "engine/core/physics.h"
#include "game/allies/友方属性.h"
#include "game/allies/生产机.h"
#include "game/combat/武器槽.h"
#include "game/core/字典.h"
#include "game/core/物理层.h"
#include "game/core/游戏设置.h"
#include "game/player/玩家状态.h"
#include "game/core/消息.h"
#include "game/enemies/敌人属性.h"
#include "game/ui/游戏说明书.h"
#include "game/ui/界面构建.h"
#include "game/ui/调试界面.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

// Checks the manual and the debug panel by clicking their buttons through the object tree and
// reading back the objects, held counts and text positions that result. Before each test the
// fixture registers the enemy templates, creates the creature list, an enemy group and a player at
// (2, 1, 0), and makes a canvas. Each test then places the one panel it needs on that canvas. The
// debug tests raise the scene event with 3 before they expect its buttons to work.
struct 说明书与调试测试 : 游戏测试 {
  eng::Object* 画布 = nullptr;

  // The row test loads no dictionary itself and expects its 16 monster entries to be there once
  // this has run. The player's position is the origin for the places expected later: the dummy at
  // (2, 6, 0) and the tower at (6, 1, 0).
  void SetUp() override {
    content::注册音效();
    content::注册敌人模板_射击类();
    content::注册敌人模板_特殊类();
    content::注册敌人模板_Boss();
    e.create("系统").add<生物列表>();
    e.create("敌人组");
    创建玩家({2, 1, 0});
    画布 = &界面::画布("Canvas");
  }

  // Gives null for a path that leads nowhere, so a caller can assert on the result before
  // clicking.
  eng::UiButton* 按钮(eng::Object& 父, const char* path) {
    eng::Object* o = 父.find_child(path);
    return o ? o->get<eng::UiButton>() : nullptr;
  }
};

TEST_F(说明书与调试测试, TheManualOpensFromItsButtonWithTwoPagesPerGroup) {
  content::放置说明书(*画布);
  eng::Object* 根 = e.find("说明书画布/游戏说明书");
  ASSERT_NE(根, nullptr);
  EXPECT_FALSE(根->active_self()) << "closed until asked for";
  ASSERT_NE(按钮(*画布, "说明书"), nullptr);
  按钮(*画布, "说明书")->click();
  ASSERT_TRUE(根->active_self());
  auto* 说明书 = 根->get<游戏说明书>();
  ASSERT_EQ(说明书->说明书组.size(), 4u);
  eng::Object* 列表 = 根->find_child("图鉴列表");
  for (const char* 组 : {"0", "1", "2", "3"}) {
    SCOPED_TRACE(组);
    ASSERT_NE(按钮(*根, (std::string("组列表/") + 组).c_str()), nullptr);
    按钮(*根, (std::string("组列表/") + 组).c_str())->click();
    app.run_frames(1);
    int 页数 = 0;
    for (size_t i = 0; i < 列表->child_count(); ++i) {
      eng::Object* 框 = 列表->child(i);
      // A frame can sit in the list while inactive, so only active ones count as pages of the
      // chosen group.
      if (!框->active_self()) continue;
      ++页数;
      eng::Object* 页 = 框->find_child("图鉴");
      ASSERT_NE(页, nullptr);
      std::vector<eng::UiText*> 字;
      页->get_all_in_children(字);
      EXPECT_GE(字.size(), 4u) << "a page explains in words";
    }
    EXPECT_EQ(页数, 2);
  }
  // No frame runs between this click and the check, so the button has to deactivate the root at
  // once.
  按钮(*根, "关闭")->click();
  EXPECT_FALSE(根->active_self());
}

TEST_F(说明书与调试测试, EveryEnemyRowSpawnsItsEnemyAndTheDummyTakesHits) {
  content::放置调试界面(*画布);
  eng::Object* 面板 = 画布->find_child("调试界面");
  ASSERT_NE(面板, nullptr);
  eng::Object* 列表 = 面板->find_child("怪物列表");
  ASSERT_EQ(字典::怪物.size(), 16u) << "every enemy template and every boss";
  eng::Object* 组 = e.find("敌人组");
  列表->child(0)->get<eng::UiButton>()->click();
  EXPECT_EQ(组->child_count(), 0u) << "outside the test scene the panel takes no clicks";
  游戏设置::切换场景事件.raise(3);
  // Row i is compared with dictionary key i, so the monster keys have to run from 0 to 15 without
  // a gap.
  for (size_t i = 0; i < 字典::怪物.size(); ++i) {
    SCOPED_TRACE(i);
    eng::Object* 行 = 列表->child(i);
    ASSERT_TRUE(行->active_self());
    // The old count doubles as the index of the new child: with 4 children before the click, the
    // new one is child(4). No frame runs inside this loop, so nothing spawned earlier gets a turn
    // to change the count.
    const size_t 前 = 组->child_count();
    行->get<eng::UiButton>()->click();
    ASSERT_EQ(组->child_count(), 前 + 1);
    EXPECT_EQ(组->child(前)->name, 字典::怪物.find(static_cast<int>(i))->目标.get()->name);
  }

  按钮(*面板, "靶子")->click();
  eng::Object* 靶 = nullptr;
  // The dummy is looked for among the root objects, not in the enemy group. If several active ones
  // match, the last wins.
  for (const eng::Ref<eng::Object>& r : e.roots())
    if (eng::Object* o = r.get(); o && o->name == "靶子" && o->active_self()) 靶 = o;
  ASSERT_NE(靶, nullptr);
  // This is 5 units straight above the player at (2, 1, 0).
  EXPECT_EQ(靶->position(), (eng::Vec3{2, 6, 0}));
  app.run_seconds(0.5);
  auto* a = 靶->get<敌人属性>();
  const int 生命 = a->生命;
  eng::send(靶, 消息::生命变化, std::make_shared<伤害参数类>(50, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player));
  // Life is read right after the send, so the message must take effect within the call. Any drop
  // passes, which keeps the test independent of what the damage rules make of the 50.
  EXPECT_LT(a->生命, 生命);
  app.run_seconds(2);
  EXPECT_EQ(靶->position(), (eng::Vec3{2, 6, 0})) << "it stands still";
}

TEST_F(说明书与调试测试, TheAlliedButtonsPlaceUnitsThatFight) {
  content::定义_炮台();
  content::定义_友方单位();
  字典::加载全部();
  content::放置调试界面(*画布);
  游戏设置::切换场景事件.raise(3);
  eng::Object* 面板 = 画布->find_child("调试界面");
  ASSERT_NE(面板, nullptr);
  // Clicks a button and takes the last root as the unit it placed, which holds only if the click
  // appends that unit last. When the number of roots has not grown the result is null, and the
  // loop below fails on it.
  auto 放置 = [&](const char* 名) -> eng::Object* {
    const size_t 前 = e.roots().size();
    按钮(*面板, 名)->click();
    return e.roots().size() > 前 ? e.roots().back().get() : nullptr;
  };
  eng::Object* 塔 = 放置("防御塔");
  eng::Object* 僚机 = 放置("僚机");
  eng::Object* 机 = 放置("生产机");
  for (eng::Object* o : {塔, 僚机, 机}) ASSERT_NE(o, nullptr);
  EXPECT_EQ(塔->position(), (eng::Vec3{6, 1, 0})) << "4 units to the player's right";
  EXPECT_EQ(塔->tag(), "友方");
  app.run_seconds(1.5);
  EXPECT_EQ(武器槽::存活武器槽(武器槽::僚机武器槽).size(), 2u) << "the tower's and the wingman's slot";
  auto* 列表 = 生物列表::脚本.get();
  // Looks for the very same object in the creature list's allied entries, not for one of the same
  // name.
  auto 登记 = [&](eng::Object* o) {
    for (const auto& r : 列表->友方列表)
      if (r.get() == o) return true;
    return false;
  };
  EXPECT_TRUE(登记(塔));
  EXPECT_TRUE(登记(僚机));

  // An enemy near the tower takes fire.
  eng::Object& 敌 = 创建("敌", "敌人", {6, 5, 0});
  敌.set_layer(物理层::生物);
  // Kinematic, so forces do not push it away from (6, 5, 0), 4 units above the tower.
  敌.add<eng::Body>()->kinematic = true;
  敌.add<eng::Volume>(eng::Volume::circle(0.5f, true));
  auto* 敌属性 = 敌.add<敌人属性>();
  敌属性->生命 = 100000;
  app.run_frames(1);
  // The baseline is read back after one frame instead of being taken as 100000, so it holds even
  // if that frame changes the life.
  const int 满 = 敌属性->生命;
  app.run_seconds(4);
  EXPECT_LT(敌属性->生命, 满);

  // The player on the pad: a tower grows on it.
  eng::Object* 玩家 = 玩家状态::Player.get();
  // The body and the volume give physics something to detect when the player stands on the pad.
  玩家->add<eng::Body>()->kinematic = true;
  玩家->add<eng::Volume>(eng::Volume::circle(0.5f));
  玩家->set_position(机->position());
  app.run_seconds(7);
  auto* p = 机->get<::生产机>();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->当前生产机.get(), nullptr);
  EXPECT_NE(p->当前生产机.get()->get<友方属性>(), nullptr);
}

TEST_F(说明书与调试测试, TheItemPageGrantsEveryCatalogueItemOneUnitAClick) {
  // Set before the items load and the panel is placed, as the walk below also expects the debug
  // item 100001.
  游戏设置::打开调试模式 = true;
  字典::加载道具();
  content::放置调试界面(*画布);
  游戏设置::切换场景事件.raise(3);
  eng::Object* 面板 = 画布->find_child("调试界面");
  ASSERT_NE(面板, nullptr);
  auto* d = 面板->get<调试界面>();
  eng::Object* 列表 = 面板->find_child("道具列表");
  eng::Object* 怪物 = 面板->find_child("怪物列表");
  EXPECT_FALSE(列表->active_self()) << "the enemy page first";
  按钮(*面板, "道具页")->click();
  EXPECT_TRUE(列表->active_self());
  EXPECT_FALSE(怪物->active_self());
  EXPECT_FALSE(面板->find_child("防御塔")->active_self());
  std::vector<int> 见过;
  for (int p = 0; p < d->道具页数(); ++p) {
    for (size_t i = 0; i < 列表->child_count(); ++i) {
      eng::Object* 行 = 列表->child(i);
      if (!行->active_self()) continue;
      // Each row object is named after its item's id in decimal, which ties the row to its
      // catalogue entry.
      const int id = std::stoi(行->name);
      SCOPED_TRACE(id);
      见过.push_back(id);
      const 配件类* row = 字典::道具.find(id);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(行->find_child("Text")->get<eng::UiText>()->text, row->Name);
      // Passive items and turrets are held in two separate tables, so the item's kind picks the
      // one to read. An id that is not in the table counts as 0 held.
      auto 持有 = [&] {
        const int* n = row->道具种类 == 道具种类::被动道具 ? 玩家状态::玩家道具.find(id) : 玩家状态::玩家武器.find(id);
        return n ? *n : 0;
      };
      const int 前 = 持有();
      行->get<eng::UiButton>()->click();
      // A sixth turret of a level merges into the next: only the first grants are counted.
      if (前 < 5) {
        EXPECT_EQ(持有(), 前 + 1);
      }
    }
    // Clicked on the last page as well, so N pages take N clicks and the walk ends on page 0
    // again.
    按钮(*面板, "下一页")->click();
  }
  EXPECT_EQ(d->当前道具页(), 0) << "round the end";
  std::vector<int> 全部;
  for (const auto& [id, row] : 字典::道具) 全部.push_back(id);
  // Comparing the whole sequences catches a missing item, a repeated one and a wrong order in one
  // go.
  EXPECT_EQ(见过, 全部) << "every catalogue item once, in catalogue order";
  EXPECT_EQ(玩家状态::玩家道具[100001], 1) << "the debug item too";
  按钮(*面板, "上一页")->click();
  EXPECT_EQ(d->当前道具页(), d->道具页数() - 1);
  // The label counts from 1 while the page index counts from 0: with 5 pages, the last has index 4
  // and reads "5 / 5".
  EXPECT_EQ(面板->find_child("道具页码")->get<eng::UiText>()->text,
            std::to_string(d->道具页数()) + " / " + std::to_string(d->道具页数()));
  按钮(*面板, "敌人页")->click();
  EXPECT_TRUE(怪物->active_self());
  EXPECT_FALSE(列表->active_self());
  EXPECT_FALSE(面板->find_child("下一页")->active_self());
}

}  // namespace

TEST_F(说明书与调试测试, EveryPageStaysInsideItsFrameWhateverTheTabAndTheWindow) {
  content::放置说明书(*画布);
  eng::Object* 根 = e.find("说明书画布/游戏说明书");
  eng::Object* 列表 = 根->find_child("图鉴列表");
  eng::Object* 组列表 = 根->find_child("组列表");
  // Compares every text in the active frames with its own frame's rectangle, allowing half a pixel
  // for rounding. The trace carries the text, so a failure names the label that sticks out.
  auto 检查 = [&](const std::string& when) {
    SCOPED_TRACE(when);
    const eng::ScreenRect 组栏 = 组列表->get<eng::UiRect>()->screen_rect();
    for (size_t i = 0; i < 列表->child_count(); ++i) {
      eng::Object* 框 = 列表->child(i);
      if (!框->active_self()) continue;
      const eng::ScreenRect f = 框->get<eng::UiRect>()->screen_rect();
      std::vector<eng::UiText*> 字;
      框->get_all_in_children(字);
      for (eng::UiText* t : 字) {
        const eng::ScreenRect r = t->object().get<eng::UiRect>()->screen_rect();
        SCOPED_TRACE(t->text);
        EXPECT_GE(r.x, f.x - 0.5f);
        EXPECT_LE(r.x + r.w, f.x + f.w + 0.5f);
        EXPECT_GE(r.y, f.y - 0.5f);
        EXPECT_LE(r.y + r.h, f.y + f.h + 0.5f);
        // Screen y grows upward, so r.y + r.h is the text's top edge and must not rise past the
        // bar's lower edge.
        EXPECT_LE(r.y + r.h, 组栏.y + 0.5f) << "below the tab bar";
      }
    }
  };
  for (auto [w, h] : {std::pair{1920, 1080}, {1280, 720}, {800, 480}}) {
    app.platform().set_resolution(w, h, false);
    按钮(*画布, "说明书")->click();
    app.run_frames(2);
    检查(std::to_string(w) + " first");
    for (const char* 组 : {"1", "3", "0", "2"}) {
      按钮(*根, (std::string("组列表/") + 组).c_str())->click();
      app.run_frames(2);
      检查(std::to_string(w) + " tab " + 组);
    }
    // Closing and opening again after the last tab click covers the layout the manual has when it
    // returns from another group.
    按钮(*根, "关闭")->click();
    按钮(*画布, "说明书")->click();
    app.run_frames(2);
    检查(std::to_string(w) + " reopened");
    按钮(*根, "关闭")->click();
  }
}
