// The tags target searches look for: a subset of the interactive object
// tags. The name of each value is exactly the tag string.
#pragma once
#include <optional>
#include <string_view>

#include "game/combat/可交互物体标签.h"

enum class 寻敌标签 : int { Player = 0, 友方 = 1, 敌人 = 2, 建筑 = 3 };

/// The interactive object tag of the same name.
constexpr 可交互物体标签 对应可交互物体标签(寻敌标签 标签) {
  switch (标签) {
    case 寻敌标签::Player: return 可交互物体标签::Player;
    case 寻敌标签::友方: return 可交互物体标签::友方;
    case 寻敌标签::敌人: return 可交互物体标签::敌人;
    case 寻敌标签::建筑: return 可交互物体标签::建筑;
  }
  return 可交互物体标签::Player;
}

/// The tag string of a value; empty for a value outside the list.
constexpr std::string_view 标签名(寻敌标签 标签) {
  switch (标签) {
    case 寻敌标签::Player:
    case 寻敌标签::友方:
    case 寻敌标签::敌人:
    case 寻敌标签::建筑: return 标签名(对应可交互物体标签(标签));
  }
  return {};
}

/// The value whose name is the tag string; none for any other string.
constexpr std::optional<寻敌标签> 解析寻敌标签(std::string_view 标签) {
  for (int i = 0; i <= static_cast<int>(寻敌标签::建筑); ++i) {
    auto v = static_cast<寻敌标签>(i);
    if (标签名(v) == 标签) return v;
  }
  return std::nullopt;
}
