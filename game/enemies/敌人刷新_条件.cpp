/*
 * Turns the player's volumes crossing the trigger area into starts and stops of wave generators.
 * Entering builds the generators if needed and starts them on this component. Leaving or being
 * disabled stops endless waves, while a 单次 area destroys itself on leaving.
 */
#include "game/enemies/敌人刷新_条件.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/physics.h"

void 敌人刷新_条件::on_first_run() { 构建生成器(); }

void 敌人刷新_条件::构建生成器() {
  // Entry may come before the first run, so both call this; a second build would destroy
  // generators whose routines still use them.
  if (已构建_) return;
  已构建_ = true;
  刷新_随机.clear();
  刷新_固定.clear();
  for (const 随机刷新参数& p : 随机) 刷新_随机.emplace_back(p);
  for (const 固定点刷新参数& p : 固定) 刷新_固定.emplace_back(p);
}

// A vehicle brings several volumes (sensor, hull); the area reacts to the player
// as a whole, so only the first volume in and the last volume out count.
void 敌人刷新_条件::on_trigger_enter(eng::Volume&, eng::Volume& other) {
  if (!other.object().has_tag("Player")) return;
  // Stale volumes go first: one left behind would make 首个 false and the entry would start nothing.
  std::erase_if(玩家体积_, [](const eng::Ref<eng::Volume>& v) { return !v || !v->active_and_enabled(); });
  const bool 首个 = 玩家体积_.empty();
  if (std::find(玩家体积_.begin(), 玩家体积_.end(), eng::Ref<eng::Volume>(&other)) == 玩家体积_.end())
    玩家体积_.emplace_back(&other);
  if (首个) 玩家进入();
}

void 敌人刷新_条件::on_trigger_exit(eng::Volume&, eng::Volume& other) {
  if (!other.object().has_tag("Player")) return;
  // Once on_disable has cleared the list, a late exit must not reach 玩家离开, which destroys a 单次
  // area.
  if (玩家体积_.empty()) return;
  std::erase(玩家体积_, eng::Ref<eng::Volume>(&other));
  std::erase_if(玩家体积_, [](const eng::Ref<eng::Volume>& v) { return !v || !v->active_and_enabled(); });
  if (玩家体积_.empty()) 玩家离开();
}

void 敌人刷新_条件::玩家进入() {
  构建生成器();
  for (std::vector<敌人刷新_生成>* 组 : {&刷新_随机, &刷新_固定})
    for (敌人刷新_生成& g : *组) {
      if (方式 == 生成方式::单次) g.刷怪一轮次(*this);
      else g.开启持续刷怪(*this);
    }
}

void 敌人刷新_条件::on_disable() {
  玩家体积_.clear();
  for (std::vector<敌人刷新_生成>* 组 : {&刷新_随机, &刷新_固定})
    for (敌人刷新_生成& g : *组) g.关闭持续刷怪();
}

void 敌人刷新_条件::玩家离开() {
  if (方式 == 生成方式::单次) {
    eng::destroy(&object(), 0.1);
    return;
  }
  for (std::vector<敌人刷新_生成>* 组 : {&刷新_随机, &刷新_固定})
    for (敌人刷新_生成& g : *组) g.关闭持续刷怪();
}
