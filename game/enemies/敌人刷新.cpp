/*
 * One coroutine runs all the waves. Each pass checks the wave count, then the threat and level
 * gates, then the crowding limit for off-screen waves; a closed gate is tried again after a second
 * and costs no wave. Only then are the enemies placed, one by one, through 敌人刷新_生成.
 */
#include "game/enemies/敌人刷新.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "game/enemies/敌人刷新_生成.h"
#include "game/player/玩家状态.h"
#include "game/core/摄像机视野.h"

void 敌人刷新::on_first_run() {
  after(7, [this] { 开始刷新(); });
}

void 敌人刷新::开始刷新() {
  if (条件_威胁等级.y < 条件_威胁等级.x) {
    const int 原x = 条件_威胁等级.x;
    条件_威胁等级.x = std::max(0, 条件_威胁等级.y);
    条件_威胁等级.y = std::max(0, 原x);
  }
  敌人刷新_生成::查找敌人组(敌人组);
  if (刷新方式 == 敌人刷新方式::随机位置) {
    位置随机 = true;
    start(刷新波次({}));
  } else {
    start(刷新波次(object().position()));
  }
}

double 敌人刷新::抖动(float 秒) const {
  // With 随机幅度 0.5, 10 s becomes 5 to 15 s; fabs keeps the wait from going negative when the
  // amplitude exceeds 1.
  return std::fabs((eng::rng().range(-随机幅度, 随机幅度) + 1) * double(秒));
}

eng::Routine 敌人刷新::刷新波次(eng::Vec3 基点) {
  // -1 is never counted down, so 0 can only mean that a limited count has run out.
  if (刷新次数 <= 0) 刷新次数 = -1;
  for (;;) {
    // 1 The last wave is out: the spawner goes.
    if (刷新次数 == 0) {
      eng::destroy(&object());
      co_return;
    }
    // 2 Threat and level gates.
    const int 等级 = 玩家状态::困难等级;
    if (玩家状态::城市威胁度 < 条件_城市威胁度 || 等级 < 条件_威胁等级.x || 等级 > 条件_威胁等级.y) {
      co_await eng::wait(1.0);
      continue;
    }
    // 3 Off screen: only while the field is not crowded.
    eng::Vec3 基 = 基点;
    if (位置随机) {
      if (敌人刷新_生成::敌人数量(敌人组) > size_t(std::max(0, 条件_最多敌人数))) {
        co_await eng::wait(1.0);
        continue;
      }
      const eng::Vec2 比例 = 摄像机视野::半宽高;
      const float s = eng::camera().size;
      基 = 敌人刷新_生成::玩家四周(比例.x + 4.0f / 3.0f * s, 比例.y + 4.0f / 3.0f * s);
    }
    // 4
    if (刷新清除_城市威胁度) 玩家状态::城市威胁度 = 0;
    // 5 The wave, one enemy at a time.
    for (int k = 0; float(k) < 每波数量; ++k) {
      if (const eng::Object* t = 敌人.get()) 敌人刷新_生成::放置(*t, 基 + 敌人刷新_生成::阵型偏移(k), 敌人组);
      co_await eng::wait(抖动(0.1f));
    }
    // 6
    if (刷新次数 > 0) --刷新次数;
    co_await eng::wait(抖动(刷新频率));
  }
}
