// The headless backend: a fixed clock, input scripted frame by frame, no
// drawing, and audio that only keeps time. Tests and the server run on it.
#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/platform.h"

namespace eng {

/// Audio that plays nothing but knows when each voice would have ended.
/// Time is kept in whole microseconds so a 0.1 s clip ends after exactly five
/// 0.02 s frames.
class SimAudio : public AudioDevice {
 public:
  static constexpr int kMaxVoices = 32;

  struct Voice {
    VoiceId id = -1;
    std::string clip;
    float volume = 1, pan = 0;
    bool loop = false;
    int64_t remaining_us = 0;  // unused while looping
  };

  bool add_clip(const std::string& name, const ClipData& data) override;
  /// Reads the length from a WAV or Ogg Vorbis header; nothing is decoded.
  bool load_clip_file(const std::string& name, const std::filesystem::path& file) override;
  bool has_clip(const std::string& name) const override;
  double clip_seconds(const std::string& name) const override;
  VoiceId play(const std::string& clip, float volume, float pan, bool loop) override;
  void set_voice(VoiceId v, float volume, float pan) override;
  void stop(VoiceId v) override;
  bool playing(VoiceId v) const override;
  void update(double dt) override;
  int voices_playing() const override { return static_cast<int>(voices_.size()); }

  /// The playing voice with this id, or null (tests read volume and pan here).
  const Voice* voice(VoiceId v) const;
  const std::vector<Voice>& voices() const { return voices_; }

 private:
  std::unordered_map<std::string, int64_t> clip_us_;
  std::vector<Voice> voices_;  // in start order
  VoiceId next_id_ = 0;        // ids are never reused, so a stale id reads as stopped
};

/// Text size from the font size alone: wide (CJK) code points are one em,
/// everything else 0.55 em; each line is 1.2 em high.
class EstimateMeasure : public TextMeasure {
 public:
  Vec2 measure(const std::string& utf8, int font_size) override;
  /// True for code points drawn one em wide (CJK, kana, hangul, full-width forms).
  static bool is_wide(char32_t cp);
};

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(std::filesystem::path data_dir, int64_t real_dt_us = 20000,
                            int width = 1280, int height = 720);

  /// Queues one frame of input; poll hands them out in order, one per frame.
  void push(InputFrame f) { script_.push_back(std::move(f)); }
  size_t pending_frames() const { return script_.size(); }
  void set_real_dt_us(int64_t us) { real_dt_us_ = us; }

  bool headless() const override { return true; }
  /// Pops the next scripted frame (an empty one when the script ran out).
  /// False when that frame asks to quit.
  bool poll(InputFrame& out) override;
  int64_t real_dt_us() override { return real_dt_us_; }
  void present(const DrawList&) override { ++presented_; }
  AudioDevice& audio() override { return audio_; }
  SimAudio& sim_audio() { return audio_; }
  TextMeasure& text_measure() override { return measure_; }
  std::filesystem::path data_dir() override { return data_dir_; }
  void set_resolution(int w, int h, bool fullscreen) override;
  int width() const override { return width_; }
  int height() const override { return height_; }
  bool fullscreen() const override { return fullscreen_; }
  void start_text_input() override { text_input_ = true; }
  void stop_text_input() override { text_input_ = false; }
  /// Accepts http(s) addresses like the windowed backend and records them.
  bool open_url(std::string_view url) override;

  bool text_input_active() const { return text_input_; }
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }
  int64_t presented_frames() const { return presented_; }

 private:
  std::filesystem::path data_dir_;
  int64_t real_dt_us_;
  int width_, height_;
  bool fullscreen_ = false;
  bool text_input_ = false;
  int64_t presented_ = 0;
  std::deque<InputFrame> script_;
  std::vector<std::string> opened_urls_;
  SimAudio audio_;
  EstimateMeasure measure_;
};

}  // namespace eng
