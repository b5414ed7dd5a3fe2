// The kinds a skill and its button speak of.
#pragma once

/// How a button meters its skill.
enum class 技能模式类型 : int { 冷却模式 = 0, 充能模式 = 1, 持续模式 = 2 };
/// Which button a skill claims: the vehicle's own (button 0, Space on PC) or the first free other one.
enum class 技能按键类型 : int { 机型技能一 = 0, 其他 = 1 };
