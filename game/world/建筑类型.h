// The kinds of building a block can hold.
#pragma once
#include <array>

enum class 建筑类型 : int { 普通建筑 = 0 };

/// Every building kind, in enumeration order.
inline constexpr std::array<建筑类型, 1> 全部建筑类型{建筑类型::普通建筑};
