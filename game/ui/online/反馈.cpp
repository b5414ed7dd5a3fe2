/*
 * Checks a feedback text, sends it with its kind, the game version and the player's name, then
 * puts the form back. 提交 runs its checks in order and stops at the first that fails, leaving the
 * text in place. After a successful send 提交中_ blocks further sends until the coroutine 复位 clears
 * it, empties the fields and closes the form.
 */
#include "game/ui/online/反馈.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"
#include "game/core/游戏设置.h"
#include "game/network/NetManager.h"
#include "proto/records/Dto.h"
#include "game/ui/确认面板.h"

namespace {

constexpr const char* k提交失败 = "提交失败";

// An empty string counts as blank too, since no other character is found.
bool 只有空白(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

void 提示(const std::string& text) { 确认面板::打开(k提交失败, text, 确认面板::面板类型::确认); }

}  // namespace

void 反馈::打开() { object().set_local_position({0, 0, 0}); }

void 反馈::关闭() {
  if (eng::Object* o = 内容.get())
    if (auto* f = o->get<eng::UiInputField>()) f->unfocus();
  // The form is hidden by moving it away, not by deactivating it; 打开 moves it back to the origin.
  object().set_local_position(k关闭位置);
}

void 反馈::设置按钮(const std::string& text, bool enabled) {
  eng::Object* b = 按钮.get();
  if (!b) return;
  if (auto* s = b->get<eng::UiSelectable>()) s->interactable = enabled;
  if (eng::Object* t = b->find_child("Text"))
    if (auto* label = t->get<eng::UiText>()) label->text = text;
}

void 反馈::提交() {
  if (提交中_) return;
  if (!游戏设置::连接状态) {
    提示("与服务器连接断开,无法提交");
    return;
  }
  eng::Object* field_obj = 内容.get();
  auto* field = field_obj ? field_obj->get<eng::UiInputField>() : nullptr;
  // A missing input field gives an empty text, which the next check refuses.
  const std::string text = field ? field->text() : std::string();
  if (只有空白(text)) {
    提示("请先写下反馈内容");
    return;
  }
  if (eng::ui::utf8_length(text) > 最长字数) {
    提示("反馈内容不能超过" + std::to_string(最长字数) + "字");
    return;
  }
  Protocol::Dto::反馈数据 data;
  data.内容 = text;
  data.游戏版本 = 游戏设置::当前版本;
  data.名称 = 游戏设置::玩家名称;
  eng::Object* kind_obj = 选项.get();
  auto* kind = kind_obj ? kind_obj->get<eng::UiDropdown>() : nullptr;
  data.类型 = kind ? kind->value() : 0;
  客户端::NetManager* m = 客户端::NetManager::Instance.get();
  if (!m || !m->send(客户端::NetManager::游戏区, 子码, data)) {
    // The connection broke unnoticed: keep the text so it can be sent later.
    提示("与服务器连接断开,无法提交");
    return;
  }
  提交中_ = true;
  设置按钮("提交中", false);
  start(复位());
}

eng::Routine 反馈::复位() {
  // Real time, so the reset also comes while the time scale is 0.
  co_await eng::wait_unscaled(复位延迟);
  提交中_ = false;
  设置按钮("提交", true);
  if (eng::Object* o = 内容.get())
    if (auto* f = o->get<eng::UiInputField>()) f->set_text({}, false);
  if (eng::Object* o = 选项.get())
    if (auto* d = o->get<eng::UiDropdown>()) d->set_value(0, false);
  关闭();
}
