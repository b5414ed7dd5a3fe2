// The run score, computed the same way on the end-of-run screen and on the server
// that checks a submitted record: 困难等级 × 100 + the threat toward the next level
// (truncated) + 材料 div 10000.
#pragma once
#include <cstdint>

#include "proto/records/排行榜详细数据.h"

namespace Protocol {

/// The score at the end of a run, from the player's numbers: the first two terms as
/// one single-precision sum, truncated toward zero, then 材料 div 10000. Saturates to
/// the int32 range; a NaN threat counts as 0.
int32_t 计算分数(int32_t 困难等级, float 城市威胁度, int32_t 材料);

/// The score a record's own fields give (its 困难进度 is already truncated).
int32_t 记录分数(const Dto::排行榜详细数据& 数据);

/// How far a record's 分数 may lie from the score of its fields.
inline constexpr int32_t 分数容差 = 1;

/// The record's 分数 lies within 分数容差 of 记录分数.
bool 分数相符(const Dto::排行榜详细数据& 数据);

}  // namespace Protocol
