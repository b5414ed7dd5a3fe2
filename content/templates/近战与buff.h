// Templates of the damage volumes (explosions, flames, shockwaves, the
// projectile deflector) and of the buffs, under their resource paths.
#pragma once
#include <string_view>

namespace content {

/// Buff templates; a buff is found on its target by the template's name (the last part).
inline constexpr std::string_view kBuff_弱效麻痹 = "物体/Buff/弱效麻痹";
inline constexpr std::string_view kBuff_火种 = "物体/Buff/火种";
inline constexpr std::string_view kBuff_腐蚀 = "物体/Buff/腐蚀";
inline constexpr std::string_view kBuff_维修站持续治疗 = "物体/Buff/维修站持续治疗";

/// Explosions and area volumes that carry an effect: a short pulse that hits what is
/// inside, then goes (the plain blasts of the projectiles come with their kinds).
inline constexpr std::string_view k火焰爆炸 = "物体/爆炸/火焰爆炸";
inline constexpr std::string_view k酸液爆炸 = "物体/爆炸/酸液爆炸";
inline constexpr std::string_view k电击 = "物体/爆炸/电击";
/// The detonator's blast at five tinder stacks (it deals its own damage).
inline constexpr std::string_view k引爆器爆炸 = "物体/爆炸/引爆器爆炸";
/// The blast of a drone that blows itself up (elder's banner).
inline constexpr std::string_view k无人机自爆 = "物体/爆炸/无人机自爆";
/// A flame that strobes and sets what it touches burning; lives with its carrier.
inline constexpr std::string_view k火焰 = "物体/爆炸/火焰";

/// The one-shot shockwave that pushes enemies away.
inline constexpr std::string_view k冲击波 = "物体/触发物体/冲击波";
/// The field that turns enemy projectiles into the player's.
inline constexpr std::string_view k子弹偏转 = "物体/触发物体/子弹偏转";

/// Registers the templates above (once per process).
void 定义_近战与buff();

}  // namespace content
