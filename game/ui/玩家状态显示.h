// The player's status block on the run HUD: life and energy bars with their
// numbers, materials, energy generation, difficulty and the city threat bar.
//
// The bars glide toward the player's numbers by a tenth of the gap each
// frame and the numbers beside them follow the gliding bars, so a hit reads
// as a falling bar rather than a jump. Difficulty and threat change slowly
// and are refreshed every 0.1 s.
//
// The bar labels sit next to their bars: "能量生成" is a child of the energy
// bar's parent and each bar's number is the child "Text" of the bar's parent;
// references left unset are found there when the block first runs.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/ui_widgets.h"

class 玩家状态显示 : public eng::Comp<玩家状态显示> {
 public:
  /// Life bar (its fill amount is the shown share of 最大生命).
  eng::Ref<eng::UiImage> 血量;
  /// Energy bar.
  eng::Ref<eng::UiImage> 能量;
  eng::Ref<eng::UiText> 材料;
  /// City threat bar, filled to 城市威胁度 / 100.
  eng::Ref<eng::UiImage> 威胁;
  /// Difficulty label ("3级").
  eng::Ref<eng::UiText> 难度;
  /// Energy per second ("+10"); default: child "能量生成" of the energy bar's parent.
  eng::Ref<eng::UiText> 能量生成;
  /// "life / max"; default: child "Text" of the life bar's parent.
  eng::Ref<eng::UiText> 血量text;
  /// "energy / max"; default: child "Text" of the energy bar's parent.
  eng::Ref<eng::UiText> 能量text;

  /// Seconds between refreshes of difficulty and threat.
  static constexpr double kSlowPeriod = 0.1;
  /// Share of the gap a bar closes per frame.
  static constexpr float kGlide = 0.1f;

  void on_first_run() override;
  void on_frame() override;

  /// The per-frame part: both bars and the texts beside them.
  void 刷新数值();
  /// The slow part: difficulty text and colour, threat bar and colour.
  void 刷新难度();

  /// Shown fill of the life bar one frame on from 当前: empty at no life or no maximum,
  /// full exactly at the maximum, else a tenth of the way toward 生命 / 最大生命.
  static float 生命填充(float 当前, int 生命, int 最大生命);
  /// The same for energy: empty at no energy or no maximum, full from the maximum on.
  static float 能量填充(float 当前, int 能量, int 最大能量);
  /// "int(fill × max) / max".
  static std::string 数值文本(float 填充, int 最大);
  /// "+n" when positive, else the number as it is.
  static std::string 能量生成文本(int 能量生成);
  /// "n级".
  static std::string 难度文本(int 困难等级);
  /// (255, g, g) with g = (255 − 5 × level) wrapped into 0–255: whiter to redder.
  static eng::Color 难度颜色(int 困难等级);
  /// (255, g, g) with g = (255 − int(threat × 2.55)) wrapped into 0–255.
  static eng::Color 威胁颜色(float 城市威胁度);

 private:
  void 补全引用();
  float 血量填充_ = 0;
  float 能量填充_ = 0;
};
