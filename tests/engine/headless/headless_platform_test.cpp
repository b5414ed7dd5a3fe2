/*
 * Checks the platform that runs without a window or sound card: simulated audio, estimated text
 * sizes and input played from a script. The audio tests build silent clips in memory or write
 * small files with handmade headers, then step the device with explicit time, so the update at
 * which a voice ends can be worked out beforehand. The platform tests push input frames and poll
 * them back in order, with quit and resize taking effect at the poll that delivers them. Audio
 * time and input are separate paths: polling leaves voices where they are, and update() moves them
 * on.
 */
#include "engine/headless/headless_platform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace eng {
namespace {

// One vector holds the samples of all channels, so 4410 stereo frames need 8820 samples and still
// last 0.1 s at 44100 Hz.
ClipData clip(int rate, int channels, size_t frames) {
  ClipData c;
  c.rate = rate;
  c.channels = channels;
  c.samples.assign(frames * size_t(channels), 0);
  return c;
}

/// Frames of 0.02 s until a one-shot voice of the clip stops playing.
int frames_until_silent(SimAudio& a, const std::string& name) {
  VoiceId v = a.play(name, 1, 0, false);
  int frames = 0;
  // The cap ends the loop if a voice never stops. A play() that fails returns -1, which is not
  // playing, so the count is then 0.
  while (a.playing(v) && frames < 100000) {
    a.update(0.02);
    ++frames;
  }
  return frames;
}

TEST(SimAudioTest, OneShotVoicesEndAfterTheirClipLength) {
  struct Case {
    int rate, channels;
    size_t frames;
    double seconds;
    int frames_to_end;
  };
  // The expected count is the length divided by 0.02 s, rounded up. 1200 frames at 48000 Hz last
  // 0.025 s: one update leaves 0.005 s, and the second ends the voice.
  const std::vector<Case> cases = {
      {44100, 1, 4410, 0.1, 5},     // exactly five frames, no rounding drift
      {44100, 2, 4410, 0.1, 5},     // stereo counts frames, not samples
      {22050, 1, 22050, 1.0, 50},
      {48000, 1, 1200, 0.025, 2},   // not a multiple: ends within the frame it runs out
      {44100, 1, 1, 1.0 / 44100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz x" << c.channels << " " << c.frames);
    // A fresh device for each case, so the name "c" can be used again and no voice carries over.
    SimAudio a;
    ASSERT_TRUE(a.add_clip("c", clip(c.rate, c.channels, c.frames)));
    EXPECT_NEAR(a.clip_seconds("c"), c.seconds, 1e-6);
    EXPECT_EQ(frames_until_silent(a, "c"), c.frames_to_end);
    EXPECT_EQ(a.voices_playing(), 0);
  }
}

TEST(SimAudioTest, LoopingVoicesPlayUntilStopped) {
  SimAudio a;
  a.add_clip("hum", clip(44100, 1, 441));
  a.add_clip("shot", clip(44100, 1, 441));
  VoiceId hum = a.play("hum", 0.5f, -0.25f, true);
  VoiceId shot = a.play("shot", 1, 0, false);
  // 500 updates make 10 s, a thousand times the 0.01 s clip. The one-shot ends in the first of
  // them, while the loop must outlast them all.
  for (int i = 0; i < 500; ++i) a.update(0.02);
  EXPECT_TRUE(a.playing(hum));
  EXPECT_FALSE(a.playing(shot));
  ASSERT_NE(a.voice(hum), nullptr);
  EXPECT_EQ(a.voice(hum)->volume, 0.5f);
  EXPECT_EQ(a.voice(hum)->pan, -0.25f);
  a.set_voice(hum, 2.0f, -3.0f);  // clamped into range
  EXPECT_EQ(a.voice(hum)->volume, 1.0f);
  EXPECT_EQ(a.voice(hum)->pan, -1.0f);

  a.stop(hum);
  EXPECT_FALSE(a.playing(hum));
  // A new voice never takes an old id, so the stale one stays stopped.
  VoiceId again = a.play("hum", 1, 0, true);
  EXPECT_NE(again, hum);
  EXPECT_FALSE(a.playing(hum));
  EXPECT_TRUE(a.playing(again));
}

TEST(SimAudioTest, VoiceCapAndUnknownClips) {
  SimAudio a;
  a.add_clip("c", clip(44100, 1, 44100));
  std::vector<VoiceId> voices;
  // No update runs in this test, so no voice can end by itself and the slots stay taken until
  // stop().
  for (int i = 0; i < SimAudio::kMaxVoices; ++i) voices.push_back(a.play("c", 1, 0, false));
  for (VoiceId v : voices) EXPECT_GE(v, 0);
  EXPECT_EQ(a.voices_playing(), SimAudio::kMaxVoices);
  // At the cap a new voice is refused with -1, and no running voice is cut off for it. Stopping
  // one makes room at once, without an update.
  EXPECT_EQ(a.play("c", 1, 0, false), -1);
  a.stop(voices[3]);
  EXPECT_GE(a.play("c", 1, 0, false), 0);

  EXPECT_EQ(a.play("missing", 1, 0, false), -1);
  EXPECT_FALSE(a.has_clip("missing"));
  // An unknown clip has length zero, so a caller that needs to tell it from a very short one has
  // to ask has_clip().
  EXPECT_EQ(a.clip_seconds("missing"), 0.0);
  EXPECT_FALSE(a.playing(-1));
}

// Lowest byte first, as both WAV and Ogg store numbers: 44100, or 0xAC44, becomes 44 AC 00 00.
void put32(std::vector<unsigned char>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((unsigned char)(v >> (8 * i)));
}
void put16(std::vector<unsigned char>& b, uint16_t v) {
  b.push_back((unsigned char)v), b.push_back((unsigned char)(v >> 8));
}
// Copies the letters without the terminating zero, which would shift every field after them.
void tag(std::vector<unsigned char>& b, const char* t) { b.insert(b.end(), t, t + std::strlen(t)); }

// A 44-byte PCM header followed by silence in 16-bit samples, hence two bytes per channel and
// frame. The size after RIFF leaves out the first eight bytes, which gives 36 plus the data. 11025
// mono frames are 22050 bytes, and at 44100 bytes per second that is 0.5 s.
std::vector<unsigned char> wav_bytes(uint32_t rate, uint16_t channels, uint32_t frames) {
  std::vector<unsigned char> b;
  const uint32_t data = frames * channels * 2;
  tag(b, "RIFF"), put32(b, 36 + data), tag(b, "WAVE");
  tag(b, "fmt "), put32(b, 16), put16(b, 1), put16(b, channels), put32(b, rate);
  put32(b, rate * channels * 2), put16(b, uint16_t(channels * 2)), put16(b, 16);
  tag(b, "data"), put32(b, data);
  b.resize(b.size() + data, 0);
  return b;
}

/// The parts of an Ogg Vorbis file the length is read from: the identification
/// header on the first page and the granule position of the last page.
std::vector<unsigned char> ogg_bytes(uint32_t rate, uint64_t last_granule) {
  std::vector<unsigned char> b;
  tag(b, "OggS");
  // A page header has 27 bytes plus one for a single segment, so the identification packet starts
  // at byte 28. Its type, name, version and channel count take 12 bytes, which puts the sample
  // rate at byte 40.
  b.resize(28, 0);  // version, flags, granule 0, serial, page no, crc, segments
  b.push_back(1);
  tag(b, "vorbis"), put32(b, 0), b.push_back(2), put32(b, rate);
  b.resize(200, 0);
  // The second page starts at byte 200. Flag 4 marks the end of the stream, and the 64-bit granule
  // position follows, low half first. It counts sample frames, so 144000 at 48000 Hz means 3 s.
  tag(b, "OggS"), b.push_back(0), b.push_back(4);
  put32(b, uint32_t(last_granule)), put32(b, uint32_t(last_granule >> 32));
  b.resize(b.size() + 20, 0);
  return b;
}

TEST(SimAudioTest, ClipFilesAreTimedFromTheirHeaders) {
  auto dir = std::filesystem::path(testing::TempDir()) / "sim_audio_files";
  std::filesystem::create_directories(dir);
  struct Case {
    const char* file;
    std::vector<unsigned char> bytes;
    bool ok;
    double seconds;
  };
  const std::vector<Case> cases = {
      {"mono.wav", wav_bytes(22050, 1, 11025), true, 0.5},
      {"stereo.wav", wav_bytes(44100, 2, 88200), true, 2.0},
      {"music.ogg", ogg_bytes(48000, 48000 * 3), true, 3.0},
      {"noise.bin", std::vector<unsigned char>(100, 7), false, 0},
  };
  SimAudio a;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the file is loaded.
    std::ofstream(dir / c.file, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()),
                                                         std::streamsize(c.bytes.size()));
    EXPECT_EQ(a.load_clip_file(c.file, dir / c.file), c.ok);
    EXPECT_EQ(a.has_clip(c.file), c.ok);
    EXPECT_NEAR(a.clip_seconds(c.file), c.seconds, 1e-6);
  }
  EXPECT_FALSE(a.load_clip_file("gone", dir / "does_not_exist.wav"));
}

TEST(EstimateMeasureTest, SizesFollowTheFontSize) {
  struct Case {
    const char* text;
    int size;
    Vec2 expect;
  };
  // A narrow character counts as 0.55 of the font size, a wide one as the full size, and a line is
  // 1.2 sizes high. "HP 中" at 20 is 3 * 11 + 20 = 53. With several lines the widest counts, and a
  // line break at the end opens one more line: three lines at size 10 are 36 high. Empty text
  // still has the height of one line.
  const std::vector<Case> cases = {
      {"", 20, {0, 24}},
      {"abc", 20, {33, 24}},
      {"中文测试", 32, {128, 38.4f}},
      {"HP 中", 20, {53, 24}},  // three narrow, one wide
      {"ab\n中文测试\n", 10, {40, 36}},
      {"ｈｉ", 10, {20, 12}},  // full-width forms are wide
  };
  EstimateMeasure m;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Vec2 got = m.measure(c.text, c.size);
    EXPECT_NEAR(got.x, c.expect.x, 1e-3);
    EXPECT_NEAR(got.y, c.expect.y, 1e-3);
    // Deterministic: the same answer every time and from every instance.
    EstimateMeasure other;
    EXPECT_EQ(other.measure(c.text, c.size), got);
    EXPECT_EQ(m.measure(c.text, c.size), got);
  }
}

TEST(HeadlessPlatformTest, ScriptedFramesArriveInOrderThenEmpty) {
  HeadlessPlatform p(testing::TempDir());
  InputFrame down, up, quit;
  down.keys = {{Key::F, true}};
  up.keys = {{Key::F, false}};
  up.has_mouse = true;
  up.mouse = {5, 6};
  quit.quit = true;
  p.push(down);
  p.push(up);
  p.push(InputFrame{});
  p.push(quit);
  EXPECT_EQ(p.pending_frames(), 4u);

  InputFrame f;
  // Text from an earlier use must be gone after the poll: the frame is replaced, not added to.
  f.text = "left over";
  ASSERT_TRUE(p.poll(f));
  ASSERT_EQ(f.keys.size(), 1u);
  EXPECT_TRUE(f.keys[0].down);
  EXPECT_EQ(f.text, "");
  ASSERT_TRUE(p.poll(f));
  ASSERT_EQ(f.keys.size(), 1u);
  EXPECT_FALSE(f.keys[0].down);
  EXPECT_EQ(f.mouse, (Vec2{5, 6}));
  ASSERT_TRUE(p.poll(f));
  EXPECT_TRUE(f.keys.empty());
  // Only the return value is false; the frame itself is still delivered, with its quit flag set.
  EXPECT_FALSE(p.poll(f));  // the quit frame
  EXPECT_TRUE(f.quit);
  // The script ran out: empty frames from now on.
  ASSERT_TRUE(p.poll(f));
  EXPECT_TRUE(f.keys.empty());
  EXPECT_FALSE(f.quit);
}

TEST(HeadlessPlatformTest, StoresWindowStateClockAndFolders) {
  const auto dir = std::filesystem::path(testing::TempDir()) / "headless_data";
  HeadlessPlatform p(dir);
  EXPECT_TRUE(p.headless());
  // The step is a fixed 20000 microseconds, not a measured time, so two calls in a row agree.
  EXPECT_EQ(p.real_dt_us(), 20000);
  EXPECT_EQ(p.real_dt_us(), 20000);
  EXPECT_EQ(p.data_dir(), dir);
  EXPECT_EQ(p.width(), 1280);
  EXPECT_EQ(p.height(), 720);
  EXPECT_FALSE(p.fullscreen());
  EXPECT_FALSE(p.screenshot(dir / "shot.png"));

  p.set_resolution(1920, 1080, true);
  EXPECT_EQ(p.width(), 1920);
  EXPECT_EQ(p.height(), 1080);
  EXPECT_TRUE(p.fullscreen());

  InputFrame resize;
  resize.resized = true;
  resize.width = 800;
  resize.height = 600;
  // The new size arrives as input and is taken over when the frame is polled.
  p.push(resize);
  InputFrame f;
  p.poll(f);
  EXPECT_EQ(p.width(), 800);
  EXPECT_EQ(p.height(), 600);

  HeadlessPlatform slow(dir, 16667, 640, 360);
  EXPECT_EQ(slow.real_dt_us(), 16667);
  EXPECT_EQ(slow.width(), 640);
}

TEST(HeadlessPlatformTest, OpensOnlyWebAddresses) {
  HeadlessPlatform p(testing::TempDir());
  EXPECT_TRUE(p.open_url("https://example.org/page"));
  EXPECT_TRUE(p.open_url("http://example.org"));
  EXPECT_FALSE(p.open_url("file:///etc/passwd"));
  EXPECT_FALSE(p.open_url("javascript:alert(1)"));
  EXPECT_FALSE(p.open_url(""));
  // Refused addresses leave no trace, and accepted ones are kept in the order they were opened.
  EXPECT_EQ(p.opened_urls(), (std::vector<std::string>{"https://example.org/page", "http://example.org"}));
}

TEST(HeadlessPlatformTest, AudioAdvancesOnlyWhenUpdated) {
  HeadlessPlatform p(testing::TempDir());
  p.audio().add_clip("beep", clip(44100, 1, 4410));
  VoiceId v = p.audio().play("beep", 1, 0, false);
  // Ten polls at 0.02 s would outlast the 0.1 s clip if polling moved audio time. The five updates
  // below add up to exactly that 0.1 s.
  for (int i = 0; i < 10; ++i) {
    InputFrame f;
    p.poll(f);  // polling alone does not move audio time
  }
  EXPECT_TRUE(p.audio().playing(v));
  for (int i = 0; i < 5; ++i) p.audio().update(p.real_dt_us() * 1e-6);
  EXPECT_FALSE(p.audio().playing(v));
}

}  // namespace
}  // namespace eng
