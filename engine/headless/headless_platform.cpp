/*
 * Provides sound, text sizes and a window without any device. SimAudio stores only the length of
 * each clip; play() copies it into a voice and update() counts it down, so voices end when
 * simulated time says so. EstimateMeasure sizes text from character classes instead of a font.
 * HeadlessPlatform hands out one scripted InputFrame per poll and keeps the window size as plain
 * numbers.
 */
#include "engine/core/utf8.h"
#include "engine/headless/headless_platform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace eng {

namespace {

// Assembles the value byte by byte, so host byte order and alignment don't matter: 44 AC 00 00
// reads as 44100.
uint32_t le32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

int64_t frames_to_us(uint64_t frames, uint64_t rate) {
  // Adding half the rate rounds to the nearest microsecond: one frame at 44100 Hz gives 23, where
  // plain division gives 22. A zero rate gives length 0.
  return rate == 0 ? 0 : int64_t((frames * 1000000u + rate / 2) / rate);
}

/// Length of a RIFF/WAVE file from its fmt and data chunks; -1 when unreadable.
int64_t wav_length_us(const std::vector<unsigned char>& b) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return -1;
  // These stay zero until a fmt chunk is read, so a data chunk that comes first ends in -1.
  uint32_t rate = 0, byte_rate = 0, block_align = 0, format = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const unsigned char* c = b.data() + at;
    uint32_t size = le32(c + 4);
    if (std::memcmp(c, "fmt ", 4) == 0 && at + 8 + 16 <= b.size()) {
      format = le16(c + 8);
      rate = le32(c + 12);
      byte_rate = le32(c + 16);
      block_align = le16(c + 20);
    } else if (std::memcmp(c, "data", 4) == 0) {
      // Truncated files report what they actually hold.
      uint64_t bytes = std::min<uint64_t>(size, b.size() - at - 8);
      bool pcm = format == 1 || format == 3 || format == 0xFFFE;
      // For 176400 bytes with 4-byte blocks at 44100 Hz this is 44100 frames, or 1000000 µs. Other
      // formats fall back to the average byte rate.
      if (pcm && block_align > 0) return frames_to_us(bytes / block_align, rate);
      if (byte_rate > 0) return int64_t(bytes * 1000000u / byte_rate);
      return -1;
    }
    at += 8 + size + (size & 1);  // chunks are padded to even sizes
  }
  return -1;
}

/// Length of an Ogg Vorbis file: the last page's granule position over the rate.
int64_t ogg_length_us(const std::vector<unsigned char>& b) {
  // The minimum size also keeps the b.size() - 4 below from wrapping around.
  if (b.size() < 64 || std::memcmp(b.data(), "OggS", 4) != 0) return -1;
  static const unsigned char kVorbis[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  auto head_end = b.begin() + std::min<size_t>(b.size(), 256);
  auto id = std::search(b.begin(), head_end, std::begin(kVorbis), std::end(kVorbis));
  if (id == head_end || size_t(b.end() - id) < 16) return -1;
  // In the Vorbis identification header the sample rate follows the 7-byte signature, a 4-byte
  // version and a channel byte, hence offset 12.
  uint32_t rate = le32(&*id + 12);
  // Scans backwards, so the first match is the last page. The granule position is 8 bytes at
  // offset 6, which is why 14 bytes must remain.
  for (size_t at = b.size() - 4; at-- > 0;) {
    if (std::memcmp(b.data() + at, "OggS", 4) != 0 || at + 14 > b.size()) continue;
    uint64_t granule = uint64_t(le32(b.data() + at + 6)) | uint64_t(le32(b.data() + at + 10)) << 32;
    return frames_to_us(granule, rate);
  }
  return -1;
}

char32_t next_code_point(const std::string& s, size_t& i) { return utf8_next(s, i); }

}  // namespace

// ---- SimAudio ----

bool SimAudio::add_clip(const std::string& name, const ClipData& data) {
  if (data.rate <= 0 || data.channels <= 0) return false;
  // Samples are counted across channels: 88200 in stereo are 44100 frames, one second at 44100 Hz.
  // Adding a name again replaces its length, but voices already playing keep the one they started
  // with.
  clip_us_[name] = frames_to_us(data.samples.size() / size_t(data.channels), uint64_t(data.rate));
  return true;
}

bool SimAudio::load_clip_file(const std::string& name, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int64_t us = wav_length_us(bytes);
  // The format is decided by content, not by file extension. If neither reader accepts it, a clip
  // already stored under this name stays.
  if (us < 0) us = ogg_length_us(bytes);
  if (us < 0) return false;
  clip_us_[name] = us;
  return true;
}

bool SimAudio::has_clip(const std::string& name) const { return clip_us_.contains(name); }

double SimAudio::clip_seconds(const std::string& name) const {
  auto it = clip_us_.find(name);
  return it == clip_us_.end() ? 0.0 : double(it->second) / 1e6;
}

VoiceId SimAudio::play(const std::string& clip, float volume, float pan, bool loop) {
  auto it = clip_us_.find(clip);
  if (it == clip_us_.end() || int(voices_.size()) >= kMaxVoices) return -1;
  VoiceId id = next_id_;
  // Wraps to 0 instead of overflowing into negative numbers, which keeps -1 free to mean that no
  // voice was started.
  next_id_ = next_id_ == INT32_MAX ? 0 : next_id_ + 1;
  // An empty clip is over as soon as it starts; it takes no voice.
  if (!loop && it->second <= 0) return id;
  voices_.push_back(Voice{id, clip, clamp01(volume), std::clamp(pan, -1.0f, 1.0f), loop, it->second});
  return id;
}

// Returns a pointer into voices_, so it must not be kept across play(), stop() or update().
const SimAudio::Voice* SimAudio::voice(VoiceId v) const {
  auto it = std::find_if(voices_.begin(), voices_.end(), [v](const Voice& x) { return x.id == v; });
  return it == voices_.end() ? nullptr : &*it;
}

void SimAudio::set_voice(VoiceId v, float volume, float pan) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [v](const Voice& x) { return x.id == v; });
  if (it == voices_.end()) return;
  it->volume = clamp01(volume);
  it->pan = std::clamp(pan, -1.0f, 1.0f);
}

void SimAudio::stop(VoiceId v) {
  std::erase_if(voices_, [v](const Voice& x) { return x.id == v; });
}

bool SimAudio::playing(VoiceId v) const { return v >= 0 && voice(v) != nullptr; }

// A 50000 µs clip stepped by 0.02 s goes to 30000, 10000, then -10000, and is removed in the third
// update. Looping voices are never counted down and last until stop().
void SimAudio::update(double dt) {
  // Written as a negation so that NaN is rejected along with zero and negative steps.
  if (!(dt > 0)) return;
  const int64_t step = std::llround(dt * 1e6);
  for (Voice& v : voices_)
    if (!v.loop) v.remaining_us -= step;
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.remaining_us <= 0; });
}

// ---- EstimateMeasure ----

bool EstimateMeasure::is_wide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) ||   // hangul jamo
         (cp >= 0x2E80 && cp <= 0x303E) ||   // CJK radicals, punctuation
         (cp >= 0x3040 && cp <= 0xA4CF) ||   // kana .. CJK unified .. Yi
         (cp >= 0xAC00 && cp <= 0xD7A3) ||   // hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||   // CJK compatibility ideographs
         (cp >= 0xFE30 && cp <= 0xFE4F) ||   // CJK compatibility forms
         (cp >= 0xFF00 && cp <= 0xFF60) ||   // full-width forms
         (cp >= 0xFFE0 && cp <= 0xFFE6) ||
         (cp >= 0x1F300 && cp <= 0x1F64F) ||  // pictographs, emoticons
         (cp >= 0x1F900 && cp <= 0x1F9FF) ||
         (cp >= 0x20000 && cp <= 0x3FFFD);    // CJK extensions
}

// Width is that of the widest line; height counts every line, including an empty one after a
// trailing newline. At size 20, one wide character and one Latin letter measure 20 + 11 = 31 by
// 24.
Vec2 EstimateMeasure::measure(const std::string& utf8, int font_size) {
  const float em = float(std::max(font_size, 0));
  int lines = 1;
  float line = 0, widest = 0;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = next_code_point(utf8, i);
    if (cp == '\n') {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
    } else if (cp != '\r') {
      line += is_wide(cp) ? em : 0.55f * em;
    }
  }
  widest = std::max(widest, line);
  return {widest, float(lines) * 1.2f * em};
}

// ---- HeadlessPlatform ----

HeadlessPlatform::HeadlessPlatform(std::filesystem::path data_dir, int64_t real_dt_us, int width, int height)
    : data_dir_(std::move(data_dir)), real_dt_us_(real_dt_us), width_(width), height_(height) {}

bool HeadlessPlatform::poll(InputFrame& out) {
  if (script_.empty()) {
    out.clear();
  } else {
    out = std::move(script_.front());
    script_.pop_front();
  }
  // A scripted resize needs both dimensions positive, whereas set_resolution applies each one
  // separately.
  if (out.resized && out.width > 0 && out.height > 0) {
    width_ = out.width;
    height_ = out.height;
  }
  // False tells the caller that this frame asked to quit.
  return !out.quit;
}

void HeadlessPlatform::set_resolution(int w, int h, bool fullscreen) {
  if (w > 0) width_ = w;
  if (h > 0) height_ = h;
  fullscreen_ = fullscreen;
}

bool HeadlessPlatform::open_url(std::string_view url) {
  // The prefix match is case-sensitive. Accepted addresses are only recorded; nothing is opened.
  if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
  opened_urls_.emplace_back(url);
  return true;
}

}  // namespace eng
