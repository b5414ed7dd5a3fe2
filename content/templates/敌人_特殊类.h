// Templates of the odd-kind enemies: the exploding insect, the ice ball with
// its smaller offspring, and the segmented devourer, under their resource
// paths.
#pragma once
#include <string_view>

namespace content {

/// Crawls at the player, swells and blows up (its explosion is the inactive child "自爆").
inline constexpr std::string_view k敌人_自爆虫 = "敌人/自爆虫";
/// Charges, grows, bursts into small balls and gathers its kin.
inline constexpr std::string_view k敌人_冰球 = "敌人/冰球";
/// The small ball a big one bursts or dies into.
inline constexpr std::string_view k敌人_冰球_小 = "敌人/冰球_小";
/// A parent object holding the head and the body segments; it carries the after-death actions.
inline constexpr std::string_view k敌人_吞噬者 = "敌人/吞噬者";
/// What the devourer leaves where its last segment dies.
inline constexpr std::string_view k敌人_吞噬者_消散 = "敌人/吞噬者_消散";

/// Registers the templates above (repeated calls do nothing).
void 注册敌人模板_特殊类();

}  // namespace content
