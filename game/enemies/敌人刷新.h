// The wave spawner: 7 s after it starts it sends waves of one enemy, at its
// own place or just outside the player's view, while the difficulty level
// and the city threat allow it and (off screen) while the enemy group is not
// crowded. It removes itself when its wave count runs out.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

/// Where a spawner puts its enemies.
enum class 敌人刷新方式 {
  固定位置 = 0,  ///< at the spawner or at given points
  随机位置 = 1,  ///< just outside the player's view
};

class 敌人刷新 : public eng::Comp<敌人刷新> {
 public:
  /// An inclusive range of difficulty levels.
  struct 等级范围 {
    int x = 0;
    int y = 100;
  };

  /// No off-screen wave while the enemy group holds more than this.
  int 条件_最多敌人数 = 100;
  /// No wave while the city threat is below this.
  float 条件_城市威胁度 = 0;
  /// Waves only while x ≤ difficulty level ≤ y (a reversed range is put right at start).
  等级范围 条件_威胁等级;
  敌人刷新方式 刷新方式 = 敌人刷新方式::固定位置;
  /// Enemy template.
  eng::Ref<eng::Object> 敌人;
  /// Relative jitter of every wait.
  float 随机幅度 = 0;
  /// Waves left; 0 or less at start: unlimited.
  int 刷新次数 = 0;
  /// Seconds between waves (before jitter).
  float 刷新频率 = 10;
  /// Enemies per wave; a fraction rounds up.
  float 每波数量 = 1;
  /// Sets the city threat back to 0 at each wave.
  bool 刷新清除_城市威胁度 = false;
  /// Waves go just outside the view around the player (set for random placement).
  bool 位置随机 = false;
  /// Parent of the created enemies; none: the scene object "敌人组".
  eng::Ref<eng::Object> 敌人组;

  void on_first_run() override;

  /// Step 1, 7 s after the start: settle the range, find the group, start the waves.
  void 开始刷新();
  /// The waves from 基点 (unused for off-screen waves).
  eng::Routine 刷新波次(eng::Vec3 基点);

 private:
  /// |(U(−随机幅度, 随机幅度) + 1) × 秒|.
  double 抖动(float 秒) const;
};
