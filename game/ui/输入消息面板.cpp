/*
 * Adds a text field to the message panel. 打开面板 stores the actions and clears the field; 确认 reads
 * the field, closes and passes the text on, while 取消 relies on the base panel.
 */
#include "game/ui/输入消息面板.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"

void 输入消息面板::on_create() {
  if (!脚本) 脚本 = eng::Ref<输入消息面板>(this);
}

void 输入消息面板::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

void 输入消息面板::打开面板(const std::string& 标题文字, const std::string& 内容文字, 面板类型 类型,
                            文本动作 确认动作, 动作 取消动作) {
  输入消息面板* p = 脚本.get();
  if (!p) {
    eng::log_warning("输入消息面板: 没有面板, 消息未显示: " + 标题文字);
    return;
  }
  p->确认事件 = std::move(确认动作);
  p->取消事件 = std::move(取消动作);
  // The member here hides the base's 确认事件 of the same name, so that one is emptied separately.
  p->确认面板::确认事件 = {};
  if (eng::Object* o = p->inputField.get())
    if (auto* f = o->get<eng::UiInputField>()) f->set_text({}, false);
  p->显示(标题文字, 内容文字, 类型);
}

void 输入消息面板::确认() {
  std::string text;
  if (eng::Object* o = inputField.get())
    if (auto* f = o->get<eng::UiInputField>()) {
      text = f->text();
      f->unfocus();
    }
  关闭UI();
  取消事件 = {};
  // Taken out before the call, so the action can open the panel again with a new one.
  文本动作 f = std::exchange(确认事件, {});
  if (f) f(text);
}

void 输入消息面板::取消() {
  // Cleared before the base runs the cancel action: that action may open a new message, whose OK
  // action must survive.
  确认事件 = {};
  if (eng::Object* o = inputField.get())
    if (auto* f = o->get<eng::UiInputField>()) f->unfocus();
  确认面板::取消();
}

bool 输入消息面板::正在输入() const {
  const eng::Object* o = inputField.get();
  const auto* f = o ? o->get<eng::UiInputField>() : nullptr;
  return f && f->focused();
}
