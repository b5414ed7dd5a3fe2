// A bucket grid over one creature list, so that a target search looks at the
// creatures near its centre instead of every creature of the side. The grid
// files each entry where it stood when the grid was filed; it is filed again
// on the first search of every frame and whenever the list's contents
// changed (creatures appended within the frame, up to 最多追加, are looked at
// one by one instead). Distances are always measured at the creatures' current
// positions, and the rings a search walks are widened by 移动余量, so the
// search finds exactly what a scan of the whole list would as long as no
// creature of the list jumps farther than that between the filing and the
// end of the frame (the walks and charges of the game stay below it; a
// creature set down elsewhere within the frame is seen from the next frame).
//
// Results follow the list scans the searches always made: the nearest entry
// strictly inside the limit wins, among equal distances the earlier list
// entry; a limit handed in from an earlier list wins its ties. Distances are
// compared squared, and the root is taken only for a candidate that could
// win, so the distance a search reports is the one the scans computed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class 生物网格 {
 public:
  /// What a search drops from its list when it files it: destroyed entries only, or also
  /// those marked for destruction this frame (which it then never returns either).
  enum class 剔除 { 无, 已销毁, 待销毁 };

  /// Below this many entries a search scans the list: a grid would cost more than it saves.
  static constexpr size_t 最少条目 = 48;
  /// Newcomers appended within a frame that are looked at one by one before the list is filed again.
  static constexpr size_t 最多追加 = 32;
  /// How far a creature may move within one frame after the grid was filed.
  static constexpr float 移动余量 = 2.0f;

  /// The nearest entry of 列表 to 中心 strictly closer than 最近距离 (the plane distance
  /// when 平面, else the full one), updating 最近距离 and 最近; the earlier entry wins a
  /// tie, an incoming 最近距离 wins against this list. Entries marked for destruction are
  /// skipped when 方式 is 待销毁. The list is pruned per 方式 when it is filed again.
  void 最近(std::vector<eng::Ref<eng::Object>>& 列表, eng::Vec3 中心, bool 平面, 剔除 方式, float& 最近距离,
            eng::Object*& 最近);

  /// The live entries (not marked for destruction, not 除外) strictly within 半径 of 中心
  /// in the plane, in list order, appended to 结果. The list is never pruned.
  void 范围内(const std::vector<eng::Ref<eng::Object>>& 列表, eng::Vec2 中心, float 半径, const eng::Object* 除外,
              std::vector<eng::Ref<eng::Object>>& 结果);

  /// The same searches over the whole list, the reference the grid must agree with.
  static void 逐个最近(std::vector<eng::Ref<eng::Object>>& 列表, eng::Vec3 中心, bool 平面, 剔除 方式,
                       float& 最近距离, eng::Object*& 最近);
  static void 逐个范围内(const std::vector<eng::Ref<eng::Object>>& 列表, eng::Vec2 中心, float 半径,
                         const eng::Object* 除外, std::vector<eng::Ref<eng::Object>>& 结果);

 private:
  /// Files 列表 again when its contents or the frame changed; false when the list is too
  /// small or its positions are unusable for a grid (then the caller scans).
  bool 确保(const std::vector<eng::Ref<eng::Object>>& 列表);
  /// Whether the filing still holds for 列表: as filed, with newcomers appended since, or not.
  enum class 现状 { 现行, 追加, 过期 };
  现状 比对(const std::vector<eng::Ref<eng::Object>>& 列表) const;
  void 归档(const std::vector<eng::Ref<eng::Object>>& 列表);
  /// Visits the cells ring by ring from 中心's cell outward; 继续(ring lower bound)
  /// says whether the ring can still hold a winner, 访问(entry index) sees each entry.
  template <class Continue, class Visit>
  void 环形(eng::Vec2 中心, Continue&& 继续, Visit&& 访问) const;

  const void* 引擎_ = nullptr;
  uint64_t 帧_ = UINT64_MAX;
  bool 可用_ = false;
  /// Entries [0, 已归档数_) are in the cells; later ones were appended since.
  size_t 已归档数_ = 0;
  std::vector<eng::Handle> 快照_;
  /// Entries by cell: 单元起点_[c] .. 单元起点_[c + 1] index 条目_, in list order.
  std::vector<uint32_t> 单元起点_, 条目_, 单元_;
  std::vector<uint32_t> 写入_, 序号_;
  std::vector<eng::Vec2> 位置_;
  float 原点x_ = 0, 原点y_ = 0, 边长_ = 1, 余量_ = 移动余量;
  int64_t 宽_ = 0, 高_ = 0;
};
