// A shield: a bubble that soaks up the other side's hits. Its own object
// carries the component and a trigger volume and takes the camp's shield
// tag ("友方护盾" for the player's side, "敌人护盾" for the enemy's), so hits
// of the other camp are routed to it instead of whatever is behind it.
//
// It starts empty at scale 0 and regenerates 护盾回复 points every second up
// to 最大护盾; its scale eases toward 默认大小 × (当前/最大 × 0.7 + 0.3).
// At 0 points the visible part (护盾, a child object, so that the component
// keeps running) is hidden and the volume switched off: hits pass through
// until it has regenerated. Hits arrive as the named message "生命变化" and
// show no damage number.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "game/core/伤害参数类.h"
#include "game/core/消息.h"
#include "game/core/敌人种类_结构.h"

class 护盾基础 : public eng::Comp<护盾基础> {
 public:
  /// The visible shield object (a child of this one).
  eng::Ref<eng::Object> 护盾;
  /// Side; decides the tag.
  ::阵营 阵营 = ::阵营::Player;
  /// Structure for the damage calculation.
  敌人种类_结构 结构 = 敌人种类_结构::无特别;
  int 最大护盾 = 1000;
  /// Points regenerated per second.
  int 护盾回复 = 10;
  /// Set with the template; the size rule keeps its fixed smallest share of 0.3.
  float 尺寸最小 = 0.3f;
  /// Full-size local scale, taken at the first run.
  eng::Vec3 默认大小{1, 1, 1};
  int 当前护盾 = 0;
  /// Its volume (the object's own, found at the first run when left empty).
  eng::Ref<eng::Volume> coll;

  护盾基础() = default;
  /// Copies the settings; a copy starts empty and finds its own volume.
  护盾基础(const 护盾基础& o);

  static void messages(eng::MessageTable& t) { t.on<&护盾基础::生命变化>(消息::生命变化); }

  /// Takes the full size, shrinks to 0, takes the camp's tag and starts regenerating.
  void on_first_run() override;
  /// Eases the scale toward the size of the current points; hides the shield at 0.
  void on_frame() override;

  /// A hit: the calculated amount comes off the points (kept within 0 and 最大护盾).
  void 生命变化(std::shared_ptr<伤害参数类> 伤害参数);
  /// One regeneration step.
  void 回复();
  /// The scale the shield eases toward at the current points.
  eng::Vec3 目标大小() const;

 private:
  void 设置显示(bool on);
};
