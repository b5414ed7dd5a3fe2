#include "game/enemies/困难提升.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/enemies/敌人刷新_生成.h"
#include "game/player/玩家状态.h"

std::vector<float> 困难提升::默认困难提升时间() {
  constexpr int 等级数 = 60;
  std::vector<float> t;
  t.reserve(等级数 + 1);
  // Level 0 is only reached when something lowers the difficulty; it takes level 1's time.
  t.push_back(45.0f);
  for (int i = 0; i < 等级数; ++i) t.push_back(std::round(45.0f + 75.0f * float(i) / float(等级数 - 1)));
  return t;
}

void 困难提升::on_first_run() {
  敌人刷新_生成::查找敌人组(敌人组);
  every(5, 5, [this] { 进入下一关(); });
}

float 困难提升::所需时间(int 等级) {
  if (困难提升时间.empty()) {
    if (!已提示无表_) eng::log_warning("困难提升: 困难提升时间为空, 难度不再随时间提升");
    已提示无表_ = true;
    return 0;
  }
  const int64_t n = int64_t(困难提升时间.size());
  int64_t i = 等级;
  if (i < 0 || i >= n) {
    if (!已提示越界_)
      eng::log_info("困难提升: 等级 " + std::to_string(等级) + " 超出困难提升时间, 沿用最近一项");
    已提示越界_ = true;
    i = i < 0 ? 0 : n - 1;
  }
  const float t = 困难提升时间[size_t(i)];
  return std::isfinite(t) && t > 0 ? t : 0;
}

void 困难提升::on_frame() {
  float t = 所需时间(玩家状态::困难等级);
  if (t <= 0) {  // no interval: the level stands still
    玩家状态::城市威胁度 = 0;
    return;
  }
  当前时间 += eng::dt();
  if (当前时间 >= t) {
    当前时间 = 0;
    玩家状态::困难等级变化(1);
    t = 所需时间(玩家状态::困难等级);
  }
  玩家状态::城市威胁度 = t > 0 ? 当前时间 / t * 100 : 0;
}

void 困难提升::进入下一关() {
  const eng::Object* 组 = 敌人刷新_生成::查找敌人组(敌人组);
  if (!组) {
    // Without the group every check would read "cleared" and race the levels up.
    if (!已提示无敌人组_) eng::log_warning("困难提升: 没有敌人组, 清场不提升难度");
    已提示无敌人组_ = true;
    return;
  }
  if (组->child_count() != 0) return;
  玩家状态::困难等级变化(1);
  玩家状态::城市威胁度 = 0;
  当前时间 = 0;
}
