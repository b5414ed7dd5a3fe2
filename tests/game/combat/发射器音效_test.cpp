// The launcher's firing sound: "播放" from a pattern plays the launcher's clip.
#include "game/combat/发射器音效.h"

#include "engine/core/audio.h"
#include "game/combat/攻击方式_散射.h"
#include "game/core/消息.h"
#include "攻击方式测试夹具.h"

namespace 攻击测试 {
namespace {

struct 发射器音效测试 : 攻击方式测试 {
  发射器音效测试() { eng::audio::register_clip("测试/攻击方式/发射", eng::audio::make_tone(880, 0.05f)); }
};

TEST_F(发射器音效测试, AVolleyPlaysTheLaunchersClip) {
  eng::Object& L = e.create("发射器");
  auto* sound = L.add<发射器音效>("测试/攻击方式/发射");
  EXPECT_EQ(eng::send(&L, 消息::播放), 1);
  EXPECT_EQ(sound->播放次数, 1);
  eng::AudioSource* source = L.get<eng::AudioSource>();
  ASSERT_NE(source, nullptr);  // added on the first shot
  EXPECT_EQ(source->clip, "测试/攻击方式/发射");
  EXPECT_TRUE(source->playing());

  攻击方式_散射 spread(弹模板(), 0, 3, 1, 记录(&L), true, 1, 散射方式类型::平均);
  spread.攻击();
  EXPECT_EQ(sound->播放次数, 2);  // once per volley
  EXPECT_EQ(e.platform().audio().voices_playing(), 1);
}

}  // namespace
}  // namespace 攻击测试
