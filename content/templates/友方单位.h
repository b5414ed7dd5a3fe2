// Templates of the allied units that fight beside the player: the tower (a
// post carrying one wingman slot with a machine gun), the jet fighter (a
// wingman flying with its own machine gun) and the producer (a pad that
// builds a tower while the player stands on it). All under "物体/友方/".
#pragma once
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/sprite.h"

class 友方属性;

namespace content {

inline constexpr const char* k友方路径 = "物体/友方/";
inline constexpr const char* k防御塔 = "物体/友方/防御塔";
inline constexpr const char* k喷气战斗机 = "物体/友方/喷气战斗机";
inline constexpr const char* k生产机 = "物体/友方/生产机";

// The player's side: steel blue hulls, teal trim.
inline constexpr eng::Color k友方主色{0.25f, 0.55f, 0.9f, 1};
inline constexpr eng::Color k友方副色{0.3f, 0.85f, 0.8f, 1};
/// The machine gun the units carry.
inline constexpr int k友方机枪Lv1 = 11;

/// A shape of an allied unit, outlined in a darker shade of its colour.
eng::SpriteRenderer& 友方画(eng::Object& o, eng::SpriteShape 形, eng::Vec2 尺寸, eng::Color 色, int 次序);
/// The attributes: hit through "生命变化", a health bar on the HUD, hurt and death sounds,
/// a hit flash, and a place in management mode's vehicle switcher.
友方属性& 友方单位属性(eng::Object& o, int 生命, const char* 图标);
/// The flash and sparks left where the unit goes down (child "死亡特效").
void 友方死亡特效(eng::Builder& b, float 半径);
/// One wingman slot under "攻击模块" with its own search and a machine gun to start with.
void 友方武器槽(eng::Builder& b, eng::Vec2 位置, float 射程);

/// Registers the templates (repeated calls do nothing).
void 定义_友方单位();

}  // namespace content
