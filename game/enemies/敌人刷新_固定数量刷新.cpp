#include "game/enemies/敌人刷新_固定数量刷新.h"

#include <cstdint>

#include "engine/core/engine.h"
#include "game/enemies/敌人刷新_生成.h"
#include "game/enemies/敌人死亡后.h"
#include "game/player/玩家状态.h"
#include "game/core/摄像机视野.h"

void 敌人刷新_固定数量刷新::挂接死亡后() { 敌人死亡后::刷新敌人_随机 = &刷新敌人_随机; }

void 敌人刷新_固定数量刷新::on_create() { 挂接死亡后(); }

void 敌人刷新_固定数量刷新::on_first_run() {
  敌人刷新_生成::查找敌人组(敌人组);
  int64_t 和 = 0;
  for (const 敌人刷新内容& c : 内容) 和 += c.刷新数量;
  总数 = eng::sat_int(和);
  if (方式 == 敌人刷新方式::固定位置 && 固定刷新位置.empty()) 方式 = 敌人刷新方式::随机位置;
  start(刷新());
}

eng::Vec3 敌人刷新_固定数量刷新::下一个位置() {
  if (方式 == 敌人刷新方式::固定位置) {
    const int i = eng::rng().range(0, int(固定刷新位置.size()));
    if (const eng::Object* p = 固定刷新位置[size_t(i)].get()) return p->position();
    // A point that is gone: fall back to the off-screen placement.
  }
  // Scaled by the view size, not added to it: these enemies start far out.
  const eng::Vec2 比例 = 摄像机视野::半宽高;
  const float s = eng::camera().size;
  return 敌人刷新_生成::玩家四周(比例.x * s + 2, 比例.y * s + 2);
}

eng::Routine 敌人刷新_固定数量刷新::刷新() {
  while (玩家状态::困难等级 < 困难等级) co_await eng::wait(1.0);
  // An odd list that sums to nothing or less spawns without waiting.
  const double 间隔 = 总数 > 0 ? double(时间内刷完) / 总数 : 0.0;
  for (size_t i = 0; i < 内容.size(); ++i) {
    const 敌人刷新内容 c = 内容[i];
    for (int n = 0; n < c.刷新数量; ++n) {
      const eng::Vec3 p = 下一个位置();
      if (const eng::Object* t = c.刷新目标.get()) 敌人刷新_生成::放置(*t, p, 敌人组);
      co_await eng::wait(间隔);
    }
  }
  eng::destroy(&object());
}

eng::Object* 敌人刷新_固定数量刷新::刷新敌人_随机(const eng::Object& 模板) {
  const eng::Vec2 比例 = 摄像机视野::半宽高;
  const float s = eng::camera().size;
  const float 宽高比 = 比例.y > 0 ? 比例.x / 比例.y : 16.0f / 9.0f;
  const float hx = (宽高比 * s + 2) * 1.5f;
  const float hy = (比例.y + 2) * 1.5f;
  eng::Ref<eng::Object> 敌人组;
  return 敌人刷新_生成::放置(模板, 敌人刷新_生成::玩家四周(hx, hy), 敌人组);
}
