#include "game/items/道具描述.h"

#include <charconv>
#include <cmath>

namespace 道具描述 {

std::string 数字(float v) {
  if (!std::isfinite(v)) return "0";
  if (v == 0) return "0";  // also −0
  // Fixed notation with no precision given is the shortest form that reads back as v.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (r.ec != std::errc()) return "0";
  return std::string(buf, r.ptr);
}

std::string 数字(int v) { return std::to_string(v); }

}  // namespace 道具描述
