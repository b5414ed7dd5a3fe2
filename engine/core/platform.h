// What a backend provides to the engine: events, clock, drawing, audio,
// files, window. The windowed backend (engine/sdl) and the headless one
// (engine/headless) implement it; the frame loop is the same for both.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/input.h"

namespace eng {

/// PCM clip data: mono or stereo 16-bit samples at a rate.
struct ClipData {
  int rate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;  // interleaved
  double seconds() const {
    return samples.empty() ? 0.0 : double(samples.size()) / channels / rate;
  }
};

using VoiceId = int32_t;  // < 0: none

/// The audio device. Clips are registered once by name, then voices play them.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Registers (or replaces) a clip under a name; returns false on failure.
  virtual bool add_clip(const std::string& name, const ClipData& data) = 0;
  /// Loads a clip from a sound file (wav/ogg) under a name; false when missing.
  virtual bool load_clip_file(const std::string& name, const std::filesystem::path& file) = 0;
  virtual bool has_clip(const std::string& name) const = 0;
  virtual double clip_seconds(const std::string& name) const = 0;
  /// Starts a voice; volume 0..1, pan -1 (left) .. 1 (right). Returns -1 when no voice is free.
  virtual VoiceId play(const std::string& clip, float volume, float pan, bool loop) = 0;
  virtual void set_voice(VoiceId v, float volume, float pan) = 0;
  virtual void stop(VoiceId v) = 0;
  virtual bool playing(VoiceId v) const = 0;
  /// Called once per frame with the real frame time, so simulated audio can advance.
  virtual void update(double /*dt*/) {}
  virtual int voices_playing() const = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual bool headless() const = 0;
  /// Fills one frame of events. Returns false when the platform wants to quit.
  virtual bool poll(InputFrame& out) = 0;
  /// Real time since the previous call, in microseconds.
  virtual int64_t real_dt_us() = 0;
  /// Draws one frame. Headless: nothing (the core does not build the list).
  virtual void present(const DrawList&) {}
  virtual AudioDevice& audio() = 0;
  virtual TextMeasure& text_measure() = 0;
  virtual std::filesystem::path data_dir() = 0;
  virtual void set_resolution(int w, int h, bool fullscreen) = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual bool fullscreen() const = 0;
  /// Starts text input (the on-screen keyboard or IME) for an input field.
  virtual void start_text_input() {}
  virtual void stop_text_input() {}
  /// Opens an http(s) address in the system browser; others are refused.
  virtual bool open_url(std::string_view) { return false; }
  /// Writes a PNG of the last presented frame. False when there is none.
  virtual bool screenshot(const std::filesystem::path&) { return false; }
};

}  // namespace eng
