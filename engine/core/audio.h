// Audio: the process-wide clip table (placeholder sounds are generated
// here), the engine's volumes by group, and the AudioSource component that
// plays clips on the platform's audio device, spatialised around the main
// camera. Clips and voice caps are definitions, like templates: registered
// once for the process. Volumes and the voices playing belong to the current
// engine and end with it.
//
// Effective volume of a voice = master × group × source volume × roll-off.
// Roll-off is linear in the plane distance from the camera's xy position:
// 1 at the listener, 0 at max_distance (30) and beyond. Pan follows the
// horizontal offset on screen: -1 at the left edge, 1 at the right.
//
// Each clip may have at most `voice_cap` voices at once (default 4). A new
// play beyond the cap stops the oldest voice of that clip and takes its
// place: in rapid fire the newest shot is the one heard.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/platform.h"
#include "engine/core/render_internal.h"

namespace eng {

class Engine;
class Object;
class AudioSource;

namespace audio {

enum class Waveform : uint8_t { Sine, Square, Saw, Noise };
enum class Group : uint8_t { Effect, Music };

constexpr int kRate = 44100;
constexpr float kMaxDistance = 30;
constexpr int kDefaultVoiceCap = 4;

// ---- generated placeholder sounds (44.1 kHz mono, the same samples every run) ----
/// A tone at `freq` Hz; `volume` is the peak 0..1; linear attack and release in s.
ClipData make_tone(float freq, float seconds, float volume = 0.5f, Waveform w = Waveform::Sine,
                   float attack = 0.005f, float release = 0.05f);
/// A tone gliding linearly from f0 to f1 Hz.
ClipData make_sweep(float f0, float f1, float seconds, float volume = 0.5f, Waveform w = Waveform::Sine,
                    float attack = 0.005f, float release = 0.05f);
/// Sum of two clips (the longer length), clipped to 16 bits.
ClipData mix(const ClipData& a, const ClipData& b);
/// b after a.
ClipData concat(const ClipData& a, const ClipData& b);

// ---- the clip table ----
/// Registers (or replaces) a clip under a resource name for every engine of
/// the process; devices receive it on its first play.
void register_clip(std::string name, ClipData data);
bool clip_registered(std::string_view name);
/// Folder searched for "<name>.wav" / "<name>.ogg" when a clip is not registered.
void set_sound_folder(std::filesystem::path folder);
/// Makes sure the device holds the clip (registered data or a sound file); false when unknown.
bool prepare(AudioDevice& device, const std::string& name);
/// Most voices of one clip at once (at least 1).
void set_voice_cap(std::string_view clip, int cap);
int voice_cap(std::string_view clip);

// ---- volumes (0..1) of the current engine; a new engine starts at 1 ----
void set_master_volume(float v);
float master_volume();
void set_group_volume(Group g, float v);
float group_volume(Group g);
/// Distance gain: 1 at 0, falling linearly to 0 at max_distance.
float rolloff(float distance, float max_distance = kMaxDistance);

/// Plays a clip once at a world point on a temporary object that destroys
/// itself when the sound has ended. None when the clip cannot be played.
Object* play_once(std::string_view clip, Vec3 position, float volume = 1, Group group = Group::Effect);

namespace detail {
/// Per frame: follows playing voices (volume, pan) and retires ended ones.
void watch(Engine& e);
/// Sources holding a voice now (tests and diagnostics).
size_t sounding();
}  // namespace detail

}  // namespace audio

/// A subclass overriding on_enable/on_disable calls the base's first (that is how it
/// joins and leaves the render system's list).
class AudioSource : public Comp<AudioSource> {
 public:
  std::string clip;  // resource name
  float volume = 1;  // 0..1
  bool loop = false;
  bool play_on_enable = false;
  audio::Group group = audio::Group::Effect;
  bool spatial = true;  // off: no roll-off, centred
  float max_distance = audio::kMaxDistance;
  /// Destroy the object once a played sound has ended (one-shot sound objects).
  bool destroy_when_done = false;

  AudioSource() = default;
  explicit AudioSource(std::string clip_name, float vol = 1) : clip(std::move(clip_name)), volume(vol) {}

  /// Starts the clip from the beginning (stopping this source's previous
  /// voice). False when the source is inactive or the clip cannot play.
  bool play();
  /// Sets the clip and plays it.
  bool play(std::string_view clip_name);
  void stop();
  bool playing() const;
  VoiceId voice() const { return voice_.v; }
  /// master × group × volume × roll-off for the current camera.
  float effective_volume() const;
  float pan() const;

  void on_enable() override;
  void on_disable() override;

 private:
  friend void audio::detail::watch(Engine& e);
  void follow(AudioDevice& device);
  render_detail::Fresh<VoiceId, -1> voice_;
  render_detail::Fresh<uint64_t, 0> started_;  // play stamp, orders voices of one clip
  render_detail::FreshBox<std::string> clip_playing_;  // the clip of the current voice
  render_detail::Fresh<int32_t, -1> slot_;
  float sent_volume_ = -1, sent_pan_ = 0;
};

}  // namespace eng
