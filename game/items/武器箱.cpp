#include "game/items/武器箱.h"

#include <charconv>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/combat/武器槽.h"
#include "game/combat/自动寻敌.h"

void 武器箱::on_trigger_enter(eng::Volume& /*self*/, eng::Volume& other) {
  eng::Object& box = object();
  if (已用_ || box.destroyed_pending()) return;
  eng::Object& o = other.object();
  if (!o.has_tag("武器槽")) return;
  武器槽* 槽 = o.get<武器槽>();
  if (!槽 || 槽->destroyed_pending()) return;
  eng::Object* 武器 = box.child(0);
  if (!武器 || 武器->destroyed_pending()) return;
  // The weapon sits scaled inside the box; it keeps its size relative to the box's scale.
  const float s = box.local_scale().x;
  if (s != 0) 武器->set_local_scale(武器->local_scale() * (1.0f / s));
  // Turrets are named with their catalogue ID; a weapon without one counts as ID 0.
  int ID = 0;
  const std::string& n = 武器->name;
  auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), ID);
  if (ec != std::errc() || p != n.data() + n.size()) ID = 0;
  槽->替换炮台(*武器, ID);
  if (auto* 寻敌 = 武器->get<自动寻敌>()) 寻敌->set_enabled(true);
  已用_ = true;
  eng::destroy(&box);
}
