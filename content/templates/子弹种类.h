// Content of the projectile kinds: one template per kind under "物体/子弹/",
// with the explosions and stage pieces they spawn. Shapes are simple
// sprites; camp colours come from the colour components (green for the
// player's side, red for the enemy's).
#pragma once

namespace content {

inline constexpr const char* k普通子弹 = "物体/子弹/普通子弹";
inline constexpr const char* k黑洞 = "物体/子弹/黑洞";
inline constexpr const char* k导弹 = "物体/子弹/导弹";
inline constexpr const char* k追踪导弹 = "物体/子弹/追踪导弹";
inline constexpr const char* k追踪火箭 = "物体/子弹/追踪火箭";
inline constexpr const char* k电流束 = "物体/子弹/电流束";
inline constexpr const char* k空对地导弹 = "物体/子弹/空对地导弹";
inline constexpr const char* k地雷 = "物体/子弹/地雷";
inline constexpr const char* k光弹 = "物体/子弹/光弹";
inline constexpr const char* k弹射光弹 = "物体/子弹/弹射光弹";
/// The blast the rockets, missiles and mines leave: a one-shot damage circle.
inline constexpr const char* k爆炸 = "物体/子弹/爆炸";
inline constexpr const char* k大爆炸 = "物体/子弹/大爆炸";
// Stage pieces of the air-to-ground missile.
inline constexpr const char* k空对地导弹_前段 = "物体/子弹/空对地导弹_前段";
inline constexpr const char* k空对地导弹_飞行段 = "物体/子弹/空对地导弹_飞行段";
inline constexpr const char* k空对地导弹_下落段 = "物体/子弹/空对地导弹_下落段";
inline constexpr const char* k空对地导弹_瞄准 = "物体/子弹/空对地导弹_瞄准";

/// Registers every projectile kind's template (repeated calls do nothing).
void 定义_子弹种类();

}  // namespace content
