#include "game/core/物理层.h"

#include "engine/core/physics.h"

namespace 物理层 {
void 配置(eng::PhysicsWorld& world) {
  // Thousands of bullets in flight: bullet against bullet is never a contact.
  world.set_layer_collision(子弹, 子弹, false);
  // Crates lie among hundreds of bullets and enemies and answer only the
  // player's vehicle (and the click, which is a query).
  world.set_layer_collision(道具箱, 子弹, false);
  world.set_layer_collision(道具箱, 生物, false);
  world.set_layer_collision(道具箱, 道具箱, false);
  // Drones fly among the bullets of both sides without touching them.
  world.set_layer_collision(无人机, 子弹, false);
  world.set_layer_collision(无人机, 道具箱, false);
  // A blast hurts creatures, the player and the vehicle; the bullets it lands
  // among would be hundreds of contacts a step that come to nothing.
  world.set_layer_collision(爆炸, 子弹, false);
  world.set_layer_collision(爆炸, 爆炸, false);
}
}  // namespace 物理层
