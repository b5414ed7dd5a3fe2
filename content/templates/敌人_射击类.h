// Content of the shooting and summoning enemies: two planes, a tank, a caster
// and the tracking ball it summons, under "敌人/", each on the creature layer,
// tagged "敌人", with its attributes, its behaviour and a "死亡特效" child
// left behind when it goes; and the slow bullet they fire.
#pragma once

namespace content {

inline constexpr const char* k敌人_飞机 = "敌人/飞机";
inline constexpr const char* k敌人_飞机_02 = "敌人/飞机_02";
inline constexpr const char* k敌人_坦克 = "敌人/坦克";
inline constexpr const char* k敌人_投射手 = "敌人/投射手";
inline constexpr const char* k敌人_跟踪球 = "敌人/跟踪球";
/// A slow straight bullet the player can dodge, red in the enemy's hands.
inline constexpr const char* k敌人子弹 = "物体/子弹/敌人子弹";

/// Registers the templates above (repeated calls do nothing).
void 注册敌人模板_射击类();

}  // namespace content
