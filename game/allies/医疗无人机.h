// The medical drone: it stays with the player, and when a friend near it
// needs healing (the player's vehicle or an allied unit below its maximum,
// 治疗目标) it flies to it and holds a line to it, healing every 治疗间隔
// seconds while within 4, until the friend is whole or gone. Wandering
// farther than twice its radius from the player ends the healing. It never
// crowds the player, and allies in its trigger push it aside.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/line_renderer.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "game/allies/友军AI基础.h"
#include "game/core/消息.h"
#include "game/core/生物属性.h"

class 医疗无人机 : public eng::Comp<医疗无人机, 友军AI基础> {
 public:
  /// Search radius around the drone.
  float 半径 = 10;
  /// Kept for content; the re-search waits a random 1–2 s.
  float 寻找频率 = 1;
  /// World units per second while following its patient.
  float 移动速度 = 1;
  /// Degrees per second.
  float 转向速度 = 360;
  /// Seconds of beam per heal.
  float 治疗间隔 = 1;
  /// Heal per tick before the player's damage bonus.
  int 治疗值 = 10;
  eng::Ref<eng::Object> 目标;
  /// The patient's allied attributes (none for the player).
  eng::Ref<生物属性> 目标属性;
  /// The beam line (world space; taken from or added to the object when left empty).
  eng::Ref<eng::LineRenderer> 线条;
  /// A re-search is pending.
  bool 寻敌中 = false;
  /// Beam time since the last heal.
  float time = 0;

  /// Heals happen within this distance of the patient.
  static constexpr float k治疗距离 = 4;

  医疗无人机() = default;
  医疗无人机(const 医疗无人机& o);

  static void messages(eng::MessageTable& t) { t.on<&医疗无人机::初始化_阵营>(消息::初始化_阵营); }

  /// Accepted from the summoner; it heals the player's side whatever the camp.
  void 初始化_阵营(::阵营) {}
  /// Its line, tag "友方", first search.
  void on_first_run() override;
  void on_frame() override;
  /// Allies staying in its trigger push it away.
  void on_trigger_stay(eng::Volume& self, eng::Volume& other) override;

  /// With no target and no pending re-search: the first friend needing a heal among the
  /// volumes within 半径, then a re-search after 1–2 s.
  void 寻找();
  /// No target, time 0, line hidden, search at once.
  void 结束();

 private:
  void 治疗(eng::Object& t);
  bool 有目标_ = false;
};
