// The kinds of map block. A block's template is "地图区块/" + the kind's name.
#pragma once
#include <array>
#include <string_view>

enum class 区块类型 : int { 普通区块 = 0, 特殊区块1 = 1 };

/// Every block kind, in enumeration order.
inline constexpr std::array<区块类型, 2> 全部区块类型{区块类型::普通区块, 区块类型::特殊区块1};

/// The kind's own name ("普通区块", "特殊区块1").
constexpr std::string_view 区块类型名称(区块类型 类型) {
  switch (类型) {
    case 区块类型::普通区块: return "普通区块";
    case 区块类型::特殊区块1: return "特殊区块1";
  }
  return "普通区块";
}
