/*
 * Plays sound clips through SDL2_mixer channels, or only counts down their lengths when the mixer
 * is not in use. In both devices a clip is first stored under a name; play then looks it up and
 * returns an id, which stop and playing take back. The mixer device packs channel and play count
 * into the id, so an old id stops matching once its channel is reused. The silent device needs
 * update called with the elapsed time, or a voice that is not stopped would never end.
 */
#include "engine/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace eng {

namespace {

// Voice ids carry the channel in the low bits and the channel's play count above.
constexpr int32_t kChannelBits = 6;
constexpr int32_t kChannelMask = (1 << kChannelBits) - 1;
// This leaves 25 bits for the count, so a packed id fits in 31 bits and is never negative; -1
// stays free to mean failure.
constexpr int32_t kGenerationMask = (1 << (31 - kChannelBits)) - 1;
static_assert(MixerAudio::kChannels <= (1 << kChannelBits));

void put_le(std::vector<Uint8>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(Uint8(v >> (8 * i)));
}

/// A 16-bit PCM WAV image of a clip, which the mixer converts to its own format.
std::vector<Uint8> wav_image(const ClipData& d) {
  const uint32_t data_bytes = uint32_t(d.samples.size() * 2);
  std::vector<Uint8> out;
  out.reserve(44 + data_bytes);
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  // The RIFF size leaves out its own tag and size field, so it is the 44 header bytes minus 8,
  // plus the samples.
  tag("RIFF"), put_le(out, 36 + data_bytes, 4), tag("WAVE");
  tag("fmt "), put_le(out, 16, 4), put_le(out, 1, 2), put_le(out, uint32_t(d.channels), 2);
  put_le(out, uint32_t(d.rate), 4), put_le(out, uint32_t(d.rate * d.channels * 2), 4);
  put_le(out, uint32_t(d.channels * 2), 2), put_le(out, 16, 2);
  tag("data"), put_le(out, data_bytes, 4);
  for (int16_t s : d.samples) put_le(out, uint16_t(s), 2);
  return out;
}

int64_t seconds_to_us(double s) { return std::llround(s * 1e6); }

}  // namespace

// ---- MixerAudio ----

std::unique_ptr<MixerAudio> MixerAudio::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_warning(std::string("no audio device, sound is off: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  // No object exists yet to clean up after a failure, so this path undoes the earlier steps by
  // hand.
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    log_warning(std::string("cannot open the mixer, sound is off: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudio> a(new MixerAudio());
  Mix_AllocateChannels(kChannels);
  Uint16 format = AUDIO_S16SYS;
  // The device may run with other settings than requested, and put needs the real ones to turn
  // bytes into seconds.
  Mix_QuerySpec(&a->rate_, &format, &a->channels_);
  a->bytes_per_sample_ = SDL_AUDIO_BITSIZE(format) / 8;
  return a;
}

MixerAudio::~MixerAudio() {
  // Channels are silenced before their chunks are freed, and the chunks go while the mixer is
  // still open.
  Mix_HaltChannel(-1);
  for (auto& [name, c] : clips_) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Takes ownership of the chunk; a null one leaves the old clip in place. The length comes from the
// converted bytes: 176400 bytes of 16-bit stereo at 44100 Hz give 176400 / 4 / 44100 = 1 second.
bool MixerAudio::put(const std::string& name, Mix_Chunk* chunk) {
  if (!chunk) return false;
  auto it = clips_.find(name);
  if (it != clips_.end()) Mix_FreeChunk(it->second.chunk);  // also halts channels still playing it
  const int frame_bytes = std::max(1, bytes_per_sample_ * channels_);
  clips_[name] = Clip{chunk, double(chunk->alen / Uint32(frame_bytes)) / rate_};
  return true;
}

bool MixerAudio::add_clip(const std::string& name, const ClipData& data) {
  if (data.rate <= 0 || data.channels <= 0 || data.channels > 2) return false;
  std::vector<Uint8> wav = wav_image(data);
  // The mixer copies (and converts) the samples, so the image can go right after.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
  if (!chunk) log_warning("cannot use sound clip " + name + ": " + Mix_GetError());
  return put(name, chunk);
}

bool MixerAudio::load_clip_file(const std::string& name, const std::filesystem::path& file) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) return false;
  return put(name, chunk);
}

double MixerAudio::clip_seconds(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? 0.0 : it->second.seconds;
}

// Volume 0.5 gives 64 of 128. Pan 0.5 gives left 128 and right 255; pan -1 gives left 255 and
// right 0.
void MixerAudio::apply(int channel, float volume, float pan) {
  Mix_Volume(channel, int(std::lround(clamp01(volume) * MIX_MAX_VOLUME)));
  pan = std::clamp(pan, -1.0f, 1.0f);
  // Centre keeps both sides at full level; panning only attenuates the far side.
  auto left = Uint8(std::lround(255.0f * (pan > 0 ? 1.0f - pan : 1.0f)));
  auto right = Uint8(std::lround(255.0f * (pan < 0 ? 1.0f + pan : 1.0f)));
  Mix_SetPanning(channel, left, right);
}

// Takes the lowest idle channel and never cuts off a running sound: with every channel busy the
// result is -1.
VoiceId MixerAudio::play(const std::string& clip, float volume, float pan, bool loop) {
  auto it = clips_.find(clip);
  if (it == clips_.end()) return -1;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (Mix_Playing(ch)) continue;
    apply(ch, volume, pan);  // before starting, so the first samples are at the right level
    if (Mix_PlayChannel(ch, it->second.chunk, loop ? -1 : 0) < 0) return -1;
    // Counted only after a successful start. The second play on channel 3 returns 2 << 6 | 3 =
    // 131.
    generation_[size_t(ch)] = (generation_[size_t(ch)] + 1) & kGenerationMask;
    return generation_[size_t(ch)] << kChannelBits | ch;
  }
  return -1;
}

// Undoes the packing in play: 131 & 63 = channel 3, 131 >> 6 = count 2. Six bits can name 64
// channels but the array holds 48, so the range check must come before the lookup.
int MixerAudio::channel_of(VoiceId v) const {
  if (v < 0) return -1;
  int ch = v & kChannelMask;
  if (ch >= kChannels || generation_[size_t(ch)] != v >> kChannelBits) return -1;
  return ch;
}

void MixerAudio::set_voice(VoiceId v, float volume, float pan) {
  int ch = channel_of(v);
  if (ch >= 0 && Mix_Playing(ch)) apply(ch, volume, pan);
}

void MixerAudio::stop(VoiceId v) {
  int ch = channel_of(v);
  if (ch >= 0) Mix_HaltChannel(ch);
}

bool MixerAudio::playing(VoiceId v) const {
  int ch = channel_of(v);
  return ch >= 0 && Mix_Playing(ch) != 0;
}

int MixerAudio::voices_playing() const { return Mix_Playing(-1); }

// ---- SilentAudio ----

bool SilentAudio::add_clip(const std::string& name, const ClipData& data) {
  if (data.rate <= 0 || data.channels <= 0) return false;
  clip_us_[name] = seconds_to_us(data.seconds());
  return true;
}

bool SilentAudio::load_clip_file(const std::string& name, const std::filesystem::path& file) {
  SDL_AudioSpec wav_format;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &wav_format, &buf, &len)) return false;
  const Uint32 frame_bytes = std::max(1u, Uint32(SDL_AUDIO_BITSIZE(wav_format.format) / 8 * wav_format.channels));
  clip_us_[name] = seconds_to_us(double(len / frame_bytes) / std::max(1, wav_format.freq));
  SDL_FreeWAV(buf);
  return true;
}

double SilentAudio::clip_seconds(const std::string& name) const {
  auto it = clip_us_.find(name);
  return it == clip_us_.end() ? 0.0 : double(it->second) / 1e6;
}

VoiceId SilentAudio::play(const std::string& clip, float, float, bool loop) {
  auto it = clip_us_.find(clip);
  if (it == clip_us_.end() || int(voices_.size()) >= kMaxVoices) return -1;
  VoiceId id = next_id_;
  // Wraps to 0 instead of overflowing into negative ids, which mean failure.
  next_id_ = next_id_ == INT32_MAX ? 0 : next_id_ + 1;
  // A clip of zero length still gets a valid id but no voice, so playing reports it as ended at
  // once.
  if (loop || it->second > 0) voices_.push_back(Voice{id, loop, it->second});
  return id;
}

void SilentAudio::stop(VoiceId v) {
  std::erase_if(voices_, [v](const Voice& x) { return x.id == v; });
}

bool SilentAudio::playing(VoiceId v) const {
  return std::any_of(voices_.begin(), voices_.end(), [v](const Voice& x) { return x.id == v; });
}

void SilentAudio::update(double dt) {
  if (!(dt > 0)) return;
  const int64_t step = seconds_to_us(dt);
  for (Voice& v : voices_)
    if (!v.loop) v.remaining_us -= step;
  // A 50000 us clip stepped by 16000 us has 2000 us left after three updates and is dropped on the
  // fourth.
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.remaining_us <= 0; });
}

}  // namespace eng
