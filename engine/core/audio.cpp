/*
 * Generates, stores and plays sounds. Clips and voice caps sit in process-wide tables, while
 * volumes and the list of sounding sources sit in a Mixer in the current engine's slot.
 * AudioSource::play has prepare put the clip on the device, makes room under the clip's cap,
 * starts a voice and enters the source in the Mixer's list. From then on watch goes through that
 * list and lets each source follow its voice, sending changed volume and pan or letting go of a
 * voice that has ended.
 */
#include "engine/core/audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace eng {

using namespace render_detail;

namespace audio {
namespace {

std::map<std::string, ClipData, std::less<>>& clip_table() {
  static std::map<std::string, ClipData, std::less<>> t;
  return t;
}
std::map<std::string, int, std::less<>>& cap_table() {
  static std::map<std::string, int, std::less<>> t;
  return t;
}
std::filesystem::path& folder() {
  static std::filesystem::path f;
  return f;
}
/// What one engine's sound keeps between frames. It lives in the engine's
/// slot: a sound started by a destroy callback while an engine shut down, or
/// the volumes a run turned down, never reach the next engine.
struct Mixer {
  Registry<AudioSource> voices;  // sources that hold a voice, in no particular order
  uint64_t stamp = 0;            // play counter, orders the voices of one clip
  float master = 1;
  float groups[2] = {1, 1};
  std::set<std::string, std::less<>> warned;  // missing sounds already reported
};
/// The current engine's mixer; none without an engine.
Mixer* mixer() {
  Engine* e = Engine::current();
  return e ? &e->slot<Mixer>() : nullptr;
}
/// Takes a source off its engine's voice list.
void forget(int32_t& slot) {
  if (Mixer* m = mixer(); m && slot >= 0) m->voices.remove(slot);
}

// Builds a mono clip sample by sample from a phase counted in periods. The frequency moves in a
// straight line from f0 on the first sample to f1 on the last, and the phase is summed up instead
// of computed from the time, so a sweep has no jumps in its wave. Zero or negative seconds give an
// empty clip.
ClipData synth(float f0, float f1, float seconds, float volume, Waveform w, float attack, float release) {
  ClipData c;
  c.rate = kRate;
  c.channels = 1;
  const size_t n = seconds > 0 ? size_t(std::llround(double(seconds) * kRate)) : 0;
  c.samples.resize(n);
  const double amp = double(clamp01(volume)) * 32767.0;
  const double att = std::max(0.0, double(attack) * kRate), rel = std::max(0.0, double(release) * kRate);
  double phase = 0, held = 0;
  uint32_t noise = 0x9E3779B9u;  // fixed seed: the same hiss every run
  auto next_noise = [&] {
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    // Maps the 32-bit state onto -1..1: 4294967295 / 2147483647.5 is 2, which gives 1.
    return double(noise) / 2147483647.5 - 1.0;
  };
  held = next_noise();
  for (size_t i = 0; i < n; ++i) {
    const double t = n > 1 ? double(i) / double(n - 1) : 0.0;
    const double f = std::max(0.0, double(f0) + (double(f1) - double(f0)) * t);
    double s = 0;
    switch (w) {
      case Waveform::Sine: s = std::sin(2.0 * 3.14159265358979323846 * phase); break;
      case Waveform::Square: s = phase < 0.5 ? 1.0 : -1.0; break;
      case Waveform::Saw: s = 2.0 * phase - 1.0; break;
      case Waveform::Noise: s = held; break;  // a new value each period: low "pitches" rumble
    }
    phase += f / kRate;
    if (phase >= 1.0) {
      // Keeps the fraction only, so the phase stays below 1 even when one sample spans several
      // periods.
      phase -= std::floor(phase);
      if (w == Waveform::Noise) held = next_noise();
    }
    if (w == Waveform::Noise && f >= kRate) held = next_noise();
    double env = 1.0;
    const double from_end = double(n - 1 - i);
    // An attack of 0.005 s is 220.5 samples: sample 0 is silent and sample 110 is at about half
    // volume. The release mirrors this from the end, and where both overlap in a short clip the
    // smaller factor wins.
    if (att > 0 && double(i) < att) env = double(i) / att;
    if (rel > 0 && from_end < rel) env = std::min(env, from_end / rel);
    c.samples[i] = int16_t(std::lround(std::clamp(s * env * amp, -32768.0, 32767.0)));
  }
  return c;
}

}  // namespace

ClipData make_tone(float freq, float seconds, float volume, Waveform w, float attack, float release) {
  return synth(freq, freq, seconds, volume, w, attack, release);
}

ClipData make_sweep(float f0, float f1, float seconds, float volume, Waveform w, float attack, float release) {
  return synth(f0, f1, seconds, volume, w, attack, release);
}

// Copies the longer clip and adds the shorter one into it, so rate and channels come from the
// longer; no resampling is done. Sums are held in range: 30000 + 10000 becomes 32767.
ClipData mix(const ClipData& a, const ClipData& b) {
  ClipData c = a.samples.size() >= b.samples.size() ? a : b;
  const ClipData& other = a.samples.size() >= b.samples.size() ? b : a;
  for (size_t i = 0; i < other.samples.size(); ++i)
    c.samples[i] = int16_t(std::clamp(int(c.samples[i]) + int(other.samples[i]), -32768, 32767));
  return c;
}

// Rate and channels are those of a; the samples of b are appended unconverted, so both clips
// should share one format.
ClipData concat(const ClipData& a, const ClipData& b) {
  ClipData c = a;
  c.samples.insert(c.samples.end(), b.samples.begin(), b.samples.end());
  return c;
}

void register_clip(std::string name, ClipData data) {
  // A device that already holds the old sound gets the new one now; others
  // receive it on first play.
  if (Engine* e = Engine::current(); e && e->platform().audio().has_clip(name))
    e->platform().audio().add_clip(name, data);
  // Must stay last: the device above reads name and data, which are moved from here.
  clip_table()[std::move(name)] = std::move(data);
}

bool clip_registered(std::string_view name) { return clip_table().find(name) != clip_table().end(); }

void set_sound_folder(std::filesystem::path f) { folder() = std::move(f); }

// Looks on the device first, then in the clip table, then in the sound folder, so a registered
// clip wins over a file of the same name. In the folder the name is tried with .wav, with .ogg and
// finally as it stands, for names that carry their own extension.
bool prepare(AudioDevice& device, const std::string& name) {
  if (device.has_clip(name)) return true;
  auto& t = clip_table();
  if (auto it = t.find(name); it != t.end()) return device.add_clip(name, it->second);
  if (!folder().empty()) {
    std::error_code ec;
    for (const char* ext : {".wav", ".ogg", ""}) {
      std::filesystem::path file = folder() / (name + ext);
      if (std::filesystem::is_regular_file(file, ec) && device.load_clip_file(name, file)) return true;
    }
  }
  // One line per missing sound and engine.
  Mixer* m = mixer();
  // insert reports true only for a name not yet in the set, which limits the log to the first
  // miss. Without an engine there is no set and each miss is logged.
  if (!m || m->warned.insert(name).second) log_warning("audio clip not found: " + name);
  return false;
}

// A lowered cap does not cut voices already sounding; it is applied at the next play of the clip.
void set_voice_cap(std::string_view clip, int cap) { cap_table()[std::string(clip)] = std::max(1, cap); }
int voice_cap(std::string_view clip) {
  auto& t = cap_table();
  auto it = t.find(clip);
  return it == t.end() ? kDefaultVoiceCap : it->second;
}

void set_master_volume(float v) {
  if (Mixer* m = mixer()) m->master = clamp01(v);
}
float master_volume() {
  const Mixer* m = mixer();
  return m ? m->master : 1;
}
void set_group_volume(Group g, float v) {
  if (Mixer* m = mixer()) m->groups[size_t(g) & 1] = clamp01(v);
}
float group_volume(Group g) {
  const Mixer* m = mixer();
  return m ? m->groups[size_t(g) & 1] : 1;
}

// Distance 12 of 30 gives 0.6. With a max_distance of zero or less there is no division, and the
// sound is heard at distance 0 only.
float rolloff(float distance, float max_distance) {
  if (!(max_distance > 0)) return distance <= 0 ? 1.0f : 0.0f;
  return clamp01(1.0f - distance / max_distance);
}

// The group is set before play because play works out the starting volume from it. The returned
// object is not the caller's to keep: it is destroyed once the sound ends, so hold a Ref if it is
// needed later. A failed play queues the object for destruction and returns null.
Object* play_once(std::string_view clip, Vec3 position, float volume, Group group) {
  Engine* e = Engine::current();
  if (!e) return nullptr;
  Object& o = e->create("一次性音效");
  o.set_position(position);
  auto* s = o.add<AudioSource>(std::string(clip), volume);
  s->group = group;
  s->destroy_when_done = true;
  if (!s->play()) {
    e->destroy(&o);
    return nullptr;
  }
  return &o;
}

namespace detail {
void watch(Engine& e) {
  auto& reg = e.slot<Mixer>().voices;
  reg.compact();
  if (reg.live() == 0) return;
  AudioDevice& device = e.platform().audio();
  // The span is read once, so the walk covers the entries present at its start.
  for (size_t i = 0, n = reg.span(); i < n; ++i)
    if (AudioSource* s = reg.at(i)) s->follow(device);
}
size_t sounding() {
  const Mixer* m = mixer();
  return m ? m->voices.live() : 0;
}
}  // namespace detail

}  // namespace audio

// ---------------------------------------------------------------- AudioSource

namespace {
AudioDevice* device() {
  Engine* e = Engine::current();
  return e ? &e->platform().audio() : nullptr;
}
}  // namespace

// With master 0.5, group 1, volume 0.8 and a source 15 units from the camera (roll-off 0.5) the
// result is 0.2. Without an engine it is 0.
float AudioSource::effective_volume() const {
  Engine* e = Engine::current();
  if (!e) return 0;
  float v = audio::master_volume() * audio::group_volume(group) * clamp01(volume);
  if (spatial) v *= audio::rolloff(distance(object().position2(), e->camera().position.xy()), max_distance);
  return clamp01(v);
}

float AudioSource::pan() const {
  Engine* e = Engine::current();
  if (!e || !spatial) return 0;
  const Camera& cam = e->camera();
  const float hw = cam.half_width();
  if (!(hw > 0)) return 0;
  // The offset is measured along the camera's own right axis, so pan also holds for a rotated
  // camera. At size 10 and 1280x720 the half width is about 17.8 units, and a source 8.9 units to
  // the right pans to about 0.5.
  const float dx = dot(object().position2() - cam.position.xy(), right_of(cam.angle));
  return std::clamp(dx / hw, -1.0f, 1.0f);
}

bool AudioSource::play(std::string_view clip_name) {
  clip = std::string(clip_name);
  return play();
}

bool AudioSource::play() {
  AudioDevice* dev = device();
  // This does not go through stop(), which would destroy the object of a one-shot source. The old
  // voice ends even if the checks below then refuse the new one.
  if (dev && voice_.v >= 0) {  // restart: this source's old voice goes quietly
    dev->stop(voice_.v);
    voice_ = -1;
    audio::forget(slot_.v);
  }
  if (!dev || clip.empty() || !active_and_enabled()) return false;
  if (!audio::prepare(*dev, clip)) return false;

  // Per-clip cap: the oldest voices of this clip make room for the new one.
  auto& reg = engine().slot<audio::Mixer>().voices;
  const int cap = audio::voice_cap(clip);
  // Each pass recounts the clip's sounding voices and stops the oldest until there is room: with a
  // cap of 4 and 4 voices, one is stopped and the next pass counts 3. The comparison uses
  // clip_playing_, since a source's clip may have been changed after its voice started.
  for (;;) {
    int count = 0;
    AudioSource* oldest = nullptr;
    for (size_t i = 0; i < reg.span(); ++i) {
      AudioSource* s = reg.at(i);
      if (!s || s->clip_playing_.v != clip || !dev->playing(s->voice_.v)) continue;
      ++count;
      if (!oldest || s->started_.v < oldest->started_.v) oldest = s;
    }
    if (count < cap || !oldest) break;
    oldest->stop();
  }

  const float v = effective_volume(), p = pan();
  const VoiceId id = dev->play(clip, v, p, loop);
  if (id < 0) return false;
  voice_ = id;
  // Stamps rise with each started voice, so the smallest one in the loop above marks the oldest.
  started_ = ++engine().slot<audio::Mixer>().stamp;
  clip_playing_.v = clip;
  // Remembers what the device was told, so that follow sends an update only when a value differs.
  sent_volume_ = v;
  sent_pan_ = p;
  reg.add(this, slot_.v);
  return true;
}

void AudioSource::stop() {
  // Read before voice_ is cleared. A one-shot object is destroyed only if a voice was really held,
  // so stopping a source that has not played leaves its object alone.
  const bool had = voice_.v >= 0;
  if (AudioDevice* dev = device(); dev && had) dev->stop(voice_.v);
  voice_ = -1;
  audio::forget(slot_.v);
  if (had && destroy_when_done) eng::destroy(&object());
}

bool AudioSource::playing() const {
  AudioDevice* dev = device();
  return dev && voice_.v >= 0 && dev->playing(voice_.v);
}

// Called by watch for a source on the voice list. When the device reports the voice as ended, the
// source leaves the list and a one-shot object is queued for destruction; otherwise volume and pan
// are brought up to date.
void AudioSource::follow(AudioDevice& dev) {
  if (!dev.playing(voice_.v)) {
    voice_ = -1;
    audio::forget(slot_.v);
    if (destroy_when_done) eng::destroy(&object());
    return;
  }
  const float v = effective_volume(), p = pan();
  if (v != sent_volume_ || p != sent_pan_) {
    dev.set_voice(voice_.v, v, p);
    sent_volume_ = v;
    sent_pan_ = p;
  }
}

void AudioSource::on_enable() {
  if (play_on_enable) play();
}

void AudioSource::on_disable() {
  // Silence without the one-shot's self-destruction: the object is being
  // deactivated or destroyed anyway.
  if (AudioDevice* dev = device(); dev && voice_.v >= 0) dev->stop(voice_.v);
  voice_ = -1;
  audio::forget(slot_.v);
}

}  // namespace eng
