// The shared message panels: which buttons each type shows, one-shot OK and
// cancel actions, the input panel's text, the item row, and openers with no
// live panel.
#include "game/ui/确认面板.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/ui/确认面板_带物品显示.h"
#include "game/ui/输入消息面板.h"

namespace {

using 类型 = 确认面板::面板类型;

// Panels are built by hand and the tests call their static openers and button methods directly, so
// no click or layout is involved.
struct 确认面板测试 : 游戏测试 {

  /// A panel of type P with title, text and both buttons, as the builders make it.
  template <class P>
  P& 面板(const char* name) {
    eng::Object& o = e.create(name);
    // The object stays inactive while the component and its references are filled in, so nothing
    // that runs on activation meets a half-built panel.
    o.set_active(false);
    auto* p = o.add<P>();
    p->标题 = e.create("标题", &o).ref();
    p->标题->template add<eng::UiText>();
    p->内容 = e.create("内容", &o).ref();
    p->内容->template add<eng::UiText>();
    p->确认按钮 = e.create("确认", &o).ref();
    p->取消按钮 = e.create("取消", &o).ref();
    // Position is how the tests tell open from closed: opening moves the panel to the origin, and
    // closing puts it back at k关闭位置. Starting there gives the first opening something to change.
    o.set_local_position(确认面板::k关闭位置);
    o.set_active(true);
    return *p;
  }

  // Expects a live object that carries a UiText; neither is checked.
  static std::string 文字(const eng::Ref<eng::Object>& o) { return o->get<eng::UiText>()->text; }
};

TEST_F(确认面板测试, EachTypeShowsItsButtonsAndTheTexts) {
  确认面板& p = 面板<确认面板>("确认面板");
  struct 例 {
    类型 t;
    bool ok, cancel;
  };
  for (const 例& c : {例{类型::确认, true, false}, 例{类型::取消, false, true}, 例{类型::确认和取消, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.t));
    确认面板::打开("合成失败", "合成失败,材料不足", c.t);
    EXPECT_TRUE(p.已打开());
    EXPECT_EQ(p.object().local_position(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(文字(p.标题), "合成失败");
    EXPECT_EQ(文字(p.内容), "合成失败,材料不足");
    EXPECT_EQ(p.确认按钮->active_self(), c.ok);
    EXPECT_EQ(p.取消按钮->active_self(), c.cancel);
  }
}

TEST_F(确认面板测试, OkClosesAndRunsItsActionOnce) {
  确认面板& p = 面板<确认面板>("确认面板");
  int ok = 0, cancel = 0, opened = 0;
  // The hook has to fire inside the opening call itself, since no frame runs before the count is
  // compared with 1.
  p.打开面板时 = [&] { ++opened; };
  确认面板::打开("标题", "内容", 类型::确认, [&] { ++ok; }, [&] { ++cancel; });
  EXPECT_EQ(opened, 1);
  p.确认();
  EXPECT_FALSE(p.已打开());
  EXPECT_EQ(p.object().local_position(), 确认面板::k关闭位置);
  // Both calls hit a closed panel. Closing has to drop the two actions together: if it cleared
  // just the one that ran, this cancel would raise its count to 1.
  p.确认();
  p.取消();
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancel, 0) << "a closed panel keeps no action";
}

TEST_F(确认面板测试, CancelRunsItsActionOnceThenCloses) {
  确认面板& p = 面板<确认面板>("确认面板");
  int ok = 0, cancel = 0;
  确认面板::打开("标题", "内容", 类型::确认和取消, [&] { ++ok; }, [&] { ++cancel; });
  p.取消();
  p.取消();
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(ok, 0);
  EXPECT_FALSE(p.已打开());
}

TEST_F(确认面板测试, NoActionsAreFineAndAnActionMayOpenTheNextMessage) {
  确认面板& p = 面板<确认面板>("确认面板");
  确认面板::打开("标题", "内容", 类型::确认和取消);
  p.确认();
  确认面板::打开("标题", "内容", 类型::确认和取消);
  p.取消();
  EXPECT_FALSE(p.已打开());

  // The action reopens the very panel whose button is being handled. If the handler closed the
  // panel or cleared its actions after running the action, the second message would be lost. The
  // OK case below sets the same trap.
  确认面板::打开("一", "", 类型::确认和取消, {}, [] { 确认面板::打开("二", "", 类型::确认); });
  p.取消();
  EXPECT_TRUE(p.已打开()) << "the second message stays up";
  EXPECT_EQ(文字(p.标题), "二");
  确认面板::打开("三", "", 类型::确认, [] { 确认面板::打开("四", "", 类型::确认); });
  p.确认();
  EXPECT_TRUE(p.已打开());
  EXPECT_EQ(文字(p.标题), "四");
}

TEST_F(确认面板测试, OpenersWithoutALivePanelOnlyLog) {
  // Has to exist before the openers run, because it is what catches their log lines.
  eng::LogCapture log;
  int n = 0;
  确认面板::打开("标题", "内容", 类型::确认, [&] { ++n; });
  确认面板_带物品显示::打开("标题", "内容", 类型::确认, [&] { ++n; });
  输入消息面板::打开面板("标题", "内容", 类型::确认, [&](const std::string&) { ++n; });
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(log.contains("确认面板: 没有面板"));
  EXPECT_TRUE(log.contains("输入消息面板: 没有面板"));

  // A destroyed panel is no live panel.
  确认面板& p = 面板<确认面板>("确认面板");
  eng::destroy(&p.object());
  // The frame lets the destruction finish. After it the static handle reads null, and the opener
  // takes the same path as with no panel built.
  app.run_frames(1);
  EXPECT_EQ(确认面板::脚本.get(), nullptr);
  确认面板::打开("标题", "内容", 类型::确认, [&] { ++n; });
  EXPECT_EQ(n, 0);
}

TEST_F(确认面板测试, TheInputPanelStartsEmptyAndHandsItsTextOverOnce) {
  确认面板& 普通 = 面板<确认面板>("确认面板");
  输入消息面板& p = 面板<输入消息面板>("输入消息面板");
  EXPECT_EQ(确认面板::脚本.get(), &普通) << "the input panel does not take the message panel's place";
  // The field is attached after the panel was activated, so the panel cannot have picked it up at
  // activation and has to read inputField when it is opened.
  eng::Object& 框 = e.create("InputField", &p.object());
  auto* field = 框.add<eng::UiInputField>();
  p.inputField = 框.ref();
  // Leftover text makes the later check for an empty field meaningful.
  field->set_text("上次的字");

  std::vector<std::string> got;
  输入消息面板::打开面板("修改名称", "输入新名称", 类型::确认和取消, [&](const std::string& s) { got.push_back(s); });
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(普通.已打开());
  field->set_text("钢铁");
  p.确认();
  p.确认();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], "钢铁");
  EXPECT_FALSE(p.已打开());
}

TEST_F(确认面板测试, TheItemPanelShowsKnownItemsAndHidesAnEmptyRow) {
  // ID 1 is the one row entered here. The pair {1, 3} below is ID and count, giving an icon named
  // "1" with the text "×3", while 987654 has no row and yields no icon.
  字典::道具[1] = 配件类{};
  字典::道具[1].ID = 1;
  字典::道具[1].图片 = "Texture/UI/炮台图片/1";
  确认面板_带物品显示& p = 面板<确认面板_带物品显示>("确认面板_带物品显示");
  EXPECT_EQ(确认面板_带物品显示::自身.get(), &p);
  eng::Object& 区域 = e.create("物品列表区域", &p.object());
  eng::Object& 列表 = e.create("物品列表", &区域);
  p.物品列表区域 = 区域.ref();
  p.物品列表 = 列表.ref();

  int ok = 0;
  确认面板_带物品显示::打开("宝箱", "获得以下物品", 类型::确认, [&] { ++ok; }, {{1, 3}, {987654, 1}});
  EXPECT_TRUE(区域.active_self());
  ASSERT_EQ(列表.children().size(), 1u) << "an ID the catalogue lacks is left out";
  eng::Object* icon = 列表.children()[0].get();
  EXPECT_EQ(icon->name, "1");
  EXPECT_EQ(icon->get<eng::UiImage>()->sprite, "Texture/UI/炮台图片/1");
  EXPECT_EQ(icon->find_child("数量")->get<eng::UiText>()->text, "×3");
  EXPECT_FALSE(p.取消按钮->active_self());
  p.确认();
  EXPECT_EQ(ok, 1);

  // The item list is omitted this time. The row and the icon left from the first opening must both
  // be hidden within the call, as no frame runs before the checks.
  确认面板_带物品显示::打开("宝箱", "空的", 类型::确认);
  EXPECT_FALSE(区域.active_self());
  EXPECT_FALSE(icon->active_self());
}

}  // namespace
