/*
 * Judges a submitted record, builds the copy of it that is stored, and shortens feedback instead
 * of refusing it. The check stops at the first rule broken, so its text names one fault even when
 * there are several. Normalising checks nothing itself: a record has to pass the check separately.
 * No state is kept between calls, and the inputs are left unchanged.
 */
#include "server/submission_rules.h"

#include <memory>

#include "proto/records/战绩计算.h"
#include "server/text.h"

namespace server {
namespace Dto = Protocol::Dto;

namespace {

// The limit itself is allowed: with a max of 32, a text of 32 code points passes and one of 33 is
// refused.
std::optional<std::string> check_text(const Dto::String& text, std::size_t max, const char* what) {
  if (!text) return std::nullopt;
  if (code_points(*text) > max) return std::string(what) + " longer than " + std::to_string(max) + " characters";
  if (has_control_characters(*text)) return std::string(what) + " holds control characters";
  return std::nullopt;
}

std::optional<std::string> check_ids(const Dto::Int32Array& ids, const char* what) {
  if (!ids) return std::nullopt;
  // Tested before the loop, so an oversized list is refused without walking it.
  if (ids->size() > limits::kItemsPerList) return std::string(what) + " has too many entries";
  for (int32_t id : *ids)
    if (id <= 0 || id > limits::kMaxItemId) return std::string(what) + " holds item id " + std::to_string(id);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> check_submission(const Dto::排行榜玩家战绩& record) {
  if (!record.数据) return "record without its entry";
  const Dto::排行榜详细数据& d = *record.数据;
  if (d.游戏模式 < 0 || d.游戏模式 > limits::kLastMode) return "unknown game mode " + std::to_string(d.游戏模式);
  if (d.载具id <= 0 || d.载具id > limits::kMaxVehicleId) return "unknown vehicle " + std::to_string(d.载具id);
  if (d.困难等级 < 0 || d.困难等级 > limits::kMaxDifficulty)
    return "difficulty level " + std::to_string(d.困难等级) + " out of range";
  // Both ends are excluded: -99 and 99 pass, -100 and 100 do not.
  if (d.困难进度 <= -100 || d.困难进度 >= 100) return "progress " + std::to_string(d.困难进度) + " out of range";
  if (d.金钱 < 0) return "negative materials";
  if (d.游戏时间 < 0) return "negative play time";
  if (!Protocol::分数相符(d))
    return "score " + std::to_string(d.分数) + " does not match its run (" + std::to_string(Protocol::记录分数(d)) + ")";
  if (auto bad = check_text(d.name, limits::kNameCodePoints, "name")) return bad;
  if (auto bad = check_text(d.游戏版本, limits::kVersionCodePoints, "version")) return bad;
  // Unlike the name and version, a null platform is refused: it becomes "", which matches neither
  // accepted value.
  const std::string platform = d.平台.value_or("");
  if (platform != "PC" && platform != "安卓") return "unknown platform";
  if (auto bad = check_ids(record.武器列表, "weapon list")) return bad;
  if (auto bad = check_ids(record.僚机武器列表, "wingman weapon list")) return bad;
  if (record.被动道具) {
    if (record.被动道具->size() > limits::kItemsPerList) return "passive item list has too many entries";
    for (const auto& item : *record.被动道具) {
      // Entries are pointers, so null has to be ruled out before the fields are read.
      if (!item) return "passive item list holds a null entry";
      if (item->道具id <= 0 || item->道具id > limits::kMaxItemId)
        return "passive item id " + std::to_string(item->道具id);
      if (item->道具数量 <= 0 || item->道具数量 > limits::kMaxItemCount)
        return "passive item count " + std::to_string(item->道具数量);
    }
  }
  return std::nullopt;
}

Dto::排行榜玩家战绩 normalised_submission(const Dto::排行榜玩家战绩& record) {
  Dto::排行榜玩家战绩 out;
  // A fresh copy of the entry, so clearing the id below does not reach the caller's record.
  auto d = std::make_shared<Dto::排行榜详细数据>(record.数据 ? *record.数据 : Dto::排行榜详细数据{});
  d->id = 0;
  if (!d->name) d->name = "";
  if (!d->平台) d->平台 = "";
  if (!d->游戏版本) d->游戏版本 = "";
  out.数据 = std::move(d);
  out.武器列表 = record.武器列表.value_or(std::vector<int32_t>{});
  out.僚机武器列表 = record.僚机武器列表.value_or(std::vector<int32_t>{});
  // Copies the list but not its items: the pointers still share them with the input record.
  out.被动道具 = record.被动道具.value_or(std::vector<std::shared_ptr<Dto::排行榜数据_被动道具>>{});
  return out;
}

Dto::反馈数据 bounded_feedback(const Dto::反馈数据& feedback) {
  Dto::反馈数据 out;
  out.类型 = feedback.类型;
  out.内容 = cut_to_code_points(feedback.内容.value_or(""), limits::kFeedbackCodePoints);
  out.名称 = cut_to_code_points(feedback.名称.value_or(""), limits::kNameCodePoints);
  out.游戏版本 = cut_to_code_points(feedback.游戏版本.value_or(""), limits::kVersionCodePoints);
  return out;
}

}  // namespace server
