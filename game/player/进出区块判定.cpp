/*
 * Sends a touched zone one message, which does not say whether it was entered or left.
 */
#include "game/player/进出区块判定.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/消息.h"

void 进出区块判定::on_trigger_enter(eng::Volume&, eng::Volume& other) { 转发(other); }

void 进出区块判定::on_trigger_exit(eng::Volume&, eng::Volume& other) { 转发(other); }

void 进出区块判定::转发(eng::Volume& other) {
  eng::Object& zone = other.object();
  // Other volumes are neither counted nor messaged.
  if (!zone.has_tag("触发区")) return;
  ++转发次数;
  eng::send(&zone, 消息::进入触发区);
}
