/*
 * Registers the player-side resets: entries with a start-order value pair a run-start step with a
 * program-start step, the others pass a single function.
 */
#include "game/player/玩家重置.h"

#include "engine/core/log.h"
#include "game/core/运行重置.h"
#include "game/player/个人战绩存档.h"
#include "game/player/加载机型.h"
#include "game/player/技能列表.h"
#include "game/player/摄像机.h"
#include "game/player/操作.h"
#include "game/player/操作_安卓.h"
#include "game/player/玩家属性.h"
#include "game/player/玩家状态.h"

void 登记玩家重置() {
  using 运行重置::开局顺序;
  运行重置::登记(
      "玩家状态", 开局顺序::玩家状态,
      [] {
        // The reset takes life and shield from the row of 加载机型ID, so that ID must be set before
        // this runs.
        if (玩家状态* p = 玩家状态::脚本.get()) p->状态初始化();
        else eng::log_error("开始游戏: no live player state");
      },
      &玩家状态::重置为初始值);
  // The vehicle is built on the player reset just before.
  运行重置::登记(
      "加载机型", 开局顺序::机型,
      [] {
        if (加载机型* l = 加载机型::脚本.get()) l->加载();
        else eng::log_error("开始游戏: no live vehicle loader");
      },
      [] {
        加载机型::加载机型ID = 1;
        加载机型::脚本.reset();
      });
  运行重置::登记("操作", &操作::重置为初始值);
  运行重置::登记("操作_PC", [] { 操作_PC::脚本.reset(); });
  运行重置::登记("操作_安卓", [] { 操作_安卓::脚本.reset(); });
  运行重置::登记("技能列表", &技能列表::重置为初始值);
  运行重置::登记("摄像机", &摄像机::重置为初始值);
  运行重置::登记("个人战绩存档", &个人战绩存档::重置);
  // One function serves both steps, so each run begins with 初始格子数 empty slots.
  运行重置::登记("玩家属性", 开局顺序::玩家状态, &玩家属性::重置为初始值, &玩家属性::重置为初始值);
}
