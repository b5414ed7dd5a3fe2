// Audio: generated clips, the process clip table, volume = master × group ×
// source × roll-off around the camera, pan, the per-clip voice cap, and
// one-shot sound objects that remove themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/audio.h"
#include "engine/core/log.h"
#include "engine/headless/headless_app.h"

using namespace eng;

namespace {

const char* kShort = "测试/音效/短";  // 0.1 s
const char* kLong = "测试/音效/长";   // 1 s

struct Audio : ::testing::Test {
  HeadlessApp app;  // 0.02 s frames
  Engine& e = app.engine();
  SimAudio& sim = app.platform().sim_audio();

  // Once is enough for the suite, because the clip table belongs to the process. The simulated
  // device belongs to each test's app and starts without these clips.
  static void SetUpTestSuite() {
    audio::register_clip(kShort, audio::make_tone(880, 0.1f));
    audio::register_clip(kLong, audio::make_sweep(200, 800, 1.0f, 0.4f, audio::Waveform::Square));
  }
  // Volumes are process-wide and outlast the app, so they are put back to 1 before each test and
  // again after it, lest a test that lowers them affect the next.
  void SetUp() override {
    audio::set_master_volume(1);
    audio::set_group_volume(audio::Group::Effect, 1);
    audio::set_group_volume(audio::Group::Music, 1);
  }
  void TearDown() override { SetUp(); }

  // The default is the 1 s clip, so that a voice does not run out by itself during the few frames
  // a test plays.
  AudioSource& source(Vec3 at, const char* clip = kLong) {
    Object& o = e.create("音源");
    o.set_position(at);
    return *o.add<AudioSource>(clip);
  }
  // A source without a voice gives -1, not 0, so a sound that never started cannot pass for one
  // that is expected to be silent.
  float volume_of(const AudioSource& s) {
    const SimAudio::Voice* v = sim.voice(s.voice());
    return v ? v->volume : -1;
  }
};

}  // namespace

TEST_F(Audio, GeneratedClipsAreRepeatable) {
  struct Case {
    const char* name;
    ClipData clip;
    size_t samples;
  };
  // The sample count is the duration times the rate: 0.25 s at 44100 per second gives 11025.
  const Case cases[] = {
      {"sine", audio::make_tone(440, 0.25f, 0.5f), 11025},
      {"square", audio::make_tone(220, 0.1f, 0.5f, audio::Waveform::Square), 4410},
      {"saw", audio::make_tone(110, 0.5f, 0.5f, audio::Waveform::Saw), 22050},
      {"noise", audio::make_tone(3000, 0.2f, 0.5f, audio::Waveform::Noise), 8820},
      {"sweep", audio::make_sweep(100, 1000, 0.3f, 0.5f), 13230},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.clip.rate, 44100);
    EXPECT_EQ(c.clip.channels, 1);
    ASSERT_EQ(c.clip.samples.size(), c.samples);
    int peak = 0;
    for (int16_t s : c.clip.samples) peak = std::max(peak, std::abs(int(s)));
    // An amplitude of 0.5 is half of the 16-bit range, about 16384. Samples are widened to int
    // before abs so that the lowest 16-bit value has a positive counterpart.
    EXPECT_LE(peak, 16384);
    EXPECT_GT(peak, 8000) << "audible";
    EXPECT_EQ(c.clip.samples.front(), 0) << "the attack starts from silence";
    EXPECT_EQ(c.clip.samples.back(), 0) << "the release ends in silence";
  }
  // Even noise must come out sample for sample the same when made again with the same arguments.
  EXPECT_EQ(audio::make_tone(3000, 0.2f, 0.5f, audio::Waveform::Noise).samples, cases[3].clip.samples);
  EXPECT_EQ(audio::make_sweep(100, 1000, 0.3f, 0.5f).samples, cases[4].clip.samples);
  EXPECT_EQ(audio::concat(cases[0].clip, cases[1].clip).samples.size(), 11025u + 4410u);
  // Joined clips add their lengths, while mixed ones last as long as the longer: 11025 and 22050
  // samples mix to 22050.
  EXPECT_EQ(audio::mix(cases[0].clip, cases[2].clip).samples.size(), 22050u);
}

TEST_F(Audio, ClipsReachTheDeviceOnFirstPlay) {
  EXPECT_TRUE(audio::clip_registered(kShort));
  // Registering only fills the process table; the device receives the samples when a source first
  // plays them.
  EXPECT_FALSE(sim.has_clip(kShort));
  AudioSource& s = source({0, 0, 0}, kShort);
  ASSERT_TRUE(s.play());
  EXPECT_TRUE(sim.has_clip(kShort));
  EXPECT_DOUBLE_EQ(sim.clip_seconds(kShort), 0.1);

  LogCapture log;
  AudioSource& missing = source({0, 0, 0}, "测试/音效/不存在");
  EXPECT_FALSE(missing.play());
  EXPECT_FALSE(missing.playing());
  EXPECT_TRUE(log.contains("测试/音效/不存在"));
}

TEST_F(Audio, VolumeIsMasterTimesGroupTimesSource) {
  struct Case {
    float master, effect, music, source;
    audio::Group group;
    float expect;
  };
  // The third row gives 0.5 × 0.5 × 0.8 = 0.2. The fourth differs only in its group and gives 0.5
  // × 0.1 × 0.8 = 0.04, so the other group's volume must play no part.
  const Case cases[] = {
      {1, 1, 1, 1, audio::Group::Effect, 1},
      {0.5f, 1, 1, 1, audio::Group::Effect, 0.5f},
      {0.5f, 0.5f, 0.1f, 0.8f, audio::Group::Effect, 0.2f},
      {0.5f, 0.5f, 0.1f, 0.8f, audio::Group::Music, 0.04f},
      {1, 0, 1, 1, audio::Group::Effect, 0},
  };
  for (const Case& c : cases) {
    audio::set_master_volume(c.master);
    audio::set_group_volume(audio::Group::Effect, c.effect);
    audio::set_group_volume(audio::Group::Music, c.music);
    AudioSource& s = source({0, 0, 0});
    s.volume = c.source;
    s.group = c.group;
    ASSERT_TRUE(s.play());
    EXPECT_NEAR(volume_of(s), c.expect, 1e-6);
    EXPECT_NEAR(s.effective_volume(), c.expect, 1e-6);
    // All rows play the same clip, so each voice is stopped before the next row; otherwise the
    // fifth would run into the default cap of four.
    s.stop();
  }
  // Settings changes reach voices that are already playing.
  audio::set_master_volume(1);
  audio::set_group_volume(audio::Group::Effect, 1);
  AudioSource& s = source({0, 0, 0});
  s.play();
  audio::set_master_volume(0.25f);
  // A voice already playing picks up the new master volume in the next frame, not at the moment it
  // is set.
  app.run_frames(1);
  EXPECT_NEAR(volume_of(s), 0.25f, 1e-6);
}

TEST_F(Audio, RollOffAndPanAroundTheCamera) {
  const float hw = e.camera().half_width();  // 17.78 at 1280 × 720, size 10
  struct Case {
    const char* name;
    Vec2 offset;  // from the camera
    bool spatial;
    float gain, pan;
  };
  // Gain falls in a straight line to 0 at 30 units, and pan is the sideways offset over the half
  // width, held within -1 and 1. At 29 units right the gain is 1/30, and the pan of 29 / 17.78 is
  // cut to 1.
  const Case cases[] = {
      {"at the listener", {0, 0}, true, 1, 0},
      {"half way", {0, 15}, true, 0.5f, 0},
      {"at max distance", {0, -30}, true, 0, 0},
      {"beyond", {0, 45}, true, 0, 0},
      {"right edge", {hw, 0}, true, 1 - hw / 30, 1},
      {"half left", {-hw / 2, 0}, true, 1 - hw / 60, -0.5f},
      {"far right, clamped", {29, 0}, true, 1 / 30.0f, 1},
      {"not spatial", {0, 15}, false, 1, 0},
  };
  // Away from the origin, so that measuring from the world's centre would fail. The camera's depth
  // of -10 must not count either: a source at its x and y still has full gain.
  e.camera().position = {5, -3, -10};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource& s = source(Vec3{Vec2{5, -3} + c.offset, 0});
    s.spatial = c.spatial;
    s.volume = 0.5f;
    s.loop = true;
    ASSERT_TRUE(s.play());
    EXPECT_NEAR(volume_of(s), 0.5f * c.gain, 1e-5);
    EXPECT_NEAR(sim.voice(s.voice())->pan, c.pan, 1e-5);
    s.stop();
  }
  EXPECT_FLOAT_EQ(audio::rolloff(15), 0.5f);

  // The watch follows a moving source each frame.
  AudioSource& s = source({5, -3, 0});
  s.loop = true;
  s.play();
  // From the camera's own height at -3 up to 12 is 15 units, half the range, so the volume drops
  // from 1 to 0.5.
  s.object().set_position(Vec3{5, 12, 0});
  app.run_frames(1);
  EXPECT_NEAR(volume_of(s), 0.5f, 1e-5);
}

TEST_F(Audio, VoiceCapStopsTheOldestVoiceOfThatClip) {
  struct Case {
    const char* clip;
    int cap;  // 0: the default
    int plays;
    int expect_playing;
  };
  // Each row has its own clip name, because the caps and the clip table outlive the row and voices
  // are counted by clip.
  const Case cases[] = {
      {"测试/音效/帽默认", 0, 6, 4},
      {"测试/音效/帽二", 2, 3, 2},
      {"测试/音效/帽一", 1, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    audio::register_clip(c.clip, audio::make_tone(500, 1));
    if (c.cap) audio::set_voice_cap(c.clip, c.cap);
    EXPECT_EQ(audio::voice_cap(c.clip), c.cap ? c.cap : audio::kDefaultVoiceCap);
    // Kept in playing order, so that the index tells a voice's age. With six plays and a cap of
    // four, sources 0 and 1 must be silent and 2 to 5 still sounding.
    std::vector<AudioSource*> sources;
    for (int i = 0; i < c.plays; ++i) {
      sources.push_back(&source({0, 0, 0}, c.clip));
      ASSERT_TRUE(sources.back()->play());
    }
    int playing = 0;
    // No frames run between the plays, so the 1 s clips cannot end by themselves; a voice missing
    // here was cut by the cap.
    for (const auto& v : sim.voices()) playing += v.clip == c.clip;
    EXPECT_EQ(playing, c.expect_playing);
    // The newest plays survive; the oldest were cut.
    for (int i = 0; i < c.plays; ++i) EXPECT_EQ(sources[size_t(i)]->playing(), i >= c.plays - c.expect_playing) << i;
  }
  // Other clips are not affected by a full clip.
  AudioSource& other = source({0, 0, 0}, kLong);
  EXPECT_TRUE(other.play());
  EXPECT_TRUE(other.playing());
}

TEST_F(Audio, PlayOnceObjectGoesAwayWhenTheSoundEnds) {
  Ref<Object> o = audio::play_once(kShort, {2, 0, 0}, 0.5f);
  ASSERT_TRUE(o);
  auto* s = o->get<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->playing());
  // At 2 units the roll-off is 1 - 2/30, so the voice plays at about 0.467.
  EXPECT_NEAR(volume_of(*s), 0.5f * audio::rolloff(2), 1e-6);
  app.run_frames(4);
  EXPECT_TRUE(o) << "still sounding at 0.08 s";
  app.run_frames(2);  // ends at 0.1 s; gone at the next destroy flush
  EXPECT_FALSE(o);
  EXPECT_EQ(sim.voices_playing(), 0);
  // An unregistered clip gives a null reference, and the object count below shows that the failed
  // call leaves no object behind.
  EXPECT_EQ(audio::play_once("测试/音效/不存在", {0, 0, 0}), nullptr);
  app.run_frames(1);
  EXPECT_EQ(e.object_count(), 0u);
}

TEST_F(Audio, SourcesStopWithTheirObjectAndLoopUntilStopped) {
  AudioSource& looped = source({0, 0, 0}, kShort);
  looped.loop = true;
  looped.play();
  // Twenty frames are 0.4 s, four times the clip's length.
  app.run_frames(20);
  EXPECT_TRUE(looped.playing()) << "a loop outlives its clip";
  // Deactivating the object silences it at once, without waiting for a frame.
  looped.object().set_active(false);
  EXPECT_FALSE(looped.playing());
  looped.object().set_active(true);
  EXPECT_FALSE(looped.playing()) << "re-activation does not resume";

  Object& auto_play = e.create("自动");
  AudioSource* a = auto_play.add<AudioSource>(kLong);
  EXPECT_FALSE(a->playing()) << "play_on_enable is off by default";
  a->play_on_enable = true;
  // The component was already enabled when it was added, so it has to be switched off and on again
  // for play_on_enable to take effect.
  a->set_enabled(false);
  a->set_enabled(true);
  EXPECT_TRUE(a->playing());
  destroy(&auto_play);
  app.run_frames(1);
  EXPECT_EQ(sim.voices_playing(), 0);
  // The audio module's own list of sounding sources must be empty too, not just the device's
  // voices, or it would still refer to a destroyed source.
  EXPECT_EQ(audio::detail::sounding(), 0u);
}

// A missing sound is told about once per engine: a later engine of the same
// process (the next test, a restarted game) tells again.
TEST(AudioMissing, EachEngineTellsOnceAboutAMissingSound) {
  for (int engine = 0; engine < 2; ++engine) {
    SCOPED_TRACE(engine);
    // Built inside the loop, so each round ends its engine before the next begins. The log capture
    // is new as well, and its count starts from 0: two failed plays, one warning, in both rounds.
    HeadlessApp app;
    Object& o = app.engine().create("音源");
    AudioSource& s = *o.add<AudioSource>("测试/音效/每个引擎都缺");
    LogCapture log;
    EXPECT_FALSE(s.play());
    EXPECT_FALSE(s.play());
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
  }
}
