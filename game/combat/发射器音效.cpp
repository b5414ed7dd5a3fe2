#include "game/combat/发射器音效.h"

#include "engine/core/audio.h"
#include "engine/core/object.h"
#include "game/ui/播放音效.h"

void 发射器音效::播放() {
  ++播放次数;
  eng::AudioSource* s = object().get<eng::AudioSource>();
  if (!s) {
    // A bare launcher gets a sound player: spatial, its volume following the settings.
    播放音效* p = object().get<播放音效>();
    if (!p) (p = object().add<播放音效>())->播放销毁 = false;
    if (!(s = p->播放器.get())) return;
  }
  if (!音效.empty()) s->clip = 音效;
  s->play();
}
