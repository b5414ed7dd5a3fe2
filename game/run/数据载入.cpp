#include "game/run/数据载入.h"

#include "engine/core/ui_graphics.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/游戏设置.h"
#include "game/network/连接服务器初始化.h"
#include "game/ui/主菜单.h"
#include "game/world/区块建筑生成.h"

void 数据载入::on_first_run() {
  载入区块建筑();
  start(等待连接());
}

void 数据载入::载入区块建筑() {
  eng::Object* root = 区块建筑.get();
  if (!root) {
    // Nothing to load: the main menu must still open once the connection wait ends.
    eng::log_warning("数据载入: 没有区块建筑, 跳过区块建筑数据");
    加载中 = false;
    return;
  }
  // Generators on the great-grandchildren, in child order; inactive templates count too.
  std::vector<eng::Ref<区块建筑生成>> 生成组;
  for (const auto& a : root->children()) {
    if (!a) continue;
    for (const auto& b : a->children()) {
      if (!b) continue;
      for (const auto& c : b->children()) {
        if (!c) continue;
        std::vector<区块建筑生成*> found;
        c->get_all<区块建筑生成>(found);
        for (区块建筑生成* g : found) 生成组.emplace_back(g);
      }
    }
  }
  const size_t n = 生成组.size();
  for (size_t i = 0; i < n; ++i) {
    if (区块建筑生成* g = 生成组[i].get()) g->存_区块建筑数据();
    进度条填充 = static_cast<float>(double(i + 1) / double(n) * 0.9);
    if (eng::Object* bar = 进度条.get())
      if (auto* img = bar->get<eng::UiImage>()) img->fill_amount = 进度条填充;
  }
  加载中 = false;
}

eng::Routine 数据载入::等待连接() {
  co_await eng::wait_unscaled(最长等待连接);
  连接服务器初始化::连接中 = false;
}

void 数据载入::显示提示(const char* text) {
  if (eng::Object* o = 提示.get())
    if (auto* t = o->get<eng::UiText>(); t && t->text != text) t->text = text;
}

void 数据载入::on_frame() {
  // A refused first attempt is an answer: nothing more to wait for.
  if (连接服务器初始化::连接中 && !游戏设置::连接中 && !游戏设置::连接状态) 连接服务器初始化::连接中 = false;
  if (加载中) {
    显示提示(k载入文字);
    return;
  }
  if (连接服务器初始化::连接中) {
    显示提示(k连接文字);
    return;
  }
  加载中 = true;
  // Through the main menu's own loader, as the server's version reply opens it too.
  主菜单::载入场景(1);
}
