// The firing sound of a launcher: the attack patterns send "播放" to their
// launcher at every shot, volley and summon, and this plays the launcher's
// clip on the audio source beside it (a new shot restarts the sound); a
// launcher without one gets a sound player, so the shots follow the volumes.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/message.h"
#include "game/core/消息.h"

class 发射器音效 : public eng::Comp<发射器音效> {
 public:
  /// Clip resource name; empty plays the audio source's own clip.
  std::string 音效;
  /// Shots heard so far.
  int 播放次数 = 0;

  发射器音效() = default;
  explicit 发射器音效(std::string clip) : 音效(std::move(clip)) {}

  static void messages(eng::MessageTable& t) { t.on<&发射器音效::播放>(消息::播放); }

  /// Plays the clip on the object's audio source (through a new sound player when missing).
  void 播放();
};
