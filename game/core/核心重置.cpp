#include "game/core/核心重置.h"

#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/core/生物列表.h"
#include "game/core/生物登记表.h"
#include "game/core/文件保存与读取.h"
#include "game/core/触发事件.h"
#include "game/core/运行重置.h"
#include "game/core/附加设置.h"
#include "game/core/物品缓存.h"
#include "game/core/表现端口.h"
#include "game/core/机型参数类.h"
#include "game/core/道具解锁.h"

void 登记核心重置() {
  using 运行重置::开局顺序;
  // Settings outlive runs: only a fresh process has their first values.
  运行重置::登记("游戏设置", [] {
    游戏设置::重置为初始值();
    游戏设置::脚本.reset();
  });
  运行重置::登记("附加设置", &附加设置::重置为初始值);
  // Only tests point the data folder elsewhere.
  运行重置::登记("文件保存与读取", [] {
    文件保存与读取::设置数据目录({});
    文件保存与读取::已告知无法保存 = false;
  });
  // The catalogue is loaded once at boot and kept by every run.
  运行重置::登记("字典", [] {
    字典::清空();
    机型参数类::未识别条目.clear();
    字典::能量消耗查询 = nullptr;
    字典::脚本.reset();
  });
  运行重置::登记("生物登记表", 开局顺序::生物登记表, &生物登记表::初始化, [] { 生物登记表::生物表.clear(); });
  运行重置::登记("触发事件", 开局顺序::事件总线, &触发事件::初始化, [] { 触发事件::脚本.reset(); });
  运行重置::登记("生物列表", [] { 生物列表::脚本.reset(); });
  运行重置::登记("物品缓存", [] { 物品缓存::普通缓存组.clear(); });
  // What the player unlocked is saved data: loaded at boot, kept by every run.
  运行重置::登记("道具解锁", [] {
    道具解锁::已解锁道具.clear();
    道具解锁::未识别条目.clear();
  });
  // A fresh process shows nothing until the interface installs its port.
  运行重置::登记("表现端口", [] { 表现::安装(nullptr); });
}
