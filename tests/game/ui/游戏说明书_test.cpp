// The picture manual: one button per group with pages, named by the group's
// index; choosing a group shows its pages in reused frames and hides the
// rest; the current group's button is the one that cannot be pressed.
#include "game/ui/游戏说明书.h"

#include <string>

#include "engine/core/ui_widgets.h"
#include "../core/游戏测试夹具.h"

namespace {

struct 游戏说明书测试 : 游戏测试 {
  eng::Object* 根 = nullptr;
  eng::Object* 组列表 = nullptr;
  eng::Object* 图鉴列表 = nullptr;
  eng::Object* 原稿 = nullptr;
  游戏说明书* 说明书 = nullptr;

  游戏说明书测试() {
    e.create("Canvas").add<eng::UiCanvas>();
    根 = &e.create("说明书", e.find("Canvas"));
    根->set_active(false);
    组列表 = &e.create("组列表", 根);
    eng::Object& 模板 = e.create("组按钮", 组列表);
    模板.add<eng::UiRect>();
    模板.add<eng::UiButton>();
    e.create("Text", &模板).add<eng::UiText>();
    图鉴列表 = &e.create("图鉴列表", 根);
    eng::Object& 样式 = e.create("图鉴样式", 根);
    样式.add<eng::UiRect>();
    样式.set_active(false);
    原稿 = &e.create("原稿", 根);
    原稿->set_active(false);
    说明书 = 根->add<游戏说明书>();
    说明书->组列表 = 组列表->ref();
    说明书->图鉴列表 = 图鉴列表->ref();
    说明书->图鉴样式 = 样式.ref();
    说明书->说明书组 = {{"操作", {页("操作一"), 页("操作二")}}, {"空组", {}}, {"敌人", {页("敌人一")}}};
  }

  eng::Ref<eng::Object> 页(const char* 名) {
    eng::Object& p = e.create(名, 原稿);
    p.add<eng::UiRect>();
    e.create("字", &p).add<eng::UiText>()->text = 名;
    return p.ref();
  }
  eng::UiButton* 按钮(const char* 名) const {
    eng::Object* o = 组列表->find_child(名);
    return o ? o->get<eng::UiButton>() : nullptr;
  }
  /// The texts of the shown pages, in order.
  std::string 显示() const {
    std::string s;
    for (size_t i = 0; i < 图鉴列表->child_count(); ++i) {
      eng::Object* 框 = 图鉴列表->child(i);
      if (!框->active_self()) continue;
      // A replaced page is still there, marked, until the frame ends.
      std::string 文 = "?";
      for (const eng::Ref<eng::Object>& c : 框->children())
        if (eng::Object* 页 = c.get(); 页 && !页->destroyed_pending() && 页->name == "图鉴")
          if (eng::Object* 字 = 页->find_child("字")) 文 = 字->get<eng::UiText>()->text;
      s += 文 + ";";
    }
    return s;
  }
};

TEST_F(游戏说明书测试, OpeningMakesAButtonPerGroupWithPagesAndShowsTheFirst) {
  说明书->打开();
  EXPECT_TRUE(根->active_self());
  // The template stays first and hidden; the empty group has no button.
  ASSERT_EQ(组列表->child_count(), 3u);
  EXPECT_FALSE(组列表->child(0)->active_self());
  ASSERT_NE(按钮("0"), nullptr);
  ASSERT_NE(按钮("2"), nullptr);
  EXPECT_EQ(按钮("1"), nullptr);
  EXPECT_EQ(组列表->find_child("2/Text")->get<eng::UiText>()->text, "敌人");
  EXPECT_EQ(显示(), "操作一;操作二;");
  EXPECT_FALSE(按钮("0")->interactable);
  EXPECT_TRUE(按钮("2")->interactable);
  说明书->关闭();
  EXPECT_FALSE(根->active_self());
}

TEST_F(游戏说明书测试, ChoosingAGroupReusesFramesAndHidesTheSpareOnes) {
  说明书->打开();
  eng::Object* 第一框 = 图鉴列表->child(0);
  按钮("2")->click();
  app.run_frames(1);
  EXPECT_EQ(说明书->当前说明书组编号, 2);
  EXPECT_EQ(显示(), "敌人一;");
  EXPECT_EQ(图鉴列表->child(0), 第一框) << "frames are reused";
  EXPECT_EQ(图鉴列表->child_count(), 2u);
  EXPECT_FALSE(按钮("2")->interactable);
  EXPECT_TRUE(按钮("0")->interactable);
  按钮("0")->click();
  app.run_frames(1);
  EXPECT_EQ(显示(), "操作一;操作二;");
  EXPECT_EQ(图鉴列表->child_count(), 2u) << "no new frame for a group that fits";
}

TEST_F(游戏说明书测试, AButtonWhoseNameIsNoGroupKeepsTheCurrentOne) {
  说明书->打开();
  按钮("2")->click();
  for (const char* 名 : {"7", "-1", "x", ""}) {
    eng::Object& b = e.create(名, 组列表);
    auto* button = b.add<eng::UiButton>();
    说明书->选择组(button);
    EXPECT_EQ(说明书->当前说明书组编号, 2) << '"' << 名 << '"';
    EXPECT_EQ(显示(), "敌人一;");
  }
}

TEST_F(游戏说明书测试, EscapeClosesTheOpenManual) {
  说明书->打开();
  app.run_frames(1);
  app.tap(eng::Key::Escape);
  app.run_frames(1);
  EXPECT_FALSE(根->active_self());
}

}  // namespace
