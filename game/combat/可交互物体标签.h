// The tags scene objects carry for hit routing, target search and trigger
// volumes. The name of each value is exactly the tag string.
#pragma once
#include <optional>
#include <string_view>

enum class 可交互物体标签 : int {
  Player = 0,    // the player's vehicle
  敌人 = 1,      // enemies; creature-like damaging objects of the enemy camp
  友方 = 2,      // allied creatures; creature-like damaging objects of the player camp
  建筑 = 3,      // buildings
  敌人子弹 = 4,  // projectiles and damaging objects of the enemy camp
  友方子弹 = 5,  // projectiles and damaging objects of the player camp
  敌人护盾 = 6,  // shields of the enemy camp
  友方护盾 = 7,  // shields of the player camp
  道具箱 = 8,    // item boxes
  武器槽 = 9,    // weapon slots lying in the world
};

/// The tag string of a value; empty for a value outside the list.
constexpr std::string_view 标签名(可交互物体标签 标签) {
  switch (标签) {
    case 可交互物体标签::Player: return "Player";
    case 可交互物体标签::敌人: return "敌人";
    case 可交互物体标签::友方: return "友方";
    case 可交互物体标签::建筑: return "建筑";
    case 可交互物体标签::敌人子弹: return "敌人子弹";
    case 可交互物体标签::友方子弹: return "友方子弹";
    case 可交互物体标签::敌人护盾: return "敌人护盾";
    case 可交互物体标签::友方护盾: return "友方护盾";
    case 可交互物体标签::道具箱: return "道具箱";
    case 可交互物体标签::武器槽: return "武器槽";
  }
  return {};
}

/// The value whose name is the tag string; none for any other string.
constexpr std::optional<可交互物体标签> 解析可交互物体标签(std::string_view 标签) {
  for (int i = 0; i <= static_cast<int>(可交互物体标签::武器槽); ++i) {
    auto v = static_cast<可交互物体标签>(i);
    if (标签名(v) == 标签) return v;
  }
  return std::nullopt;
}
