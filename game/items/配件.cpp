/*
 * Fills a pickup from its catalogue row, then spends it on the first touched slot whose position
 * matches and whose install succeeds.
 */
#include "game/items/配件.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/combat/武器槽.h"
#include "game/core/字典.h"
#include "game/core/表现端口.h"

void 配件::设置ID(int ID_) {
  ID = ID_;
  const 配件类* row = 字典::道具.find(ID);
  // An unknown ID is still stored, but position and picture keep their earlier values.
  if (!row) return;
  安装部位 = row->部位;
  if (eng::Object* s = object().find_child("sprite"))
    if (auto* r = s->get<eng::SpriteRenderer>()) r->set_image(row->图片);
}

void 配件::on_trigger_enter(eng::Volume& /*self*/, eng::Volume& other) {
  if (已用_ || object().destroyed_pending()) return;
  eng::Object& o = other.object();
  if (!o.has_tag("武器槽")) return;
  武器槽* 槽 = o.get<武器槽>();
  if (!槽 || 槽->destroyed_pending() || 槽->部位 != 安装部位) return;
  // The slot's own install replaces its turret (never its chip) and keeps its record.
  if (!槽->安装炮台(ID)) return;
  // Set only after a successful install, so a refusal leaves the pickup usable; it blocks a second
  // install before the destroy takes effect.
  已用_ = true;
  表现::端口().配件已安装();
  eng::destroy(&object());
}
