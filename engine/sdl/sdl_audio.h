// Audio for the windowed backend: SDL2_mixer channels are the voices. When no
// audio device can be opened the game still runs, on a silent device that
// keeps time the same way, so "destroy when the sound has ended" still works.
#pragma once
#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/platform.h"

namespace eng {

class MixerAudio : public AudioDevice {
 public:
  static constexpr int kChannels = 48;
  static constexpr int kRate = 44100;

  /// Opens the mixer (44.1 kHz stereo); null when there is no usable device.
  static std::unique_ptr<MixerAudio> open();
  ~MixerAudio() override;

  bool add_clip(const std::string& name, const ClipData& data) override;
  bool load_clip_file(const std::string& name, const std::filesystem::path& file) override;
  bool has_clip(const std::string& name) const override { return clips_.contains(name); }
  double clip_seconds(const std::string& name) const override;
  VoiceId play(const std::string& clip, float volume, float pan, bool loop) override;
  void set_voice(VoiceId v, float volume, float pan) override;
  void stop(VoiceId v) override;
  bool playing(VoiceId v) const override;
  int voices_playing() const override;

 private:
  MixerAudio() = default;
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    double seconds = 0;
  };
  bool put(const std::string& name, Mix_Chunk* chunk);
  /// The channel a voice id plays on, or -1 once that channel was reused.
  int channel_of(VoiceId v) const;
  static void apply(int channel, float volume, float pan);

  std::unordered_map<std::string, Clip> clips_;
  std::array<int32_t, kChannels> generation_{};  // bumped on every play of the channel
  int rate_ = kRate, channels_ = 2, bytes_per_sample_ = 2;
};

/// The fallback device: plays nothing, ends voices after their clip's length.
class SilentAudio : public AudioDevice {
 public:
  static constexpr int kMaxVoices = 32;

  bool add_clip(const std::string& name, const ClipData& data) override;
  /// WAV files only (read for their length); other formats need the mixer.
  bool load_clip_file(const std::string& name, const std::filesystem::path& file) override;
  bool has_clip(const std::string& name) const override { return clip_us_.contains(name); }
  double clip_seconds(const std::string& name) const override;
  VoiceId play(const std::string& clip, float volume, float pan, bool loop) override;
  void set_voice(VoiceId, float, float) override {}
  void stop(VoiceId v) override;
  bool playing(VoiceId v) const override;
  void update(double dt) override;
  int voices_playing() const override { return static_cast<int>(voices_.size()); }

 private:
  struct Voice {
    VoiceId id;
    bool loop;
    int64_t remaining_us;
  };
  std::unordered_map<std::string, int64_t> clip_us_;
  std::vector<Voice> voices_;
  VoiceId next_id_ = 0;
};

}  // namespace eng
