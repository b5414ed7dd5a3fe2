#include "game/core/物理层.h"

#include "engine/core/physics.h"

namespace 物理层 {
void 配置(eng::PhysicsWorld& world) {
  // Thousands of bullets in flight: bullet against bullet is never a contact.
  world.set_layer_collision(子弹, 子弹, false);
}
}  // namespace 物理层
