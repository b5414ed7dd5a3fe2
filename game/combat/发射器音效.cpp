#include "game/combat/发射器音效.h"

#include "engine/core/audio.h"
#include "engine/core/object.h"
#include "game/core/表现端口.h"

void 发射器音效::播放() {
  ++播放次数;
  eng::AudioSource* s = object().get<eng::AudioSource>();
  // A bare launcher gets a sound player: spatial, its volume following the settings.
  if (!s && !(s = 表现::端口().音效播放器(object()))) return;
  if (!音效.empty()) s->clip = 音效;
  s->play();
}
