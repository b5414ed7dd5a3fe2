#include "content/sounds/音效.h"

#include <vector>

#include "engine/core/audio.h"
#include "engine/core/engine.h"
#include "game/ui/播放音效.h"

namespace content {
namespace {

namespace au = eng::audio;
using au::Waveform;

/// Notes one after another, each `拍` seconds long with a short release so they don't click.
eng::ClipData 旋律(const std::vector<float>& 音高, float 拍, float 音量, Waveform w, float 释放) {
  eng::ClipData c = au::make_tone(音高.front(), 拍, 音量, w, 0.005f, 释放);
  for (size_t i = 1; i < 音高.size(); ++i) c = au::concat(c, au::make_tone(音高[i], 拍, 音量, w, 0.005f, 释放));
  return c;
}

eng::ClipData 射击_轻() {
  // A short bright blip: machine guns fire it many times a second.
  return au::make_sweep(1400, 700, 0.05f, 0.22f, Waveform::Square, 0.001f, 0.02f);
}

eng::ClipData 射击_中() {
  return au::mix(au::make_sweep(700, 220, 0.12f, 0.3f, Waveform::Saw, 0.001f, 0.06f),
                 au::make_tone(6000, 0.06f, 0.2f, Waveform::Noise, 0.001f, 0.04f));
}

eng::ClipData 射击_重() {
  // A cannon: a falling thump under a burst of low noise.
  return au::mix(au::make_sweep(160, 40, 0.35f, 0.45f, Waveform::Sine, 0.002f, 0.2f),
                 au::make_tone(1800, 0.25f, 0.3f, Waveform::Noise, 0.001f, 0.18f));
}

eng::ClipData 爆炸(float 秒, float 音量) {
  return au::mix(au::make_tone(700, 秒, 音量, Waveform::Noise, 0.003f, 秒 * 0.8f),
                 au::make_sweep(110, 30, 秒, 音量, Waveform::Sine, 0.003f, 秒 * 0.7f));
}

eng::ClipData 警报() {
  const eng::ClipData 一响 = au::concat(au::make_tone(880, 0.25f, 0.3f, Waveform::Square, 0.005f, 0.02f),
                                        au::make_tone(660, 0.25f, 0.3f, Waveform::Square, 0.005f, 0.02f));
  return au::concat(au::concat(一响, 一响), 一响);
}

eng::ClipData 战斗音乐() {
  // Four bars of eighth notes over a bass of whole notes, 4 s: A minor, F, C, G.
  const float A4 = 440, C5 = 523.25f, D5 = 587.33f, E5 = 659.25f, G4 = 392, F4 = 349.23f, B4 = 493.88f;
  const eng::ClipData 高音 = 旋律({A4, C5, E5, C5, A4, C5, E5, D5,  //
                                   F4, A4, C5, A4, G4, C5, E5, C5,  //
                                   E5, D5, C5, A4, G4, A4, C5, E5,  //
                                   D5, B4, G4, B4, D5, B4, G4, B4},
                                  0.125f, 0.16f, Waveform::Square, 0.03f);
  const eng::ClipData 低音 = 旋律({110, 87.31f, 130.81f, 98}, 1.0f, 0.3f, Waveform::Saw, 0.08f);
  return au::mix(高音, 低音);
}

}  // namespace

void 注册音效() {
  static bool done = false;
  if (done) return;
  done = true;

  au::register_clip(k音效_射击_轻, 射击_轻());
  au::register_clip(k音效_射击_中, 射击_中());
  au::register_clip(k音效_射击_重, 射击_重());
  au::register_clip(k音效_激光_蓄力, au::make_sweep(180, 1200, 0.6f, 0.25f, Waveform::Saw, 0.05f, 0.05f));
  au::register_clip(k音效_激光_射线, au::mix(au::make_tone(220, 0.5f, 0.2f, Waveform::Saw, 0.02f, 0.02f),
                                              au::make_tone(331, 0.5f, 0.12f, Waveform::Square, 0.02f, 0.02f)));
  au::register_clip(k音效_命中, au::mix(au::make_tone(9000, 0.04f, 0.25f, Waveform::Noise, 0.001f, 0.03f),
                                          au::make_tone(320, 0.05f, 0.2f, Waveform::Square, 0.001f, 0.03f)));
  au::register_clip(k音效_敌人_受伤, au::make_sweep(520, 240, 0.09f, 0.25f, Waveform::Square, 0.002f, 0.04f));
  au::register_clip(k音效_敌人_死亡, au::mix(au::make_sweep(400, 60, 0.4f, 0.3f, Waveform::Saw, 0.002f, 0.25f),
                                              au::make_tone(2500, 0.3f, 0.2f, Waveform::Noise, 0.002f, 0.25f)));
  au::register_clip(k音效_爆炸_小, 爆炸(0.45f, 0.4f));
  au::register_clip(k音效_爆炸_大, 爆炸(1.0f, 0.55f));
  au::register_clip(k音效_拾取_能量, au::concat(au::make_tone(660, 0.06f, 0.25f), au::make_tone(990, 0.09f, 0.25f)));
  au::register_clip(k音效_拾取_道具, 旋律({523.25f, 659.25f, 783.99f, 1046.5f}, 0.07f, 0.25f, Waveform::Sine, 0.02f));
  au::register_clip(k音效_UI_点击, au::make_tone(1000, 0.03f, 0.2f, Waveform::Sine, 0.001f, 0.015f));
  au::register_clip(k音效_警报, 警报());
  au::register_clip(k音乐_战斗, 战斗音乐());
  // One music track and one alarm at a time; two players of them would only double up.
  au::set_voice_cap(k音乐_战斗, 1);
  au::set_voice_cap(k音效_警报, 1);

  // A one-off sound: a bare object whose sound player removes it after playing.
  eng::define_template(播放音效::k模板路径, [](eng::Builder& b) { b.root().add<播放音效>(); });
}

}  // namespace content
