// The fixed-count spawner: once the difficulty level reaches 困难等级 it
// spreads a fixed list of enemies evenly over 时间内刷完 seconds, at given
// points or far outside the view, and then removes itself. Its static
// 刷新敌人_随机 creates a single enemy just outside the view on request
// (after-death actions, the debug panel).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/enemies/敌人刷新.h"
#include "game/enemies/敌人刷新内容.h"

class 敌人刷新_固定数量刷新 : public eng::Comp<敌人刷新_固定数量刷新> {
 public:
  std::vector<敌人刷新内容> 内容;
  /// Lowest difficulty level at which the spawning starts.
  int 困难等级 = 0;
  /// Seconds over which the whole list is spawned.
  float 时间内刷完 = 0;
  /// Fixed placement without points switches to random placement at start.
  敌人刷新方式 方式 = 敌人刷新方式::固定位置;
  /// The points for fixed placement (one chosen at random per enemy).
  std::vector<eng::Ref<eng::Object>> 固定刷新位置;
  /// Parent of the created enemies; none: the scene object "敌人组".
  eng::Ref<eng::Object> 敌人组;
  /// How many enemies the list holds (computed at start).
  int 总数 = 0;

  void on_create() override;
  void on_first_run() override;
  /// Waits for the level, then spawns the list and removes the spawner.
  eng::Routine 刷新();
  /// One enemy from 模板 just outside the view around the player, under "敌人组".
  static eng::Object* 刷新敌人_随机(const eng::Object& 模板);
  /// Lets the after-death actions spawn through 刷新敌人_随机; done whenever a spawner that
  /// lives in a run scene is created (this one and the block continuous spawner).
  static void 挂接死亡后();

 private:
  eng::Vec3 下一个位置();
};
