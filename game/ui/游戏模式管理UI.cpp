/*
 * At a run-start event, switches the listed objects on or off in three passes, so for an object
 * listed more than once the last matching entry wins.
 */
#include "game/ui/游戏模式管理UI.h"

void 游戏模式管理UI::on_create() { 游戏设置::开始游戏事件_全局事件.add(this, this, [this] { 开始游戏(); }); }

void 游戏模式管理UI::on_destroy() { 游戏设置::开始游戏事件_全局事件.remove(this, this); }

void 游戏模式管理UI::开始游戏() {
  for (auto& r : 初始化_激活)
    if (eng::Object* o = r.get()) o->set_active(true);
  for (auto& r : 初始化_停止)
    if (eng::Object* o = r.get()) o->set_active(false);
  for (const 模式激活UI& e : 列表) {
    if (e.模式 != 游戏设置::游戏模式) continue;
    for (auto& r : e.影响物体)
      if (eng::Object* o = r.get()) o->set_active(e.状态);
  }
}
