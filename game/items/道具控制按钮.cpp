/*
 * Turns a click into a by-name message to the parent, reading both parent and name at press time.
 */
#include "game/items/道具控制按钮.h"

#include "engine/core/engine.h"
#include "engine/core/ui_controls.h"

void 道具控制按钮::on_create() {
  if (auto* b = object().get<eng::UiButton>()) b->on_click.add(this, this, [this] { 按下(); });
}

void 道具控制按钮::按下() {
  eng::Object* 道具 = object().parent();
  if (!道具 || 消息名.empty()) return;
  eng::send_dynamic(道具, 消息名);
}
