// The game's placeholder sounds, generated from tones and noise, and the
// one-off sound template "物体/播放音效". Templates name these clips in their
// sound players (launchers, enemies' hurt and death lists, effects); a sound
// file of the same name in the content folder is used where no clip of that
// name is registered.
#pragma once
#include <array>

namespace content {

// ---- shots, light to heavy ----
inline constexpr const char* k音效_射击_轻 = "音效/射击/轻";
inline constexpr const char* k音效_射击_中 = "音效/射击/中";
inline constexpr const char* k音效_射击_重 = "音效/射击/重";
inline constexpr const char* k音效_激光_蓄力 = "音效/激光/蓄力";
inline constexpr const char* k音效_激光_射线 = "音效/激光/射线";
// ---- hits and deaths ----
inline constexpr const char* k音效_命中 = "音效/命中";
inline constexpr const char* k音效_敌人_受伤 = "音效/敌人/受伤";
inline constexpr const char* k音效_敌人_死亡 = "音效/敌人/死亡";
inline constexpr const char* k音效_爆炸_小 = "音效/爆炸/小";
inline constexpr const char* k音效_爆炸_大 = "音效/爆炸/大";
// ---- pickups, interface, warnings ----
inline constexpr const char* k音效_拾取_能量 = "音效/拾取/能量";
inline constexpr const char* k音效_拾取_道具 = "音效/拾取/道具";
inline constexpr const char* k音效_UI_点击 = "音效/UI/点击";
inline constexpr const char* k音效_警报 = "音效/警报";
// ---- music ----
/// A loop of a few seconds; a looping music player restarts it at its end.
inline constexpr const char* k音乐_战斗 = "音乐/战斗";

inline constexpr std::array<const char*, 15> k全部音效 = {
    k音效_射击_轻, k音效_射击_中, k音效_射击_重, k音效_激光_蓄力, k音效_激光_射线,
    k音效_命中,    k音效_敌人_受伤, k音效_敌人_死亡, k音效_爆炸_小, k音效_爆炸_大,
    k音效_拾取_能量, k音效_拾取_道具, k音效_UI_点击, k音效_警报,    k音乐_战斗};

/// Registers every clip above and the template "物体/播放音效" (repeated calls do nothing).
void 注册音效();

}  // namespace content
