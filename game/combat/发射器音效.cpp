#include "game/combat/发射器音效.h"

#include "engine/core/audio.h"
#include "engine/core/object.h"

void 发射器音效::播放() {
  ++播放次数;
  eng::AudioSource* s = object().get<eng::AudioSource>();
  if (!s) s = object().add<eng::AudioSource>();
  if (!音效.empty()) s->clip = 音效;
  s->play();
}
