/*
 * Converts the settings record to and from JSON. Reading goes through two helpers that assign only
 * when a key exists with the right type, so the caller's values serve as defaults.
 */
#include "game/core/配置数据类.h"

#include <cmath>
#include <stdexcept>

double 限制音量(double v) {
  // Tested first because NaN fails both comparisons below and would be returned unchanged.
  if (!std::isfinite(v)) return 0.0;
  if (v > 1.0) return 1.0;
  if (v <= 0.0) return 0.0;
  return v;
}

void to_json(nlohmann::ordered_json& j, const 配置数据类& v) {
  j = nlohmann::ordered_json::object();
  j["版本"] = v.版本;
  j["玩家名称"] = v.玩家名称;
  j["主音量"] = v.主音量;
  j["音效音量"] = v.音效音量;
  j["音乐音量"] = v.音乐音量;
}

namespace {
void 读文本(const nlohmann::ordered_json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it != j.end() && it->is_string()) out = it->get<std::string>();
}
void 读音量(const nlohmann::ordered_json& j, const char* key, double& out) {
  auto it = j.find(key);
  if (it != j.end() && it->is_number()) out = 限制音量(it->get<double>());
}
}  // namespace

void from_json(const nlohmann::ordered_json& j, 配置数据类& v) {
  if (!j.is_object())
    throw std::invalid_argument(std::string("设置数据不是对象, 而是 ") + j.type_name());
  读文本(j, "版本", v.版本);
  读文本(j, "玩家名称", v.玩家名称);
  读音量(j, "主音量", v.主音量);
  读音量(j, "音效音量", v.音效音量);
  读音量(j, "音乐音量", v.音乐音量);
}
