// The repair beam: finds a damaged friend within 半径 (the player's vehicle
// or an allied unit, 治疗目标) and holds a line to it, healing it every
// 治疗间隔 seconds until it is whole, gone or out of range.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/line_renderer.h"
#include "game/combat/炮台基础.h"
#include "game/core/生物属性.h"

class 炮台_修复光线 : public eng::Comp<炮台_修复光线, 炮台基础> {
 public:
  float 半径 = 10;
  /// Kept for content; the re-search waits a random 1–2 s.
  float 寻找频率 = 1;
  /// Seconds of beam per heal.
  float 治疗间隔 = 1;
  /// Heal per tick before the player's damage bonus.
  int 治疗值 = 10;
  /// The healed ally's attributes (none for the player).
  eng::Ref<生物属性> 目标属性;
  /// The beam line (world space; taken from or added to the object when left empty).
  eng::Ref<eng::LineRenderer> 线条;
  /// A re-search is pending.
  bool 寻敌中 = false;
  /// Beam time since the last heal.
  float time = 0;

  炮台_修复光线() = default;
  炮台_修复光线(const 炮台_修复光线& o);

  /// Its own start: line, tag "友方", first search. No upkeep, no flattening.
  void on_first_run() override;
  void on_frame() override;

  /// With no target and no pending re-search: the first damaged friend among the volumes
  /// within 半径 (overlap order), then a re-search after 1–2 s.
  void 寻找();
  /// No target, time 0, line hidden, search at once.
  void 结束();

 private:
  bool 有目标_ = false;
};
