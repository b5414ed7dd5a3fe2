#include "game/ui/online/离线提醒窗口.h"

#include <string>

#include "engine/core/ui_widgets.h"
#include "game/core/游戏设置.h"
#include "game/network/NetManager.h"

namespace 客户端 {
namespace {

void 写字(const eng::Ref<eng::Object>& o, const std::string& text) {
  if (eng::Object* obj = o.get())
    if (auto* t = obj->get<eng::UiText>()) t->text = text;
}

void 可点击(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* obj = o.get())
    if (auto* b = obj->get<eng::UiSelectable>()) b->interactable = on;
}

void 显隐(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* obj = o.get()) obj->set_active(on);
}

}  // namespace

void 离线提醒窗口::on_first_run() {
  object().set_local_position({0, 0, 0});
  显示();
}

void 离线提醒窗口::显示() {
  if (游戏设置::黑名单) {
    写字(错误代码, "错误:029");
    可点击(排行榜, false);
    return;
  }
  const bool 已连接 = 游戏设置::连接状态;
  可点击(排行榜, 已连接);
  可点击(赞助, 已连接);
  可点击(反馈, 已连接);
  if (!已连接) {
    NetManager* m = NetManager::Instance.get();
    if (m && m->离线) {
      // Off-line by choice: nothing went wrong. The retry stays, for a player who changes their mind.
      写字(说明, k离线模式说明);
      写字(错误代码, "");
      return;
    }
    写字(错误代码, "错误:001");
    return;
  }
  写字(公告, 游戏设置::公告);
  // No offer before the server named its latest version.
  const bool 有更新 = !游戏设置::最新版本.empty() && 游戏设置::当前版本 != 游戏设置::最新版本;
  if (有更新) {
    写字(当前版本, "v" + 游戏设置::当前版本);
    写字(最新版本, "v" + 游戏设置::最新版本);
  }
  显隐(更新窗口, 有更新);
  object().set_local_position(kHidden);
}

void 离线提醒窗口::连接服务器() {
  if (游戏设置::黑名单) {
    写字(连接状态, "连接失败,点击关闭");
    写字(错误代码, "错误:029");
    可点击(状态, true);
    显隐(重连窗口, true);
    return;
  }
  写字(连接状态, "正在重新连接");
  写字(错误代码, "");
  可点击(状态, false);
  显隐(重连窗口, true);
  // A new connection: the one that failed or broke cannot connect again. The
  // attempt clears the connecting flag when it ends, either way.
  NetManager* m = NetManager::Instance.get();
  if (!m) {
    重连中_ = false;
    写字(连接状态, "连接失败,点击关闭");
    可点击(状态, true);
    return;
  }
  重连中_ = true;
  游戏设置::连接中 = true;
  m->重试连接();
}

void 离线提醒窗口::on_frame() {
  if (!重连中_ || 游戏设置::连接中) return;
  重连中_ = false;
  if (游戏设置::连接状态) {
    显隐(重连窗口, false);
    显示();
    return;
  }
  写字(连接状态, "连接失败,点击关闭");
  写字(错误代码, "错误:001");
  可点击(状态, true);
}

}  // namespace 客户端
