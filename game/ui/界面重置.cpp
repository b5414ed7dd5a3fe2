/*
 * Hands 运行重置 a named reset action for each interface class that keeps static state. Most actions
 * only drop the class's static reference to its live instance; the object itself is not destroyed,
 * and code that asks for the instance then gets null until one is published again. The others
 * restore static values or call the class's own reset function.
 */
#include "game/ui/online/个人战绩.h"
#include "game/ui/online/排行榜.h"
#include "game/ui/online/提交战绩.h"
#include "game/ui/online/获取赞助列表.h"
#include "game/ui/online/赞助内容展示.h"
#include "game/ui/界面重置.h"

#include "game/core/运行重置.h"
#include "game/ui/UI管理.h"
#include "game/ui/下道具.h"
#include "game/ui/成就面板.h"
#include "game/ui/主菜单.h"
#include "game/ui/武器列表.h"
#include "game/ui/武器槽显示.h"
#include "game/ui/装载武器界面切换.h"
#include "game/ui/道具升级菜单.h"
#include "game/ui/死亡菜单.h"
#include "game/ui/炮台名称显示.h"
#include "game/ui/确认面板.h"
#include "game/ui/确认面板_带物品显示.h"
#include "game/ui/系统消息面板.h"
#include "game/ui/自适应分辨率.h"
#include "game/ui/设置菜单.h"
#include "game/ui/输入消息面板.h"
#include "game/ui/选择机型.h"
#include "game/ui/选择机型皮肤.h"

void 登记界面重置() {
  // The panels live for the whole program: a run closes them itself, it does not reset them.
  运行重置::登记("UI管理", &UI管理::重置为初始值);
  运行重置::登记("死亡菜单", [] { 死亡菜单::脚本.reset(); });
  运行重置::登记("设置菜单", [] { 设置菜单::脚本.reset(); });
  // 确认面板::on_create publishes a panel only while this reference is empty, so clearing it lets the
  // next panel take over. Until then 打开 just logs a warning.
  运行重置::登记("确认面板", [] { 确认面板::脚本.reset(); });
  运行重置::登记("确认面板_带物品显示", [] { 确认面板_带物品显示::自身.reset(); });
  运行重置::登记("输入消息面板", [] { 输入消息面板::脚本.reset(); });
  运行重置::登记("系统消息面板", [] {
    系统消息面板::清空();
    系统消息面板::脚本.reset();
  });
  运行重置::登记("加载与选择机型", [] { 加载与选择机型::脚本.reset(); });
  运行重置::登记("选择机型皮肤", [] { 选择机型皮肤::脚本.reset(); });
  运行重置::登记("炮台名称显示", [] { 炮台名称显示::物体名称显示UI.reset(); });
  // Set from the command line (--mode) before the boot scene.
  运行重置::登记("主菜单", [] { 主菜单::自动开始模式 = -1; });
  运行重置::登记("武器槽UI显示", [] { 武器槽UI显示::上一次激活的UI.reset(); });
  运行重置::登记("武器列表", [] { 武器列表::脚本.reset(); });
  运行重置::登记("道具升级菜单", [] { 道具升级菜单::脚本.reset(); });
  运行重置::登记("装载武器界面切换", &装载武器界面切换::重置为初始值);
  运行重置::登记("自适应分辨率", &自适应分辨率::重置为初始值);
  运行重置::登记("下道具", &下道具::重置为初始值);
  运行重置::登记("成就面板", [] { 成就面板::脚本.reset(); });
  // The online panels.
  运行重置::登记("个人战绩", [] {
    个人战绩::重置();
    个人战绩::脚本.reset();
  });
  // With no instance, 本局结算 skips the score calculation but still saves the personal record.
  运行重置::登记("提交战绩", [] { 提交战绩::脚本.reset(); });
  运行重置::登记("排行榜", [] { 排行榜::脚本.reset(); });
  运行重置::登记("获取赞助列表", [] {
    // The clock is a replaceable function; this puts the real one back, so a substitute does not
    // outlast the reset.
    获取赞助列表::时钟 = [] { return 获取赞助列表::时钟类型::now(); };
    获取赞助列表::重置();
    获取赞助列表::脚本.reset();
  });
  运行重置::登记("赞助内容展示", [] { 赞助内容展示::脚本.reset(); });
}
