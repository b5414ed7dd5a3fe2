/*
 * Composes the result and title of the ended run and shows them in the death panel. 打开死亡界面 closes
 * the open panel, fills in the texts and only then opens this one, so the previous run's result
 * does not appear. The start-of-run event subscribed in on_create closes it again.
 */
#include "game/ui/死亡菜单.h"

#include "game/player/操作.h"

#include "engine/core/animator.h"
#include "engine/core/log.h"
#include "game/core/游戏设置.h"
#include "proto/records/战绩计算.h"
#include "game/network/个人战绩类.h"
#include "game/player/玩家状态.h"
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

std::string 死亡菜单::结果文本() {
  const int 分数 = Protocol::计算分数(玩家状态::困难等级, 玩家状态::城市威胁度, 玩家状态::材料);
  return "分数: " + std::to_string(分数) + "\n游戏时间: " + 个人战绩类::游戏时间文本(玩家状态::游戏时间) +
         "\n困难等级: " + std::to_string(玩家状态::困难等级) + "\n击杀: " + std::to_string(玩家状态::本局击杀);
}

void 死亡菜单::显示结果() {
  if (eng::UiText* t = 结果文字.get()) t->text = 结果文本();
  if (eng::UiText* t = 标题文字.get()) t->text = 标题文本();
}

std::string 死亡菜单::标题文本() {
  // Stays in place for a mode value that matches no case below.
  const char* 种类 = "战车";
  switch (操作::操作_模式) {
    case 操作模式::经典: 种类 = "战车"; break;
    case 操作模式::战机:
    case 操作模式::战机1: 种类 = "战机"; break;
    case 操作模式::猎手: 种类 = "猎手"; break;
    case 操作模式::坦克: 种类 = "坦克"; break;
    case 操作模式::虫王: 种类 = "虫王"; break;
    case 操作模式::飞碟: 种类 = "飞碟"; break;
  }
  return std::string(种类) + "已被击毁";
}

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
  // A panel object without this component is still opened, just without result texts.
  if (死亡菜单* m = 面板->get<死亡菜单>()) m->显示结果();
  UI管理::打开UI界面(面板);
}
