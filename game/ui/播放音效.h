// The sound player: every sound of the game goes through it. It sits on
// weapons, enemies and effects with a list of clips, or is created for a
// one-off sound at a point (`播放一次音效`). Its audio source's volume follows
// the player's settings (master × effects or music × its own factor), and a
// one-shot object removes itself once its sound has ended.
//
// The settings go into each source's own volume; the engine's global master
// and group volumes stay at 1. Looping is done by replaying when a clip ends,
// so a looping player with several clips picks a fresh one each time.
//
// The launcher's "播放" message is answered by 发射器音效, which plays through
// the launcher's sound player; this class registers no messages of its own.
#pragma once
#include <string>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

enum class 音效类型 : int { 音效 = 0, 音乐 = 1 };

class 播放音效 : public eng::Comp<播放音效> {
 public:
  /// The template a one-off sound is made from.
  static constexpr const char* k模板路径 = "物体/播放音效";
  static constexpr double k音量刷新间隔 = 0.5;
  /// While a panel is open the game is paused, so the volume is refreshed by frames.
  static constexpr int k面板刷新帧数 = 30;
  static constexpr float k最大距离 = 30;

  音效类型 播放类型 = 音效类型::音效;
  /// Own volume factor.
  float 音量 = 1;
  /// Candidate clips (resource names).
  std::vector<std::string> 音效组;
  /// Pick a random clip; turned off at creation with one clip or none.
  bool 是否随机 = true;
  bool 是否启用时播放 = false;
  /// Play again whenever playback ends.
  bool 是否循环播放 = false;
  /// Destroy the object once a played sound has ended. Weapon and enemy templates turn it
  /// off; a turret (or anything on one), a creature or the player is never destroyed by it.
  bool 播放销毁 = true;
  eng::Ref<eng::AudioSource> 播放器;
  /// Something has been played.
  bool 已播放 = false;
  /// Playback watching (loop restart, self-destruction) is on.
  bool 开关 = true;

  /// A one-off sound at 坐标's position: an instance of the template with these clips,
  /// playing, destroyed once the sound has ended. None without 坐标 or template.
  static eng::Object* 播放一次音效(eng::Object* 坐标, const std::vector<std::string>& 音源);
  /// Settings volume × own factor × master volume, in [0, 1] (non-finite gives 0).
  static float 计算音量(音效类型 类型, float 音量);

  /// A random clip of 音效组 (the first when not random), else the source's own clip.
  void 播放();
  /// Plays this clip unless it is the one already playing.
  void 播放(const std::string& 音效);
  void 停止();
  /// Stops and switches watching off: no loop restart, no self-destruction.
  void 全部停止();
  /// Gives the source this clip without playing it.
  void 设置音效(const std::string& 音效);
  /// The clip of 音效组 at this index; empty when out of range.
  std::string get音效(int number) const;
  /// Applies the settings volume to the source now.
  void 更新音量();

  void on_create() override;
  void on_frame() override;

 private:
  /// False for a turret (or anything on one), a creature or the player.
  bool 可销毁物体() const;
  int 面板帧数_ = 0;
  bool 已警告_ = false;
};
