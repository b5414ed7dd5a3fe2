/*
 * Picks positions for enemies, creates them under the enemy group and runs the wave coroutines.
 * The static placement helpers also serve other spawners; the coroutines work on the generator's
 * own fields. Each wave first fixes its points with 计算坐标, then creates one enemy per point with a
 * short pause after each. A running coroutine refers to its generator, which must stay alive and
 * in place until it ends.
 */
#include "game/enemies/敌人刷新_生成.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/player/摄像机.h"
#include "game/player/玩家状态.h"
#include "game/core/摄像机视野.h"

敌人刷新_生成::敌人刷新_生成(const 随机刷新参数& p)
    : 刷新方式(敌人刷新方式::随机位置), 敌人(p.敌人), 刷新频率(p.刷新频率), 每波数量(p.每波数量) {}

敌人刷新_生成::敌人刷新_生成(const 固定点刷新参数& p)
    : 刷新方式(敌人刷新方式::固定位置),
      敌人(p.敌人),
      刷新次数(p.波次),
      刷新频率(p.刷新频率),
      每波数量(p.每波数量),
      刷新坐标(p.参考坐标) {}

// ---------------------------------------------------------------- placement

eng::Vec3 敌人刷新_生成::阵型偏移(int k) {
  if (k < 0) k = 0;
  // Row r starts at enemy r(r − 1)/2.
  int r = 1;
  while (int64_t(r) * (r + 1) / 2 <= k) ++r;
  // Row r holds r enemies. For k = 4 the first two rows take three, so r = 3 and c = 1, which
  // gives the offset (-2.5, 2).
  const int c = k - r * (r - 1) / 2;
  return {c * 0.5f - float(r), float(r - 1), 0};
}

// The point lies on the right or top edge only; 玩家四周 mirrors it with a second coin to reach the
// left and bottom.
eng::Vec2 敌人刷新_生成::屏幕外偏移(float hx, float hy) {
  eng::Random& rng = eng::rng();
  if (rng.range(0, 2) == 1) return {hx, hy - rng.range(0.0f, 2 * hy)};  // a vertical side
  return {hx - rng.range(0.0f, 2 * hx), hy};                             // a horizontal side
}

eng::Vec3 敌人刷新_生成::玩家四周(float hx, float hy) {
  const eng::Vec2 d = 屏幕外偏移(hx, hy);
  const eng::Object* p = 玩家状态::玩家物体();
  const eng::Vec3 at = p ? p->position() : eng::Vec3{};
  if (eng::rng().range(0, 2) == 1) return at - eng::Vec3{d, 0};
  return at + eng::Vec3{d, 0};
}

// A group found by name is written back to the caller's reference, so later calls skip the search
// while it exists.
eng::Object* 敌人刷新_生成::查找敌人组(eng::Ref<eng::Object>& 敌人组) {
  if (eng::Object* g = 敌人组.get()) return g;
  eng::Object* g = eng::find("敌人组");
  if (g) 敌人组 = eng::Ref<eng::Object>(g);
  return g;
}

size_t 敌人刷新_生成::敌人数量(eng::Ref<eng::Object>& 敌人组) {
  const eng::Object* g = 查找敌人组(敌人组);
  return g ? g->child_count() : 0;
}

eng::Object* 敌人刷新_生成::放置(const eng::Object& 模板, eng::Vec3 位置, eng::Ref<eng::Object>& 敌人组) {
  return eng::instantiate(模板, 位置, 0, 查找敌人组(敌人组));
}

// ---------------------------------------------------------------- waves

double 敌人刷新_生成::单个间隔() { return (eng::rng().range(-0.1f, 0.1f) + 1) * 0.1; }

double 敌人刷新_生成::波次间隔() const {
  // r is itself proportional to 刷新频率, so the spread grows with its square: at 1 the wait is 1.7 to
  // 2.3 s, at 10 it runs from -19 to 41.
  const float r = eng::rng().range(-0.3f * 刷新频率, 0.3f * 刷新频率);
  return double(刷新频率) * (1 + r) + 1;  // may be negative: the next wave comes next frame
}

eng::Vec2 敌人刷新_生成::镜头位置() const {
  if (const eng::Object* c = cam.get()) return c->position2();
  if (const eng::Object* c = 摄像机::cam.get()) return c->position2();
  return eng::camera().position.xy();
}

std::vector<eng::Vec3> 敌人刷新_生成::计算坐标() {
  // pos keeps its last value, so a fixed wave whose reference object is gone still appears at the
  // last known place.
  if (const eng::Object* r = 刷新坐标.get()) pos = r->position();
  if (刷新方式 == 敌人刷新方式::随机位置) {
    // Only the right or the top edge: there is no second coin here.
    const eng::Vec2 比例 = 摄像机视野::半宽高;
    pos = eng::Vec3{镜头位置() + 屏幕外偏移(比例.x + 2, 比例.y + 2), 0};
  }
  std::vector<eng::Vec3> 点;
  for (int k = 0; k < 每波数量; ++k) 点.push_back(pos + 阵型偏移(k));
  return 点;
}

eng::Routine 敌人刷新_生成::生成() {
  const std::vector<eng::Vec3> 点 = 计算坐标();
  for (const eng::Vec3& p : 点) {
    if (const eng::Object* t = 敌人.get()) 放置(*t, p, 敌人组);
    co_await eng::wait(单个间隔());
  }
}

namespace {
/// Creates and activates an enemy, when its template still exists.
void 放置并激活(const eng::Ref<eng::Object>& 模板, eng::Vec3 p, eng::Ref<eng::Object>& 敌人组) {
  const eng::Object* t = 模板.get();
  if (!t) return;
  if (eng::Object* o = 敌人刷新_生成::放置(*t, p, 敌人组)) o->set_active(true);
}
}  // namespace

eng::Routine 敌人刷新_生成::I刷怪一轮次() {
  if (刷新次数 <= 0) 刷新次数 = -1;
  // Counted on a copy, so a second set asked of the same generator gets its full count too.
  int 剩余 = 刷新次数;
  for (;;) {
    const std::vector<eng::Vec3> 点 = 计算坐标();
    for (const eng::Vec3& p : 点) {
      放置并激活(敌人, p, 敌人组);
      co_await eng::wait(单个间隔());
    }
    if (剩余 > 0) --剩余;
    co_await eng::wait(波次间隔());
    if (剩余 == 0) co_return;
  }
}

eng::Routine 敌人刷新_生成::持续刷怪() {
  for (;;) {
    const std::vector<eng::Vec3> 点 = 计算坐标();
    for (const eng::Vec3& p : 点) {
      放置并激活(敌人, p, 敌人组);
      co_await eng::wait(单个间隔());
    }
    co_await eng::wait(波次间隔());
  }
}

eng::Routine 敌人刷新_生成::I刷怪一波_随机(eng::Ref<eng::Object> 模板, int 数量) {
  if (数量 <= 0 || !模板) {
    co_await eng::next_frame();
    co_return;
  }
  // Waves may share this generator: nothing suspends between setting the size and computing the
  // points, so each wave keeps its own count.
  每波数量 = 数量;
  const std::vector<eng::Vec3> 点 = 计算坐标();
  for (const eng::Vec3& p : 点) {
    放置并激活(模板, p, 敌人组);
    co_await eng::wait(单个间隔());
  }
}

void 敌人刷新_生成::开启持续刷怪(eng::Component& 主人) {
  // Stopping the previous loop first keeps its id from being overwritten while it still runs.
  关闭持续刷怪();
  持续_.id = 主人.start(持续刷怪());
}

void 敌人刷新_生成::关闭持续刷怪() {
  if (持续_.id) eng::engine().stop_routine(持续_.id);
  持续_.id = 0;
}

// The id stays set if the routine ends without 关闭持续刷怪, so the engine is asked as well.
bool 敌人刷新_生成::持续刷怪中() const { return 持续_.id && eng::engine().routine_alive(持续_.id); }
