// The map's block registry. The adventure map is an unbounded plane of square
// blocks created on demand around the player. A per-run offset into a 2D
// Perlin noise field decides which blocks are special; connected special
// blocks form a region (ecological group) that shares one random block kind
// and one building layout; every other block is ordinary. The registry state
// is shared by the whole map; the component on the scene's "区块" object
// starts a new map when it first runs.
#pragma once
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/world/区块坐标.h"
#include "game/world/区块属性.h"
#include "game/world/区块类型.h"

class 区块 : public eng::Comp<区块> {
 public:
  // ---- shared map state ----
  /// Per-run offset into the noise field, two whole numbers in [0, 9999].
  static inline eng::Vec2 随机偏离坐标{};
  /// Noise coordinates per world unit.
  static inline float 区块波峰大小 = 0.01f;
  /// Crest value above which a block is special.
  static inline float 特殊区块的波峰取值 = 0.5f;
  /// Block edge in world units (the game setting, taken when a map starts).
  static inline int 区块大小 = 16;
  /// Blocks whose kind is decided.
  static inline std::unordered_map<区块坐标, 区块属性> 已知区块;
  /// Regions by number, each with its blocks in discovery order.
  static inline std::map<int, std::vector<区块坐标>> 生态群;
  /// Created block objects.
  static inline std::unordered_map<区块坐标, eng::Ref<eng::Object>> 已解锁区块;
  /// Every block kind, in enumeration order; regions draw their kind from it.
  static inline std::vector<区块类型> 区块类型组;
  /// Replaces the noise by block coordinate when set (scripted maps in tests and tools).
  static inline std::function<float(区块坐标)> 波峰覆盖;

  static inline eng::Ref<区块> 脚本;

  // ---- scene values ----
  /// Smoothness of the noise: the noise scale is 1 − clamp(大小, 0.001, 0.999).
  float 大小 = 0.998f;
  /// Crest threshold of this scene.
  float 峰值 = 0.5f;

  void on_create() override;
  void on_first_run() override;
  void on_destroy() override;

  // ---- coordinates and noise ----
  /// The block containing the point: each axis rounds to the nearest multiple of the
  /// block size, a point on a border going to the block away from 0.
  static 区块坐标 获取区块坐标(float x, float y);
  static 区块坐标 获取区块坐标(eng::Vec3 point) { return 获取区块坐标(point.x, point.y); }
  /// The raw noise at a block coordinate, in [0, 1].
  static float 计算波峰(区块坐标 b);
  /// The crest of a point on this run's map (the noise offset applied).
  static float 计算波峰(eng::Vec3 point);
  static bool 是否特殊区块(区块坐标 b) { return 是否特殊区块(eng::Vec3{float(b.x), float(b.y), 0}); }
  static bool 是否特殊区块(eng::Vec3 point) { return 计算波峰(point) > 特殊区块的波峰取值; }

  // ---- deciding and creating blocks ----
  /// Decides the block containing the point (with its whole region when it is special)
  /// and creates it if it does not exist yet.
  static void 检测当前区块(eng::Vec3 point);
  /// Builds the region of a special block, decides all its blocks and returns its number.
  static int 寻找生态群(区块坐标 start);
  /// The flood fill of a region: its blocks in discovery order into 群, and its peak
  /// (the last block taken from the queue whose crest is above 0). Decides nothing.
  static 区块坐标 填充生态群(区块坐标 start, std::vector<区块坐标>& 群);
  /// A uniformly drawn block kind.
  static 区块类型 随机区块类型();
  /// Creates a decided block from its kind's template; none when the template is missing.
  static eng::Object* 生成区块(区块坐标 b);

  // ---- map settings ----
  /// A new noise offset and the noise scale from a smoothness value.
  static void 设置随机生成属性(float 波峰大小);
  /// Restores a saved map: offset, scale, threshold and the decided blocks and regions.
  static void 设置随机生成属性(eng::Vec2 偏离坐标, float 波峰大小, float 波峰取值,
                               std::unordered_map<区块坐标, 区块属性> 已知, std::map<int, std::vector<区块坐标>> 群);
  /// Empties every registry (the building assignments too) and refills the kind list.
  static void 清空区块记录();
  /// Program-start values of every static (tests and a fresh process).
  static void 重置为初始值();
};
