// The feedback form: what it refuses, the one message it sends, and how it
// resets itself a second later.
#include "game/ui/online/反馈.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/ui_widgets.h"
#include "proto/records/Dto.h"
#include "在线测试夹具.h"

namespace {

namespace Dto = Protocol::Dto;

// Fills in the feedback form, presses submit from code and reads what reached a local test server.
// A good submission locks the button, sends one message and clears the form after a delay; a
// refused or failed one opens the shared message panel and leaves the text alone. The form relies
// on the static connection flag, which the tests set by hand to reach each case.
struct 反馈测试 : 在线测试 {
  反馈* f = nullptr;
  eng::UiInputField* 输入 = nullptr;
  eng::UiDropdown* 类型 = nullptr;
  eng::Object* 按钮 = nullptr;
  确认面板* 提示 = nullptr;

  void 建表单(size_t 字数上限 = 0) {
    提示 = &消息面板();
    eng::Object& o = e.create("反馈");
    // The object stays inactive until its references are set, so the component does not wake up
    // with empty ones.
    o.set_active(false);
    f = o.add<反馈>();
    eng::Object& 框 = e.create("内容", &o);
    输入 = 框.add<eng::UiInputField>();
    输入->char_limit = 字数上限;
    eng::Object& 选 = e.create("选项", &o);
    类型 = 选.add<eng::UiDropdown>();
    类型->add_options({"问题", "建议", "其他"});
    按钮 = &e.create("按钮", &o);
    按钮->add<eng::UiButton>();
    e.create("Text", 按钮).add<eng::UiText>()->text = "提交";
    f->内容 = 框.ref();
    f->选项 = 选.ref();
    f->按钮 = 按钮->ref();
    o.set_local_position(反馈::k关闭位置);
    o.set_active(true);
    f->打开();
  }
  std::string 按钮文字() const { return 按钮->find_child("Text")->get<eng::UiText>()->text; }
  bool 按钮可点() const { return 按钮->get<eng::UiButton>()->interactable; }
};

TEST_F(反馈测试, SendsTheFeedbackOnceAndResetsAfterASecond) {
  连接();
  游戏设置::玩家名称 = "玩家甲";
  建表单(反馈::最长字数);
  输入->set_text("炮台合成后 名字不对");
  类型->set_value(2);
  f->提交();
  EXPECT_EQ(按钮文字(), "提交中");
  EXPECT_FALSE(按钮可点());
  f->提交();  // pressed again from code while waiting
  auto sent = 收到();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].SubCode, 反馈::子码);
  const auto* d = Protocol::payload_as<Dto::反馈数据>(sent[0].Value);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->内容, "炮台合成后 名字不对");
  EXPECT_EQ(d->名称, "玩家甲");
  EXPECT_EQ(d->游戏版本, 游戏设置::当前版本);
  // The value is the option's index: 2 is the third entry, "其他".
  EXPECT_EQ(d->类型, 2);

  // Checks both sides of the delay: 0.1 seconds before it nothing has changed, and 0.14 later,
  // 0.04 past it, the form is reset.
  app.run_seconds(反馈::复位延迟 - 0.1);
  EXPECT_EQ(按钮文字(), "提交中");
  app.run_seconds(0.14);
  EXPECT_EQ(按钮文字(), "提交");
  EXPECT_TRUE(按钮可点());
  EXPECT_EQ(输入->text(), "");
  EXPECT_EQ(类型->value(), 0);
  EXPECT_EQ(f->object().local_position(), 反馈::k关闭位置);
  EXPECT_TRUE(收到().empty());
  EXPECT_FALSE(提示->已打开());
}

TEST_F(反馈测试, RefusesWhatItMustNotSend) {
  连接();
  建表单();  // no limit on the field itself: the form checks the length
  struct 例 {
    const char* 名称;
    std::string 文字;
    bool 在线;
    const char* 提示;
  };
  const std::string 满(反馈::最长字数, 'x');
  std::string 太长;
  // The <= gives one character more than the limit. Each takes three bytes in UTF-8, so the limit
  // has to be counted in characters.
  for (size_t i = 0; i <= 反馈::最长字数; ++i) 太长 += "字";
  const 例 cases[] = {
      {"off-line", "有内容", false, "与服务器连接断开,无法提交"},
      {"empty", "", true, "请先写下反馈内容"},
      {"only blanks", "  \t ", true, "请先写下反馈内容"},
      {"over the limit in code points", 太长, true, "反馈内容不能超过1000字"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.名称);
    游戏设置::连接状态 = c.在线;
    输入->set_text(c.文字);
    f->提交();
    EXPECT_TRUE(提示->已打开());
    EXPECT_EQ(文字(提示->标题), "提交失败");
    EXPECT_EQ(文字(提示->内容), c.提示);
    EXPECT_EQ(输入->text(), c.文字) << "the text stays for another try";
    EXPECT_EQ(按钮文字(), "提交");
    EXPECT_TRUE(收到().empty());
    // Closes the panel, so the next row proves that its own refusal opened it.
    提示->确认();
  }
  游戏设置::连接状态 = true;
  输入->set_text(满);
  f->提交();
  EXPECT_EQ(收到().size(), 1u) << "exactly the limit is fine";
}

TEST_F(反馈测试, AFailedSendKeepsTheTextAndTheButton) {
  离线管理器();
  // The flag lets the form pass its own check, so the failure comes from the send itself. The form
  // must then unlock, as if it had been refused up front.
  游戏设置::连接状态 = true;  // stale: the connection broke unnoticed
  建表单();
  输入->set_text("写好的反馈");
  f->提交();
  EXPECT_TRUE(提示->已打开());
  EXPECT_EQ(文字(提示->内容), "与服务器连接断开,无法提交");
  EXPECT_EQ(输入->text(), "写好的反馈");
  EXPECT_EQ(按钮文字(), "提交");
  EXPECT_TRUE(按钮可点());
  EXPECT_FALSE(f->提交中());
}

}  // namespace
