// Presentation state belongs to one engine: the renderers and sounds it keeps
// track of, its volumes and its one-time warnings end with it, so a test's or
// a finished run's leftovers never reach the next engine. Clip definitions,
// like templates, stay for the whole process.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/animator.h"
#include "engine/core/audio.h"
#include "engine/core/line_renderer.h"
#include "engine/core/log.h"
#include "engine/core/particles.h"
#include "engine/core/render_internal.h"
#include "engine/core/sprite.h"
#include "engine/core/ui_screen.h"
#include "engine/headless/headless_app.h"

using namespace eng;

namespace {

const char* kClip = "测试/引擎/余音";  // 1 s, still sounding when its engine ends

/// Goes the way a dying enemy does: a one-shot sound and a drawn wreck stay
/// behind. When its engine shuts down, they are made by the engine's last
/// destroy callbacks and never get a destroy of their own.
struct LeavesWreck : Comp<LeavesWreck> {
  void on_destroy() override {
    audio::play_once(kClip, {0, 0, 0});
    Object& wreck = engine().create("残骸");
    wreck.add<SpriteRenderer>();
    wreck.add<LineRenderer>();
    wreck.add<ParticleEmitter>();
    wreck.add<Animator>();
  }
};

struct Counts {
  size_t sprites, lines, emitters, animators, voices;
  bool operator==(const Counts&) const = default;
  friend std::ostream& operator<<(std::ostream& os, const Counts& c) {
    return os << "sprites " << c.sprites << ", lines " << c.lines << ", emitters " << c.emitters << ", animators "
              << c.animators << ", voices " << c.voices;
  }
};

Counts counts() {
  return {render_detail::sprites().live(), render_detail::lines().live(), render_detail::emitters().live(),
          render_detail::animators().live(), audio::detail::sounding()};
}

struct PerEngineState : ::testing::Test {
  static void SetUpTestSuite() { audio::register_clip(kClip, audio::make_tone(440, 1.0f)); }
};

}  // namespace

TEST_F(PerEngineState, LeftoversOfAShutDownEngineAreNotInTheNext) {
  {
    HeadlessApp first;
    first.engine().create("敌人").add<LeavesWreck>();
    first.run_frames(1);
  }
  HeadlessApp next;
  EXPECT_EQ(counts(), (Counts{0, 0, 0, 0, 0}));

  // The next engine's own ones count as usual.
  Object& o = next.engine().create("自己的");
  o.add<SpriteRenderer>();
  ASSERT_NE(audio::play_once(kClip, {0, 0, 0}), nullptr);
  next.run_frames(1);
  EXPECT_EQ(counts(), (Counts{1, 0, 0, 0, 1}));
}

TEST_F(PerEngineState, VolumesAndQualityStartAfreshInTheNextEngine) {
  {
    HeadlessApp first;
    audio::set_master_volume(0.3f);
    audio::set_group_volume(audio::Group::Music, 0.5f);
    audio::set_group_volume(audio::Group::Effect, 0.25f);
    screen::set_quality_level(0);
    EXPECT_FLOAT_EQ(audio::master_volume(), 0.3f);
  }
  HeadlessApp next;
  EXPECT_EQ(audio::master_volume(), 1.0f);
  EXPECT_EQ(audio::group_volume(audio::Group::Music), 1.0f);
  EXPECT_EQ(audio::group_volume(audio::Group::Effect), 1.0f);
  EXPECT_EQ(screen::quality_level(), 2);
}

TEST_F(PerEngineState, EachEngineReportsAMissingSoundOnce) {
  const char* missing = "测试/引擎/没有这个声音";
  for (int engine_no = 0; engine_no < 2; ++engine_no) {
    HeadlessApp app;
    LogCapture log;
    Object& o = app.engine().create("音源");
    auto* s = o.add<AudioSource>(missing);
    EXPECT_FALSE(s->play());
    EXPECT_FALSE(s->play());
    EXPECT_EQ(log.count(LogLevel::Warning), 1u) << "engine " << engine_no;
  }
}
