#include "game/core/生物网格.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/engine.h"

namespace {

constexpr uint32_t k未归档 = UINT32_MAX;
constexpr size_t k无 = SIZE_MAX;
/// Squared distances above this factor of the best squared distance cannot round to a root
/// at or below the best, so their root is never taken.
constexpr float k平方余量 = 1.0f + 1.0f / (1 << 20);

float 平方距离(eng::Vec3 p, eng::Vec3 c, bool 平面) {
  // The same terms in the same order as the scans' distance, before its root.
  return 平面 ? (p.xy() - c.xy()).sq_length() : (p - c).sq_length();
}

/// Whether a search of this kind drops the entry (and never returns it).
bool 去掉(const eng::Object* o, 生物网格::剔除 方式) {
  switch (方式) {
    case 生物网格::剔除::无: return false;
    case 生物网格::剔除::已销毁: return !o;
    case 生物网格::剔除::待销毁: return !o || o->destroyed_pending();
  }
  return false;
}

bool 可归档(eng::Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

/// One step of the list scans: a candidate at squared distance s and list index i against the
/// best so far (index k无 for a limit handed in, which wins its ties).
struct 最佳 {
  float 距离;
  size_t 序号 = k无;
  eng::Object* 物体 = nullptr;
  float 平方上限;

  explicit 最佳(float d, eng::Object* o) : 距离(d), 物体(o), 平方上限(d * d * k平方余量) {}

  void 比较(eng::Object* o, size_t i, float s) {
    if (s > 平方上限) return;
    const float d = std::sqrt(s);
    if (d < 距离 || (d == 距离 && 序号 != k无 && i < 序号)) {
      距离 = d;
      序号 = i;
      物体 = o;
      平方上限 = d * d * k平方余量;
    }
  }
};

}  // namespace

void 生物网格::逐个最近(std::vector<eng::Ref<eng::Object>>& 列表, eng::Vec3 中心, bool 平面, 剔除 方式,
                        float& 最近距离, eng::Object*& 最近) {
  最佳 b(最近距离, 最近);
  // Compact in place: kept entries move down to `keep`, so the walk never skips one.
  size_t keep = 0;
  for (size_t i = 0; i < 列表.size(); ++i) {
    eng::Object* o = 列表[i].get();
    if (去掉(o, 方式)) continue;
    if (keep != i) 列表[keep] = 列表[i];
    ++keep;
    if (o) b.比较(o, keep - 1, 平方距离(o->position(), 中心, 平面));
  }
  列表.resize(keep);
  最近距离 = b.距离;
  最近 = b.物体;
}

void 生物网格::逐个范围内(const std::vector<eng::Ref<eng::Object>>& 列表, eng::Vec2 中心, float 半径,
                          const eng::Object* 除外, std::vector<eng::Ref<eng::Object>>& 结果) {
  for (const eng::Ref<eng::Object>& r : 列表) {
    eng::Object* o = r.get();
    if (!o || o->destroyed_pending() || o == 除外) continue;
    if (eng::distance(o->position2(), 中心) < 半径) 结果.push_back(r);
  }
}

生物网格::现状 生物网格::比对(const std::vector<eng::Ref<eng::Object>>& 列表) const {
  eng::Engine* e = eng::Engine::current();
  if (e != 引擎_ || (e ? e->time().frame : 0) != 帧_ || 列表.size() < 快照_.size()) return 现状::过期;
  const bool 前段相同 =
      快照_.empty() || std::memcmp(快照_.data(), 列表.data(), 快照_.size() * sizeof(eng::Handle)) == 0;
  if (!前段相同) return 现状::过期;
  if (列表.size() == 快照_.size()) return 现状::现行;
  // Newcomers appended this frame are looked at one by one until the next filing.
  return 可用_ && 列表.size() - 已归档数_ <= 最多追加 ? 现状::追加 : 现状::过期;
}

bool 生物网格::确保(const std::vector<eng::Ref<eng::Object>>& 列表) {
  switch (比对(列表)) {
    case 现状::现行: break;
    case 现状::追加:
      for (size_t i = 快照_.size(); i < 列表.size(); ++i) 快照_.push_back(列表[i].handle());
      break;
    case 现状::过期: {
      eng::Engine* e = eng::Engine::current();
      引擎_ = e;
      帧_ = e ? e->time().frame : 0;
      归档(列表);
      break;
    }
  }
  return 可用_;
}

void 生物网格::归档(const std::vector<eng::Ref<eng::Object>>& 列表) {
  static_assert(sizeof(eng::Ref<eng::Object>) == sizeof(eng::Handle));
  快照_.resize(列表.size());
  for (size_t i = 0; i < 列表.size(); ++i) 快照_[i] = 列表[i].handle();
  可用_ = false;
  已归档数_ = 列表.size();
  if (列表.size() < 最少条目) return;

  // Where every entry stands now; the bounding box picks the cell size, so that the cells
  // number a few per entry however far the creatures are spread.
  std::vector<eng::Vec2>& 位置 = 位置_;
  位置.resize(列表.size());
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  size_t 数 = 0;
  for (size_t i = 0; i < 列表.size(); ++i) {
    eng::Object* o = 列表[i].get();
    const eng::Vec3 p = o ? o->position() : eng::Vec3{NAN, NAN, 0};
    位置[i] = p.xy();
    if (!o || !可归档(p)) continue;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    ++数;
  }
  if (数 < 最少条目) return;
  const double 宽度 = double(x1) - x0, 高度 = double(y1) - y0;
  double 边 = std::max(2.0, std::sqrt(宽度 * 高度 / double(数)));
  const double 上限 = 4.0 * double(数) + 64;
  while ((std::floor(宽度 / 边) + 1) * (std::floor(高度 / 边) + 1) > 上限) 边 *= 2;
  边长_ = float(边);
  原点x_ = x0, 原点y_ = y0;
  宽_ = int64_t(std::floor(宽度 / 边)) + 1;
  高_ = int64_t(std::floor(高度 / 边)) + 1;
  // Rounding of far coordinates, on top of the moves within a frame.
  余量_ = 移动余量 + 1e-5f * (1 + std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)}));

  const size_t 单元数 = size_t(宽_ * 高_);
  单元_.assign(列表.size(), k未归档);
  单元起点_.assign(单元数 + 1, 0);
  for (size_t i = 0; i < 列表.size(); ++i) {
    if (!列表[i].get() || !可归档(eng::Vec3{位置[i], 0})) continue;
    const int64_t cx = std::clamp<int64_t>(int64_t(std::floor((位置[i].x - 原点x_) / 边长_)), 0, 宽_ - 1);
    const int64_t cy = std::clamp<int64_t>(int64_t(std::floor((位置[i].y - 原点y_) / 边长_)), 0, 高_ - 1);
    单元_[i] = uint32_t(cy * 宽_ + cx);
    ++单元起点_[单元_[i] + 1];
  }
  for (size_t c = 0; c < 单元数; ++c) 单元起点_[c + 1] += 单元起点_[c];
  条目_.resize(单元起点_[单元数]);
  写入_.assign(单元起点_.begin(), 单元起点_.end() - 1);
  for (size_t i = 0; i < 列表.size(); ++i)
    if (单元_[i] != k未归档) 条目_[写入_[单元_[i]]++] = uint32_t(i);
  可用_ = true;
}

template <class Continue, class Visit>
void 生物网格::环形(eng::Vec2 中心, Continue&& 继续, Visit&& 访问) const {
  const auto 格 = [&](float v, float o) {
    return int64_t(std::clamp(std::floor((v - o) / 边长_), -1e9f, 1e9f));
  };
  const int64_t ic = 格(中心.x, 原点x_), jc = 格(中心.y, 原点y_);
  const auto 外 = [](int64_t v, int64_t n) { return v < 0 ? -v : (v > n - 1 ? v - (n - 1) : 0); };
  const int64_t k起 = std::max(外(ic, 宽_), 外(jc, 高_));
  const int64_t k止 = std::max({ic, 宽_ - 1 - ic, jc, 高_ - 1 - jc});
  const auto 单元 = [&](int64_t i, int64_t j) {
    const size_t c = size_t(j * 宽_ + i);
    for (uint32_t e = 单元起点_[c]; e < 单元起点_[c + 1]; ++e) 访问(size_t(条目_[e]));
  };
  for (int64_t k = k起; k <= k止; ++k) {
    // Anything filed k cells away stood at least k − 1 cells away, and moved at most the margin.
    if (!继续(float(k - 1) * 边长_ - 余量_)) break;
    const int64_t j0 = std::max<int64_t>(jc - k, 0), j1 = std::min<int64_t>(jc + k, 高_ - 1);
    const int64_t i0 = std::max<int64_t>(ic - k, 0), i1 = std::min<int64_t>(ic + k, 宽_ - 1);
    for (int64_t j = j0; j <= j1; ++j) {
      if (j == jc - k || j == jc + k) {
        for (int64_t i = i0; i <= i1; ++i) 单元(i, j);
      } else {
        if (ic - k >= 0) 单元(ic - k, j);
        if (k > 0 && ic + k <= 宽_ - 1) 单元(ic + k, j);
      }
    }
  }
}

void 生物网格::最近(std::vector<eng::Ref<eng::Object>>& 列表, eng::Vec3 中心, bool 平面, 剔除 方式, float& 最近距离,
                    eng::Object*& 最近) {
  if (列表.size() < 最少条目 || !std::isfinite(中心.x) || !std::isfinite(中心.y)) {
    逐个最近(列表, 中心, 平面, 方式, 最近距离, 最近);
    return;
  }
  // Filing again: first drop what this search drops, as its scan would have.
  if (比对(列表) == 现状::过期) std::erase_if(列表, [方式](const eng::Ref<eng::Object>& r) { return 去掉(r.get(), 方式); });
  if (!确保(列表)) {
    逐个最近(列表, 中心, 平面, 方式, 最近距离, 最近);
    return;
  }
  if (std::isnan(最近距离)) return;  // nothing is closer than that
  最佳 b(最近距离, 最近);
  环形(
      中心.xy(), [&](float 下界) { return !(下界 > b.距离); },
      [&](size_t i) {
        eng::Object* o = 列表[i].get();
        if (!o || 去掉(o, 方式)) return;
        b.比较(o, i, 平方距离(o->position(), 中心, 平面));
      });
  for (size_t i = 已归档数_; i < 列表.size(); ++i) {
    eng::Object* o = 列表[i].get();
    if (o && !去掉(o, 方式)) b.比较(o, i, 平方距离(o->position(), 中心, 平面));
  }
  最近距离 = b.距离;
  最近 = b.物体;
}

void 生物网格::范围内(const std::vector<eng::Ref<eng::Object>>& 列表, eng::Vec2 中心, float 半径,
                      const eng::Object* 除外, std::vector<eng::Ref<eng::Object>>& 结果) {
  if (列表.size() < 最少条目 || !std::isfinite(中心.x) || !std::isfinite(中心.y) || !确保(列表)) {
    逐个范围内(列表, 中心, 半径, 除外, 结果);
    return;
  }
  const float 平方上限 = 半径 * 半径 * k平方余量;
  序号_.clear();
  const auto 看 = [&](size_t i) {
    eng::Object* o = 列表[i].get();
    if (!o || o->destroyed_pending() || o == 除外) return;
    const float s = (o->position2() - 中心).sq_length();
    if (s <= 平方上限 && std::sqrt(s) < 半径) 序号_.push_back(uint32_t(i));
  };
  环形(中心, [&](float 下界) { return 下界 < 半径; }, 看);
  for (size_t i = 已归档数_; i < 列表.size(); ++i) 看(i);
  std::sort(序号_.begin(), 序号_.end());
  for (uint32_t i : 序号_) 结果.push_back(列表[i]);
}
