#include "game/ui/确认面板.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"

void 确认面板::on_create() {
  // The panels built on this one publish their own live instance.
  if (&type() == &确认面板::static_type() && !脚本) 脚本 = eng::Ref<确认面板>(this);
}

void 确认面板::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

void 确认面板::设置文字(const eng::Ref<eng::Object>& o, const std::string& text) {
  if (eng::Object* obj = o.get())
    if (auto* t = obj->get<eng::UiText>()) t->text = text;
}

void 确认面板::显示(const std::string& 标题文字, const std::string& 内容文字, 面板类型 类型) {
  object().set_local_position({0, 0, 0});
  ++打开次数_;
  if (打开面板时) 打开面板时();
  设置文字(标题, 标题文字);
  设置文字(内容, 内容文字);
  eng::Object* ok = 确认按钮.get();
  eng::Object* cancel = 取消按钮.get();
  if (ok) ok->set_active(true);
  if (cancel) cancel->set_active(true);
  if (类型 == 面板类型::确认 && cancel) cancel->set_active(false);
  if (类型 == 面板类型::取消 && ok) ok->set_active(false);
}

void 确认面板::打开(const std::string& 标题文字, const std::string& 内容文字, 面板类型 类型, 动作 确认动作,
                    动作 取消动作) {
  确认面板* p = 脚本.get();
  if (!p) {
    eng::log_warning("确认面板: 没有面板, 消息未显示: " + 标题文字);
    return;
  }
  p->确认事件 = std::move(确认动作);
  p->取消事件 = std::move(取消动作);
  p->显示(标题文字, 内容文字, 类型);
}

void 确认面板::确认() {
  关闭UI();
  // Taken out first: the action may open the panel again with new ones. A
  // closed panel keeps no action, so a late cancel runs nothing.
  动作 f = std::exchange(确认事件, {});
  取消事件 = {};
  if (f) f();
}

void 确认面板::取消() {
  动作 f = std::exchange(取消事件, {});
  确认事件 = {};
  int n = 打开次数_;
  if (f) f();
  // An action that opened a new message leaves that message up.
  if (n == 打开次数_) 关闭UI();
}

void 确认面板::关闭UI() { object().set_local_position(k关闭位置); }

bool 确认面板::已打开() const { return object().local_position() == eng::Vec3{}; }
