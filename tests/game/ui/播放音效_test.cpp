// The sound player: one-off sounds, loops, volumes that follow the settings,
// the per-clip voice cap, and the objects it must never remove.
#include "game/ui/播放音效.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/audio.h"
#include "game/combat/发射器音效.h"
#include "game/combat/炮台基础.h"
#include "game/core/消息.h"
#include "game/core/生物属性.h"
#include "game/ui/UI管理.h"

namespace {

// At 0.02 s a frame these lengths fix the frame counts in the tests: k短 is over after five frames,
// while k长 lasts 500, more than any test here runs, so a k长 voice that goes quiet was stopped or
// cut off.
constexpr const char* k短 = "测试/音效/短";      // 0.1 s: five frames
constexpr const char* k短二 = "测试/音效/短二";  // 0.14 s
constexpr const char* k长 = "测试/音效/长";      // 10 s

// Starts each test with full engine volumes, three known clips and a template for one-off sounds.
// That template carries a bare 播放音效 with no clips, so a one-off can only sound what its call
// passes in.
struct 播放音效测试 : 游戏测试 {
  播放音效测试() {
    // Engine volumes are set outside the app object, so they are put back to 1 here; the tests
    // then see only the factors that come from 游戏设置 and the player.
    eng::audio::set_master_volume(1);
    eng::audio::set_group_volume(eng::audio::Group::Effect, 1);
    eng::audio::set_group_volume(eng::audio::Group::Music, 1);
    eng::audio::register_clip(k短, eng::audio::make_tone(440, 0.1f));
    eng::audio::register_clip(k短二, eng::audio::make_tone(550, 0.14f));
    eng::audio::register_clip(k长, eng::audio::make_tone(330, 10));
    eng::define_template(播放音效::k模板路径, [](eng::Builder& b) { b.root().add<播放音效>(); });
  }

  eng::SimAudio& 音频() { return app.platform().sim_audio(); }

  /// A sound player set up before its creation, as a template instance is.
  播放音效* 播放器(const char* name, const std::function<void(播放音效&)>& 设置 = {}, eng::Object* parent = nullptr) {
    eng::Object& o = e.create(name, parent);
    o.set_position(e.camera().position);  // at the listener: no distance fade
    // The object stays inactive while the component is added and configured, so creation work that
    // depends on the fields, such as 是否启用时播放, or 是否随机 following the number of clips, sees what 设置
    // wrote. On an active object it would run with the defaults.
    o.set_active(false);
    auto* p = o.add<播放音效>();
    if (设置) 设置(*p);
    o.set_active(true);
    return p;
  }

  // Counts voices, not players: fifty launchers may have played a clip while this returns 4.
  int 正在播放(const char* clip) {
    int n = 0;
    for (const auto& v : 音频().voices()) n += v.clip == clip;
    return n;
  }
};

TEST_F(播放音效测试, AOneOffSoundPlaysAtItsPointOnItsOwnObjectAndVanishesWhenItsClipEnds) {
  eng::Object& 炮 = 创建("炮台", "Untagged", {3, 4, 0});
  eng::Object* o = 播放音效::播放一次音效(&炮, {k短});
  ASSERT_NE(o, nullptr);
  EXPECT_NE(o, &炮);
  EXPECT_EQ(o->parent(), nullptr) << "not cut short when the point's object goes";
  EXPECT_EQ(o->position(), 炮.position());
  auto* p = o->get<播放音效>();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->播放器);
  EXPECT_TRUE(p->播放器->playing());
  EXPECT_EQ(p->播放器->clip, k短);

  // Weak references are taken before the destroy, because the plain pointers would dangle once the
  // objects go. Each turns false when its object is removed.
  eng::Ref<eng::Object> 音 = o->ref(), 炮台 = 炮.ref();
  eng::destroy(&炮);
  // Three frames are 0.06 s, inside the 0.1 s clip; five more make 0.16 s, past its end with room
  // for the cleanup.
  app.run_frames(3);
  EXPECT_TRUE(音) << "still sounding";
  app.run_frames(5);
  EXPECT_FALSE(音);
  EXPECT_FALSE(炮台);
}

TEST_F(播放音效测试, AOneOffWithoutAPointIsRefusedAndOneWithAnUnknownClipDoesNotLinger) {
  EXPECT_EQ(播放音效::播放一次音效(nullptr, {k短}), nullptr);

  eng::Object& 点 = 创建("点", "Untagged");
  // An unknown clip still yields an object, unlike a missing point. Since nothing sounds on it, it
  // counts as finished and is gone within two frames.
  eng::Object* o = 播放音效::播放一次音效(&点, {"测试/音效/不存在"});
  ASSERT_NE(o, nullptr);
  eng::Ref<eng::Object> 音 = o->ref();
  app.run_frames(2);
  EXPECT_FALSE(音);
  EXPECT_EQ(音频().voices_playing(), 0);
}

TEST_F(播放音效测试, AOneOffWithSeveralClipsPicksAmongAllOfThem) {
  eng::Object& 点 = 创建("点", "Untagged");
  std::set<std::string> 听到;
  // With an even choice between two clips, forty picks miss one of them about once in 2^39 runs,
  // so a failure here means the choice is off. The clip is read straight after the call, before
  // any frame can remove the object.
  for (int i = 0; i < 40; ++i) {
    eng::Object* o = 播放音效::播放一次音效(&点, {k短, k短二});
    ASSERT_NE(o, nullptr);
    听到.insert(o->get<播放音效>()->播放器->clip);
  }
  EXPECT_EQ(听到.size(), 2u) << "the template's empty list must not turn the choice off";
}

TEST_F(播放音效测试, ALoopingPlayerRestartsEachTimeItsClipEndsUntilStoppedForGood) {
  播放音效* p = 播放器("循环", [](播放音效& s) {
    s.音效组 = {k短, k短二};
    s.是否循环播放 = true;
    s.是否启用时播放 = true;
  });
  ASSERT_TRUE(p->播放器->playing());
  EXPECT_TRUE(p->是否随机);
  eng::Ref<eng::Object> o = p->object().ref();

  std::set<eng::VoiceId> 声部;
  std::set<std::string> 听到;
  // Sixty frames are 1.2 s. Each restart gives a new voice id, and even the longer clip would fit
  // about eight times (1.2 / 0.14), so a minimum of six leaves slack for restarts noticed a frame
  // or so late.
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(o) << "a loop is never a finished one-shot";
    声部.insert(p->播放器->voice());
    听到.insert(p->播放器->clip);
    app.run_frames(1);
  }
  EXPECT_GE(声部.size(), 6u) << "1.2 s of clips 0.1–0.14 s long";
  EXPECT_EQ(听到.size(), 2u) << "a fresh random pick per restart";

  p->全部停止();
  EXPECT_FALSE(p->播放器->playing());
  // Thirty frames are 0.6 s, longer than either clip, so a loop that was still armed would have
  // restarted by now.
  app.run_frames(30);
  EXPECT_FALSE(p->播放器->playing());
  EXPECT_TRUE(o) << "stopping everything does not remove the object";
}

TEST_F(播放音效测试, StopLetsAOneShotGoButStopAllKeepsIt) {
  播放音效* 停 = 播放器("停止");
  播放音效* 全停 = 播放器("全部停止");
  // The 10 s clip cannot end by itself in these few frames, so what happens to the two objects
  // comes from the stop calls. Both keep the default 播放销毁, which 停止 leaves in force and 全部停止 does
  // not act on.
  停->播放(k长);
  全停->播放(k长);
  eng::Ref<eng::Object> a = 停->object().ref(), b = 全停->object().ref();
  app.run_frames(2);
  停->停止();
  全停->全部停止();
  app.run_frames(2);
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
  EXPECT_EQ(音频().voices_playing(), 0);
}

TEST_F(播放音效测试, MasterVolumeZeroSilencesEveryPlayerWithinHalfASecondEvenWhilePaused) {
  struct Case {
    const char* 名;
    bool 面板打开;
    int 帧;
  };
  // 25 frames are exactly 0.5 s. The second case also sets the time scale to 0, so the volume
  // refresh has to keep running when game time stands still.
  for (const Case& c : {Case{"running", false, 25}, Case{"panel open", true, 30}}) {
    SCOPED_TRACE(c.名);
    // The first round ends with 主音量 at 0; without this reset the second would start silent and
    // miss the 0.6 expected below.
    游戏设置::重置为初始值();
    播放音效* 效果 = 播放器("效果", [](播放音效& s) {
      s.音效组 = {k长};
      s.是否启用时播放 = true;
    });
    播放音效* 音乐 = 播放器("音乐", [](播放音效& s) {
      s.播放类型 = 音效类型::音乐;
      s.音效组 = {k长};
      s.是否启用时播放 = true;
    });
    // A source that came with its own clip keeps it; its volume still follows.
    eng::Object& 自带 = e.create("自带");
    自带.set_position(e.camera().position);
    自带.add<eng::AudioSource>(k长, 1.0f)->spatial = false;
    // No clip list is set, so playing without an argument uses the clip already on the source.
    自带.add<播放音效>()->播放();
    app.run_frames(1);
    ASSERT_EQ(音频().voices_playing(), 3);
    for (const auto& v : 音频().voices()) EXPECT_NEAR(v.volume, 0.6f, 1e-5f) << v.clip;

    UI管理::是否打开UI = c.面板打开;
    e.set_time_scale(c.面板打开 ? 0.0f : 1.0f);
    游戏设置::主音量 = 0;
    app.run_frames(c.帧);
    ASSERT_EQ(音频().voices_playing(), 3) << "silenced, not stopped";
    for (const auto& v : 音频().voices()) EXPECT_EQ(v.volume, 0.0f) << v.clip;

    UI管理::是否打开UI = false;
    e.set_time_scale(1);
    // Both rounds expect exactly three voices, so this round's players must be gone before the
    // next one creates its own; the frame that follows completes the removal.
    for (eng::Object* o : {&效果->object(), &音乐->object(), &自带})
      if (o) eng::destroy(o);
    app.run_frames(1);
  }
}

TEST_F(播放音效测试, VolumeIsTheMatchingSettingTimesOwnFactorTimesMaster) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    音效类型 类型;
    float 主, 音效, 音乐, 音量, 期望;
  };
  // Each type uses its own setting only: music at 0.5 × 0.8 × 1 gives 0.4 whatever the effect
  // volume is, and an effect stays at 1 with music at 0. The last row shows the limits: an own
  // factor of 3 is held to 1, and one that is not a number gives 0 instead of reaching the source.
  const Case cases[] = {
      {音效类型::音效, 0.6f, 1, 1, 1, 0.6f},     {音效类型::音效, 0.5f, 0.4f, 1, 1, 0.2f},
      {音效类型::音乐, 0.5f, 0.4f, 0.8f, 1, 0.4f}, {音效类型::音乐, 1, 1, 0.5f, 0.5f, 0.25f},
      {音效类型::音效, 1, 1, 0, 1, 1},           {音效类型::音乐, 1, 1, 0, 1, 0},
      {音效类型::音效, 1, 1, 1, 3, 1},           {音效类型::音效, 1, 1, 1, nan, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "类型 " << int(c.类型) << " 主 " << c.主 << " 音效 " << c.音效 << " 音乐 "
                                    << c.音乐 << " 音量 " << c.音量);
    游戏设置::主音量 = c.主;
    游戏设置::音效音量 = c.音效;
    游戏设置::音乐音量 = c.音乐;
    EXPECT_NEAR(播放音效::计算音量(c.类型, c.音量), c.期望, 1e-6f);
    播放音效* p = 播放器("音量", [&](播放音效& s) {
      s.播放类型 = c.类型;
      s.音量 = c.音量;
    });
    EXPECT_NEAR(p->播放器->volume, c.期望, 1e-6f) << "set at creation";
  }
}

TEST_F(播放音效测试, CreationGivesABareObjectASpatialSourceAndKeepsAReadyOneAsItIs) {
  播放音效* 一个 = 播放器("一个", [](播放音效& s) { s.音效组 = {k短}; });
  ASSERT_TRUE(一个->播放器);
  EXPECT_EQ(一个->播放器.get(), 一个->object().get<eng::AudioSource>());
  EXPECT_TRUE(一个->播放器->spatial);
  EXPECT_EQ(一个->播放器->max_distance, 30.0f);
  EXPECT_FALSE(一个->是否随机) << "one clip: nothing to choose";
  EXPECT_FALSE(一个->播放器->playing()) << "not asked to play when created";
  EXPECT_TRUE(播放器("两个", [](播放音效& s) { s.音效组 = {k短, k短二}; })->是否随机);

  eng::Object& 现成 = e.create("现成");
  auto* src = 现成.add<eng::AudioSource>(k短, 1.0f);
  src->spatial = false;
  src->max_distance = 12;
  // Added to an active object that already has a source, the player adopts it and leaves distance,
  // spatial flag and clip alone. Only the volume is taken over: 0.6 master × 0.5 effect × 1 gives
  // the 0.3 below.
  auto* p = 现成.add<播放音效>();
  EXPECT_EQ(p->播放器.get(), src);
  EXPECT_EQ(现成.components().size(), 2u) << "no second source";
  EXPECT_FALSE(src->spatial);
  EXPECT_EQ(src->max_distance, 12.0f);
  EXPECT_EQ(src->clip, k短);
  游戏设置::音效音量 = 0.5f;
  app.run_seconds(0.5);
  EXPECT_NEAR(src->volume, 0.3f, 1e-6f) << "followed every 0.5 s";
}

TEST_F(播放音效测试, PlayingAClipAgainWhileItSoundsDoesNotRestartIt) {
  播放音效* p = 播放器("片段", [](播放音效& s) {
    s.音效组 = {k短, k长};
    s.是否随机 = false;
    // Needed because the test lets k短 run out and goes on using p; with 播放销毁 on, the object would
    // be removed and p would dangle.
    s.播放销毁 = false;
  });
  EXPECT_EQ(p->get音效(1), k长);
  EXPECT_EQ(p->get音效(2), "");
  EXPECT_EQ(p->get音效(-1), "");

  p->播放(k长);
  const eng::VoiceId 第一次 = p->播放器->voice();
  app.run_frames(3);
  p->播放(k长);
  // The same voice id proves the first playback carried on; a restart would have produced a new
  // one.
  EXPECT_EQ(p->播放器->voice(), 第一次);
  p->播放(k短);
  EXPECT_NE(p->播放器->voice(), 第一次);
  EXPECT_EQ(p->播放器->clip, k短);
  app.run_frames(10);
  ASSERT_FALSE(p->播放器->playing());
  p->播放(k短);
  EXPECT_TRUE(p->播放器->playing()) << "the same clip after it ended plays again";

  p->设置音效(k长);
  EXPECT_EQ(p->播放器->clip, k长);
  p->停止();
  p->设置音效(k短二);
  EXPECT_FALSE(p->播放器->playing()) << "setting a clip does not play it";
  p->播放();
  EXPECT_EQ(p->播放器->clip, k短) << "the list's first clip: one named clip plays from the list";
}

TEST_F(播放音效测试, APlayerThatRemovesItsObjectNeverRemovesATurretACreatureOrThePlayer) {
  struct Case {
    const char* 名;
    std::function<eng::Object*()> 物体;
    bool 留下;
  };
  const Case cases[] = {
      {"turret", [&] { return &e.create("炮台"); }, true},
      {"turret's launcher", [&] { return &e.create("发射点", &e.create("炮台")); }, true},
      {"creature", [&] { return &e.create("敌人"); }, true},
      {"player", [&] { return &创建玩家(); }, true},
      {"plain effect", [&] { return &e.create("特效"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.名);
    eng::Object* o = c.物体();
    // For the launcher case the turret component sits on the parent, so the player has to look
    // above its own object before removing it.
    if (std::string(c.名).starts_with("turret")) (o->parent() ? o->parent() : o)->add<炮台基础>();
    if (std::string(c.名) == "creature") o->add<生物属性>();
    auto* p = o->add<播放音效>();
    ASSERT_TRUE(p->播放销毁);
    p->播放(k短);
    eng::Ref<eng::Object> ref = o->ref();
    app.run_frames(10);
    EXPECT_EQ(bool(ref), c.留下);
    // p belongs to the object, so it may be touched only while the reference holds. Destroying the
    // root takes the launcher's parent turret along.
    if (ref) {
      p->播放(k短);
      EXPECT_TRUE(p->播放器->playing()) << "still serves later sounds";
      eng::destroy(ref->root());
    }
    app.run_frames(1);
  }
}

TEST_F(播放音效测试, ABurstOfFiftyPlaysOfOneClipKeepsAtMostFourVoices) {
  eng::Object& 点 = 创建("点", "Untagged");
  std::vector<eng::Ref<eng::Object>> 一次性;
  // No frame passes between the fifty plays, so the cap must act at the moment of playing. The
  // oldest voice gives way, which leaves indices 46 to 49 sounding.
  for (int i = 0; i < 50; ++i) 一次性.push_back(播放音效::播放一次音效(&点, {k长})->ref());
  EXPECT_EQ(正在播放(k长), 4);
  for (size_t i = 46; i < 50; ++i) EXPECT_TRUE(一次性[i]->get<播放音效>()->播放器->playing()) << "the newest are heard";
  app.run_frames(2);
  size_t 留下 = 0;
  for (const auto& r : 一次性) 留下 += bool(r);
  EXPECT_EQ(留下, 4u) << "the one-shots cut off by the cap go away";

  // Fifty launchers each firing once in the same frame.
  std::vector<播放音效*> 发射器;
  for (int i = 0; i < 50; ++i) 发射器.push_back(播放器("发射器", [](播放音效& s) { s.播放销毁 = false; }));
  for (播放音效* p : 发射器) p->播放(k短);
  EXPECT_EQ(正在播放(k短), 4);
  // Four k长 voices from the first half plus four k短 make 8: the cap counts per clip, so one clip's
  // burst does not silence another.
  EXPECT_LE(音频().voices_playing(), 8);
}

TEST_F(播放音效测试, ABareLaunchersShotsFollowTheVolumeSettingsAndKeepTheLauncher) {
  eng::Object& L = e.create("发射器");
  auto* 音 = L.add<发射器音效>(k短);
  游戏设置::主音量 = 0.5f;
  游戏设置::音效音量 = 0.5f;
  // The launcher has no sound player yet; this first message makes it gain one, with 播放销毁 off so
  // that the end of a shot does not remove the launcher.
  eng::send(&L, 消息::播放);
  auto* p = L.get<播放音效>();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->播放销毁);
  ASSERT_TRUE(p->播放器);
  EXPECT_TRUE(p->播放器->playing());
  EXPECT_NEAR(p->播放器->volume, 0.25f, 1e-6f);
  eng::Ref<eng::Object> ref = L.ref();
  app.run_frames(10);
  EXPECT_TRUE(ref);
  eng::send(&L, 消息::播放);
  EXPECT_EQ(音->播放次数, 2);
  // The three are 发射器音效, 播放音效 and the audio source; the second shot reused them.
  EXPECT_EQ(L.components().size(), 3u) << "one sound player and one source, however many shots";
}

}  // namespace
