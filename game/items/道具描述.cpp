#include "game/items/道具描述.h"

#include <charconv>
#include <cmath>

namespace 道具描述 {

std::string 数字(float v) {
  if (!std::isfinite(v) || v == 0) return "0";
  // Fixed notation with no precision given is the shortest form that reads back
  // as the same float; the largest float needs 39 digits before the point.
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

}  // namespace 道具描述
