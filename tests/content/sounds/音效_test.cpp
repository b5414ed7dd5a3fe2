// The game's generated sounds and the one-off sound template: every clip
// exists with a length that suits its use, a one-off made from the template
// plays and cleans up after itself, and music never doubles up.
#include "content/sounds/音效.h"

#include <string>

#include "engine/core/audio.h"
#include "game/ui/播放音效.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

struct 音效内容测试 : 游戏测试 {
  void SetUp() override { content::注册音效(); }

  double 时长(const char* clip) {
    eng::AudioDevice& d = e.platform().audio();
    return eng::audio::prepare(d, clip) ? d.clip_seconds(clip) : -1;
  }
};

TEST_F(音效内容测试, EveryClipIsRegisteredWithALengthThatSuitsItsUse) {
  for (const char* clip : content::k全部音效) {
    SCOPED_TRACE(clip);
    EXPECT_TRUE(eng::audio::clip_registered(clip));
    EXPECT_GT(时长(clip), 0.0);
  }
  struct Case {
    const char* clip;
    double 最短, 最长;
  };
  // Rapid fire and clicks must be short; the music is a loop of a few seconds.
  const Case cases[] = {
      {content::k音效_射击_轻, 0.01, 0.1}, {content::k音效_UI_点击, 0.01, 0.1}, {content::k音效_命中, 0.01, 0.15},
      {content::k音效_射击_重, 0.2, 0.6},  {content::k音效_爆炸_大, 0.6, 1.5}, {content::k音乐_战斗, 3, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    EXPECT_GE(时长(c.clip), c.最短);
    EXPECT_LE(时长(c.clip), c.最长);
  }
  EXPECT_LT(时长(content::k音效_射击_轻), 时长(content::k音效_射击_中));
  EXPECT_LT(时长(content::k音效_射击_中), 时长(content::k音效_射击_重));
  EXPECT_LT(时长(content::k音效_爆炸_小), 时长(content::k音效_爆炸_大));
}

TEST_F(音效内容测试, AOneOffFromTheTemplatePlaysAndGoesWhenTheExplosionEnds) {
  eng::Object& 点 = 创建("爆炸点", "Untagged", {2, 1, 0});
  eng::Object* o = 播放音效::播放一次音效(&点, {content::k音效_爆炸_小});
  ASSERT_NE(o, nullptr);
  eng::Ref<eng::Object> 音 = o->ref();
  EXPECT_EQ(e.platform().audio().voices_playing(), 1);
  app.run_seconds(0.3);
  EXPECT_TRUE(音);
  app.run_seconds(0.3);
  EXPECT_FALSE(音);
  EXPECT_EQ(e.platform().audio().voices_playing(), 0);
}

TEST_F(音效内容测试, TwoMusicPlayersNeverPlayTheTrackTwice) {
  for (const char* name : {"音乐一", "音乐二"}) {
    eng::Object& o = e.create(name);
    auto* p = o.add<播放音效>();
    p->播放类型 = 音效类型::音乐;
    p->播放销毁 = false;
    p->播放(content::k音乐_战斗);
  }
  EXPECT_EQ(e.platform().audio().voices_playing(), 1);
}

}  // namespace
