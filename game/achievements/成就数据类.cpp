/*
 * Converts one achievement record between JSON and its typed form, strict about the two required
 * keys and carrying the others through both ways.
 */
#include "game/achievements/成就数据类.h"

#include <cstdint>
#include <limits>

nlohmann::ordered_json 成就数据类::转JSON() const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["id"] = id;
  j["b"] = b;
  if (其他字段.is_object())
    for (auto it = 其他字段.begin(); it != 其他字段.end(); ++it) j[it.key()] = it.value();
  return j;
}

std::optional<成就数据类> 成就数据类::读取(const nlohmann::ordered_json& e) {
  if (!e.is_object()) return std::nullopt;
  auto id = e.find("id");
  auto b = e.find("b");
  if (id == e.end() || b == e.end() || !b->is_boolean()) return std::nullopt;
  std::int64_t v = 0;
  // Tested first because is_number_integer() is true for unsigned values as well. The range is
  // checked before narrowing: 2147483648 is refused rather than wrapped to a negative id. A float
  // such as 1.0 is neither kind and is refused too.
  if (id->is_number_unsigned()) {
    const auto u = id->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    v = static_cast<std::int64_t>(u);
  } else if (id->is_number_integer()) {
    v = id->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  成就数据类 r(static_cast<int>(v), b->get<bool>());
  for (auto it = e.begin(); it != e.end(); ++it)
    if (it.key() != "id" && it.key() != "b") r.其他字段[it.key()] = it.value();
  return r;
}
