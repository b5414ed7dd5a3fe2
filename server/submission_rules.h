// What the server accepts from players: a submitted record must be one a real run
// can produce (its score matching its difficulty, progress and materials), and
// texts are bounded.
#pragma once
#include <optional>
#include <string>

#include "proto/records/Dto.h"

namespace server {

namespace limits {
inline constexpr std::size_t kNameCodePoints = 32;
inline constexpr std::size_t kVersionCodePoints = 32;
inline constexpr std::size_t kFeedbackCodePoints = 2000;
inline constexpr std::size_t kItemsPerList = 64;
inline constexpr int32_t kMaxItemId = 999'999;
inline constexpr int32_t kMaxItemCount = 100'000;
inline constexpr int32_t kMaxVehicleId = 99'999;
inline constexpr int32_t kMaxDifficulty = 1000;
inline constexpr int32_t kLastMode = 5;
}  // namespace limits

/// Why the record cannot be ranked, or none when it is sound. Null strings count as
/// empty; null arrays as empty lists.
std::optional<std::string> check_submission(const Protocol::Dto::排行榜玩家战绩& record);

/// The record as it is stored: null strings and arrays made empty, its id cleared.
Protocol::Dto::排行榜玩家战绩 normalised_submission(const Protocol::Dto::排行榜玩家战绩& record);

/// A feedback message cut to the limits: its text, name and version; control
/// characters are kept (the operator listing escapes them).
Protocol::Dto::反馈数据 bounded_feedback(const Protocol::Dto::反馈数据& feedback);

}  // namespace server
