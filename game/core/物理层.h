// The game's physics layers and which of them touch. Projectiles share one
// layer and never touch each other; creatures are on 11 (enemies by their
// templates, allies by their attributes; the laser's mask 2048) and item
// crates on 12 (pick mask 4096), which touch neither projectiles, creatures
// nor each other. The player's drones ram and shove on 13, which projectiles
// pass through: a drone is never hit and never stops a shot. Blasts are on 14,
// which meets neither projectiles nor other blasts: a blast lands in the thick
// of the bullets around the turrets and can hurt none of them.
#pragma once

namespace eng {
class PhysicsWorld;
}

namespace 物理层 {
constexpr int 默认 = 0;
constexpr int 子弹 = 8;
constexpr int 生物 = 11;
constexpr int 道具箱 = 12;
constexpr int 无人机 = 13;
constexpr int 爆炸 = 14;

/// Sets the contact matrix of a new physics world (once per engine, at boot).
void 配置(eng::PhysicsWorld& world);
}  // namespace 物理层
