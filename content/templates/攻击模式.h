// Content of the attack patterns: the launcher's firing sound and a plain
// bullet that flies straight and hits what it touches (the debug keys fire
// it while no other projectile template is defined).
#pragma once

namespace content {

/// The firing sound the launchers play on "播放".
inline constexpr const char* k发射音效 = "攻击模式/发射";
/// The plain bullet: a small yellow circle flying straight along its heading.
inline constexpr const char* k调试子弹 = "物体/子弹/调试子弹";

/// Registers the firing sound and the plain bullet (repeated calls do nothing).
void 定义_攻击模式();

}  // namespace content
