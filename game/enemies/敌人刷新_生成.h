// The spawn generator: works out where the enemies of one wave stand and
// spawns one wave, a set of waves or endless waves. It is a plain object
// owned by a spawner component; its routines run on whichever component
// starts them and end with it. The shared placement rules (wave formation,
// points just outside the view, the enemy group) live here too.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/enemies/固定点刷新参数.h"
#include "game/enemies/敌人刷新.h"
#include "game/enemies/随机刷新参数.h"

class 敌人刷新_生成 {
 public:
  敌人刷新方式 刷新方式 = 敌人刷新方式::随机位置;
  /// Enemy template.
  eng::Ref<eng::Object> 敌人;
  /// Waves of a set; 0 or less: unlimited.
  int 刷新次数 = 0;
  /// Seconds between waves (before jitter).
  float 刷新频率 = 10;
  int 每波数量 = 1;
  /// Parent of the created enemies; none: the scene object "敌人组".
  eng::Ref<eng::Object> 敌人组;
  /// Whose position becomes the wave base (none: keep pos).
  eng::Ref<eng::Object> 刷新坐标;
  /// The current wave base.
  eng::Vec3 pos{};
  /// The camera object the random waves are placed around; none: the main camera.
  eng::Ref<eng::Object> cam;

  /// Random placement, one enemy per wave, unlimited.
  敌人刷新_生成() = default;
  explicit 敌人刷新_生成(const 随机刷新参数& p);
  explicit 敌人刷新_生成(const 固定点刷新参数& p);

  /// The points of one wave: the base (the reference object's position, or a point just
  /// right of or above the view for random placement) plus the formation offsets.
  std::vector<eng::Vec3> 计算坐标();

  // ---- routines (start them on the owning component) ----
  /// One wave; the enemies are not activated.
  eng::Routine 生成();
  /// 刷新次数 waves (unlimited when ≤ 0, and then set to −1), each followed by a jittered
  /// wait. Each set counts for itself.
  eng::Routine I刷怪一轮次();
  /// Waves for as long as it runs.
  eng::Routine 持续刷怪();
  /// One wave of 数量 × 模板; nothing (one frame) when 数量 ≤ 0 or the template is gone.
  eng::Routine I刷怪一波_随机(eng::Ref<eng::Object> 模板, int 数量);

  // ---- starting and stopping on an owner ----
  void 刷怪一次(eng::Component& 主人) { 主人.start(生成()); }
  void 刷怪一轮次(eng::Component& 主人) { 主人.start(I刷怪一轮次()); }
  /// Starts the endless waves on 主人, replacing an endless run still going.
  void 开启持续刷怪(eng::Component& 主人);
  /// Stops the endless waves started by 开启持续刷怪.
  void 关闭持续刷怪();
  bool 持续刷怪中() const;

  // ---- placement shared by every spawner ----
  /// Where enemy k of a wave stands from the base: rows r = 1, 2, … of r enemies,
  /// column c of row r at (c × 0.5 − r, r − 1, 0).
  static eng::Vec3 阵型偏移(int k);
  /// A point on the rim of the box ±(hx, hy): a fair coin picks x = hx with y spread over
  /// [−hy, hy], or y = hy with x spread over [−hx, hx].
  static eng::Vec2 屏幕外偏移(float hx, float hy);
  /// The player's position (z kept) plus or minus (a fair coin) 屏幕外偏移(hx, hy).
  static eng::Vec3 玩家四周(float hx, float hy);
  /// The enemy group: the given reference, else the scene object "敌人组" (remembered in it).
  static eng::Object* 查找敌人组(eng::Ref<eng::Object>& 敌人组);
  /// How many objects the enemy group holds (0 without one).
  static size_t 敌人数量(eng::Ref<eng::Object>& 敌人组);
  /// An unrotated copy of 模板 at 位置 under the enemy group (the scene root without one).
  static eng::Object* 放置(const eng::Object& 模板, eng::Vec3 位置, eng::Ref<eng::Object>& 敌人组);

 private:
  /// The wait after each enemy of a wave: (U(−0.1, 0.1) + 1) × 0.1 s.
  static double 单个间隔();
  /// The wait after a wave: 刷新频率 × (1 + U(−0.3 × 刷新频率, 0.3 × 刷新频率)) + 1 s.
  double 波次间隔() const;
  eng::Vec2 镜头位置() const;

  /// The endless routine's id; a copied generator has none running.
  struct 例程 {
    eng::RoutineId id = 0;
    例程() = default;
    例程(const 例程&) {}
    例程& operator=(const 例程&) { return *this; }
  };
  例程 持续_;
};
