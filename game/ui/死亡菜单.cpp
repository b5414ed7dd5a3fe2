#include "game/ui/死亡菜单.h"

#include "engine/core/animator.h"
#include "engine/core/log.h"
#include "game/core/游戏设置.h"
#include "game/ui/UI管理.h"

void 死亡菜单::on_create() {
  if (!脚本) 脚本 = eng::Ref<死亡菜单>(this);
  游戏设置::开始游戏事件_全局事件.add(this, this, [this] { 关闭(); });
}

void 死亡菜单::on_destroy() {
  游戏设置::开始游戏事件_全局事件.remove(this, this);
  if (脚本.get() == this) 脚本.reset();
}

void 死亡菜单::打开() { 打开死亡界面(&object()); }

void 死亡菜单::关闭() {
  if (auto* a = object().get<eng::Animator>()) a->set_bool("是否打开", false);
  UI管理::关闭UI界面();
}

void 死亡菜单::打开死亡界面(eng::Object* 面板) {
  UI管理::关闭UI界面();
  if (!面板) {
    eng::log_warning("打开死亡界面: 没有死亡界面");
    return;
  }
  UI管理::打开UI界面(面板);
}
