// The elder's banner: pressing the item's control ("使用道具") makes every
// drone and allied unit of the player's side blow up, one after another,
// starting 0.5 s after the press with 0.3 s between blasts (5 ms less each
// time; once that runs out, 0.05 s). Each blast deals int(攻击力加成 × 1000) fire
// damage where the unit stood, ends the unit and leaves a random item crate
// there: every blast drops one (掉落概率 1, shown as "100%"). Then the banner
// cools down for 10 s. The units are taken as they stood at the press and
// each is checked again when its turn comes: one that is gone by then, or no
// longer an ally, is skipped.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/ui_graphics.h"
#include "game/items/被动道具.h"

class 道具_长老之旗 : public eng::Comp<道具_长老之旗, 被动道具> {
 public:
  static constexpr double k引爆延迟 = 0.5;
  static constexpr double k初始间隔 = 0.3;
  static constexpr double k间隔递减 = 0.005;
  static constexpr double k最短间隔 = 0.05;

  float 被动冷却时间 = 10;
  /// The cooldown fill on the item's square.
  eng::Ref<eng::UiImage> 冷却;
  /// The blast template.
  eng::Ref<eng::Object> 生成物;
  bool 冷却中 = false;
  float t = 0;
  /// Every catalogue item with a price, in catalogue order (filled at start).
  std::vector<int> 随机掉落道具池;
  /// The chance that a blast leaves a crate; the description shows it as a percentage.
  float 掉落概率 = 1;

  /// Test seam: the drop rolls, each in [0, 1]; unset, the game's random.
  std::function<float()> 抽签;

  道具_长老之旗() = default;
  道具_长老之旗(const 道具_长老之旗& o)
      : eng::Comp<道具_长老之旗, 被动道具>(o),
        被动冷却时间(o.被动冷却时间),
        冷却(o.冷却),
        生成物(o.生成物),
        掉落概率(o.掉落概率) {}

  static void messages(eng::MessageTable& t);

  void on_first_run() override;
  void on_frame() override;

  /// Sets the drones off, unless the banner is cooling down.
  void 使用道具();
  /// The blasts, unit by unit (see the header).
  eng::Routine 引爆();
  void 刷新描述() override;

 private:
  float 抽();
};
