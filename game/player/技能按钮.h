// One button of the skill bar. It owns the metering of the skill bound to it
// (energy cost, cooldown, charges or the sustained drain of 玩家状态::能量),
// sends the skill "使用技能" when its key is pressed or the button is clicked,
// and shows the key, the cost, the cooldown fill and text, the charges and the
// sustained marker. A button is inactive until a skill claims it; deactivating
// it releases it: a sustained skill's drain stops with it.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "game/player/技能类型.h"

namespace eng {
class UiButton;
class UiImage;
class UiText;
}  // namespace eng

class 技能按钮 : public eng::Comp<技能按钮> {
 public:
  eng::Key 按键 = eng::Key::None;
  std::string 图片;
  技能模式类型 技能模式 = 技能模式类型::冷却模式;
  /// The object of the bound skill; none: the button does nothing.
  eng::Ref<eng::Object> 技能脚本;
  float 冷却时间 = 0;
  float 当前冷却时间 = 0;
  int 最大充能 = 0;
  int 当前充能 = 0;
  float 充能时间 = 0;
  float 当前充能时间 = 0;
  int 能量消耗 = 0;
  /// Energy per second while the sustained skill is on.
  int 持续消耗 = 0;
  bool 持续模式开关 = false;

  // ---- display parts (any may be none) ----
  eng::Ref<eng::UiImage> image显示技能图片;
  eng::Ref<eng::UiImage> image冷却图片;
  eng::Ref<eng::UiText> text冷却时间显示;
  eng::Ref<eng::UiText> text按键显示;
  eng::Ref<eng::UiText> text充能层数;
  eng::Ref<eng::UiImage> image充能进度;
  eng::Ref<eng::Object> 充能背景;
  eng::Ref<eng::Object> 持续显示;
  eng::Ref<eng::UiText> 消耗;
  eng::Ref<eng::UiButton> 按钮;

  void on_create() override;
  void on_disable() override;
  void on_frame() override;

  void 设置技能初始化_冷却模式(eng::Object* 技能脚本, std::string 图片, float 冷却时间, int 能量消耗);
  void 设置技能初始化_充能模式(eng::Object* 技能脚本, std::string 图片, float 冷却时间, int 最大充能,
                               float 充能时间, int 能量消耗);
  void 设置技能初始化_持续模式模式(eng::Object* 技能脚本, std::string 图片, float 冷却时间, int 能量消耗,
                                   int 持续消耗);
  /// Counters to their start (no cooldown, no charge, sustained off) and the fixed parts of the display.
  void 初始化显示();

  /// The key or the button: spends energy, a charge or toggles the sustained skill.
  void 使用技能();
  /// The drain once a second while the sustained skill is on; out of energy it switches off.
  void 持续模式_持续消耗();
  /// A sustained skill stopped by itself (its vehicle died): the button switches off the same
  /// way as out of energy — off, no drain, cooldown starts — without telling the skill again.
  void 技能自行关闭();
  /// The button's metering as one frame of dt seconds (the cooldown and the charge timer).
  void 推进(float dt);
  /// Energy covers the cost.
  bool 可用() const;
  /// Refreshes the fills and texts from the counters.
  void 刷新显示();

 private:
  void 设置(eng::Object* 脚本, std::string 图, 技能模式类型 模式, float 冷却, int 消耗);
  void 关闭持续();
  eng::TimerId 持续计时_ = 0;
  float 图标透明度_ = -1;
};
