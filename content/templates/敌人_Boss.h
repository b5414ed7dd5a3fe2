// Templates of the bosses, under "敌人/Boss/" + name: the purple egg, the
// ice egg, the boss tank, the reaper ship, the crawler, the carrier and the
// hunter-killer. Each is drawn several times the size of an ordinary enemy
// in the enemies' colours, shows the boss icon with its health bar on the
// HUD, sounds an alarm when it appears, and is never removed for distance.
#pragma once
#include <string_view>

namespace content {

inline constexpr std::string_view k首领_紫蛋 = "敌人/Boss/紫蛋";
inline constexpr std::string_view k首领_冰蛋 = "敌人/Boss/冰蛋";
inline constexpr std::string_view k首领_坦克 = "敌人/Boss/坦克";
inline constexpr std::string_view k首领_死神飞船 = "敌人/Boss/死神飞船";
inline constexpr std::string_view k首领_爬行者 = "敌人/Boss/爬行者";
inline constexpr std::string_view k首领_航母 = "敌人/Boss/航母";
inline constexpr std::string_view k首领_猎杀者 = "敌人/Boss/猎杀者";
/// The purple egg's dashing clone and the reaper ship's protective ring.
inline constexpr std::string_view k首领_紫蛋_分身 = "敌人/Boss/紫蛋_分身";
inline constexpr std::string_view k首领_死神飞船_防护圈 = "敌人/Boss/死神飞船_防护圈";

/// Every boss, in the order the debug panel and the notes list them.
inline constexpr std::string_view k首领[] = {k首领_紫蛋,  k首领_冰蛋, k首领_坦克,  k首领_死神飞船,
                                            k首领_爬行者, k首领_航母, k首领_猎杀者};

/// Registers the templates above (repeated calls do nothing).
void 注册敌人模板_Boss();

namespace detail {
void 定义首领_舰船();
}

}  // namespace content
