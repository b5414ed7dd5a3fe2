#include "game/items/道具_备用能源.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "game/core/事件记录.h"
#include "game/items/道具描述.h"
#include "game/player/玩家状态.h"

void 道具_备用能源::启动效果() { 订阅事件<事件_受伤类>(this); }

void 道具_备用能源::事件(事件_受伤类& e) {
  if (使用中 || !e.参数) return;
  const float 剩余 = static_cast<float>(玩家状态::生命) - static_cast<float>(e.参数->伤害);
  if (static_cast<float>(玩家状态::最大生命) * k触发比例 > 剩余) {
    开始使用(持续时间);
    步数_ = 0;
    回血量 = 回盾量 = 0;
  }
}

namespace {
/// What step k of 次数 adds to reach k / 次数 of 最大 in whole points: the fractions are
/// kept exactly, so the whole use gives exactly 最大.
int 第k步(int64_t 最大, int64_t k, int64_t 次数) { return eng::sat_int(k * 最大 / 次数 - (k - 1) * 最大 / 次数); }
}  // namespace

void 道具_备用能源::回复一次() {
  ++步数_;
  const int64_t 次数 = std::max(1, eng::to_int(回血次数));
  const int 血 = 第k步(玩家状态::最大生命, 步数_, 次数);
  const int 盾 = 第k步(玩家状态::最大护盾, 步数_, 次数);
  回血量 += static_cast<float>(血);
  回盾量 += static_cast<float>(盾);
  玩家状态::回复_生命(血);
  if (玩家状态::护盾 < 玩家状态::最大护盾)
    玩家状态::护盾 = eng::sat_int(std::min<int64_t>(static_cast<int64_t>(玩家状态::护盾) + 盾, 玩家状态::最大护盾));
}

void 道具_备用能源::on_frame() {
  if (已结束()) return;
  const float dt = eng::dt();
  if (冷却中) {
    冷却倒计时(dt);
    return;
  }
  if (!使用中) return;
  t2 -= dt;
  t3 += dt;
  显示数值(std::to_string(eng::to_int(std::max(t2, 0.0f))));
  显示使用(true, 持续时间 > 0 ? t2 / 持续时间 : 0);
  // The step length carries over between frames, so the steps keep their pace at any
  // frame rate; the heal step comes before the end check.
  const float 步长 = 回血次数 > 0 ? 持续时间 / 回血次数 : 持续时间;
  if (t3 >= 步长) {
    t3 -= 步长;
    回复一次();
  }
  if (t2 <= 0) {
    // Steps a slow frame rate left over are given at the end: a use restores all of it.
    while (步数_ < std::max(1, eng::to_int(回血次数))) 回复一次();
    使用中 = false;
    t2 = t3 = 0;
    显示使用(false, 0);
    开始冷却();
    // Last: with the last unit the object goes at the end of the frame.
    消耗道具();
  }
}

void 道具_备用能源::刷新描述() {
  描述 = "  当生命少于 <color=#FF0000>20%</color> 时,缓慢恢复100%的生命与护盾,冷却: " + 道具描述::数字(被动冷却时间) +
         "\n <color=#FF0000>消耗道具</color> \n ";
}
