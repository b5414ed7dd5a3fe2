#include "game/ui/界面表现端口.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/combat/武器槽.h"
#include "game/network/个人战绩类.h"
#include "game/ui/online/提交战绩.h"
#include "game/ui/UI管理.h"
#include "game/ui/下道具.h"
#include "game/ui/主菜单.h"
#include "game/ui/确认面板.h"
#include "game/ui/伤害显示.h"
#include "game/ui/播放音效.h"
#include "game/ui/武器列表.h"
#include "game/ui/武器槽显示.h"
#include "game/ui/死亡菜单.h"
#include "game/ui/生物图标显示.h"
#include "game/ui/系统消息面板.h"

void 界面表现端口::伤害数字(int 数值, 伤害参数类型 类型, eng::Vec3 位置, eng::Object* 目标) {
  伤害显示_生成::生成(数值, 类型, 位置, 目标);
}

void 界面表现端口::播放一次音效(eng::Object* 坐标, const std::vector<std::string>& 音源) {
  ::播放音效::播放一次音效(坐标, 音源);
}

eng::AudioSource* 界面表现端口::音效播放器(eng::Object& 物体) {
  // A bare launcher gets a sound player: spatial, its volume following the settings.
  ::播放音效* p = 物体.get<::播放音效>();
  if (!p) (p = 物体.add<::播放音效>())->播放销毁 = false;
  return p->播放器.get();
}

void 界面表现端口::生物图标(eng::Object& 生物) {
  // One icon per creature: a later call updates the one it has.
  if (生物图标显示* 显示 = 生物.get<生物图标显示>()) 显示->刷新图标();
  else 生物.add<生物图标显示>();
}

void 界面表现端口::打开死亡面板(eng::Object* 面板) {
  if (!面板)
    if (死亡菜单* m = 死亡菜单::脚本.get()) 面板 = &m->object();
  死亡菜单::打开死亡界面(面板);
}

void 界面表现端口::系统消息(const std::string& 文本, float 秒) { 系统消息面板::添加消息(文本, 秒); }
void 界面表现端口::撤回系统消息(const std::string& 前缀) { 系统消息面板::撤回(前缀); }

void 界面表现端口::提示面板(const std::string& 标题, const std::string& 内容) {
  确认面板::打开(标题, 内容, 确认面板::面板类型::确认);
}

void 界面表现端口::载入主菜单() { 主菜单::载入场景(1); }

void 界面表现端口::本局结算() {
  // The result first: the record saved next reads the same run.
  if (提交战绩* s = 提交战绩::脚本.get()) s->计算成绩();
  else eng::log_info("计算成绩: 没有记录窗口");
  个人战绩类::保存_个人战绩();
}

bool 界面表现端口::面板已打开() const { return UI管理::是否打开UI; }

void 界面表现端口::关闭面板() { UI管理::关闭UI界面(); }

bool 界面表现端口::管理模式() const {
  // Not behind the pause menu or the death panel: only the management panel itself.
  UI管理* u = UI管理::脚本.get();
  eng::Object* 管理 = u ? u->游戏内容界面.get() : nullptr;
  return UI管理::是否打开UI && 管理 && UI管理::当前面板.get() == 管理;
}

eng::Object* 界面表现端口::创建武器槽标记(eng::Object& 槽物体) {
  // The slot button on the interface panel (none in scenes without that panel).
  武器槽* 槽 = 槽物体.get<武器槽>();
  eng::Object* 面板 = eng::find("Canvas/UI/界面/武器槽显示");
  eng::Object* 模板 = 面板 && 槽 ? eng::load("UI/武器槽显示") : nullptr;
  if (!模板) return nullptr;
  eng::Object* b = eng::instantiate(*模板, 模板->position(), 0, 面板);
  if (!b) return nullptr;
  auto* ui = b->get<武器槽UI显示>();
  if (!ui) return nullptr;
  ui->初始化(*槽);
  return b;
}

void 界面表现端口::刷新武器槽标记(eng::Object& 标记) {
  if (auto* ui = 标记.get<武器槽UI显示>()) ui->刷新显示();
}

// The slot bar's cursor item lights the slots up.
bool 界面表现端口::已选中炮台() const { return 下道具::选中炮台.ID != 0; }

void 界面表现端口::配件已安装() { 下道具::已安装(); }

void 界面表现端口::刷新武器列表() {
  // The list shows its current use's content again: a slot's eligible turrets, the merge
  // menu's offer or everything held.
  if (武器列表* l = 武器列表::脚本.get()) l->刷新当前内容();
}

void 界面表现端口::打开武器列表(eng::Object* 接收者, 武器列表用途 用途, const eng::OrderedMap<int, int>& 道具组,
                                  int 最大道具数量, bool 打开价格) {
  武器列表* l = 武器列表::脚本.get();
  if (!l) return;
  l->打开(接收者 ? 接收者 : &l->object(), 用途, 道具组, 最大道具数量, 打开价格);
}

void 界面表现端口::刷新武器列表显示(const eng::OrderedMap<int, int>& 道具组, int 最大道具数量) {
  if (武器列表* l = 武器列表::脚本.get()) l->刷新显示(道具组, 最大道具数量);
}

void 界面表现端口::安装() { 表现::安装(std::make_unique<界面表现端口>()); }
