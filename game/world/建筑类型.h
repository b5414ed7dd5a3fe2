// The kinds of building a block can hold.
#pragma once
#include <array>
#include <string_view>

enum class 建筑类型 : int { 普通建筑 = 0 };

/// Every building kind, in enumeration order.
inline constexpr std::array<建筑类型, 1> 全部建筑类型{建筑类型::普通建筑};

/// The kind's own name ("普通建筑"), a segment of a building set's template path.
constexpr std::string_view 建筑类型名称(建筑类型 类型) {
  switch (类型) {
    case 建筑类型::普通建筑: return "普通建筑";
  }
  return "普通建筑";
}
