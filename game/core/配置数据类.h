// The settings file record: version, player name and the three volumes, in
// the order they appear in the file.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

struct 配置数据类 {
  std::string 版本 = STEELSWARM_VERSION;
  std::string 玩家名称 = "匿名";
  double 主音量 = 0.6f;  // the game keeps volumes in single precision
  double 音效音量 = 1.0;
  double 音乐音量 = 1.0;
};

/// Writes the keys in field order.
void to_json(nlohmann::ordered_json& j, const 配置数据类& v);
/// Reads over the values already in v: a missing or wrongly typed key keeps
/// the current value; volumes are clamped to [0, 1] (non-finite gives 0).
/// Throws std::invalid_argument when j is not an object.
void from_json(const nlohmann::ordered_json& j, 配置数据类& v);

/// A volume brought into [0, 1]; NaN and infinities give 0.
double 限制音量(double v);
