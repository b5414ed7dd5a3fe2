// The chain-lightning beam: placed on its target, not flown. 0.4 s after it
// gets its record it strikes: its collision volume comes on and it stretches
// from the target back to the launcher, so its damage volume hits everything
// along that length. Then it passes on to a random opponent near the target,
// as a copy of itself whose launcher is this beam, until the passes run out.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sprite.h"
#include "game/combat/子弹飞行基础.h"

class 子弹_电流束 : public eng::Comp<子弹_电流束, 子弹飞行基础> {
 public:
  /// Seconds from the record to the strike.
  static constexpr double 延迟 = 0.4;

  /// The beam's picture, stretched with the beam.
  eng::Ref<eng::SpriteRenderer> sprite;
  /// Pictures (resource paths) one of which the beam shows at random.
  std::vector<std::string> 图片组;
  /// How far from the beam the next target may be.
  float 传递半径 = 5;
  /// Passes left after this beam.
  int 传递次数 = 5;
  eng::Ref<eng::Object> 目标;
  /// Where the beam reaches back to: the launcher's position.
  eng::Vec3 位置;

  /// Stores the record, hides the volume, goes to the record's target and
  /// schedules the strike.
  void 设置子弹伤害(std::shared_ptr<伤害参数类> 参数) override;
  /// Volume on, stretched and turned toward 位置, then passes on.
  void 打击();
  /// Creates the next beam on a random opponent within 传递半径; none left, nothing.
  void 传递();
  /// The opponents the next beam may go to: live entries of the opposing list
  /// closer than 传递半径, the current target left out. The shared list is only read.
  std::vector<eng::Ref<eng::Object>> 候选目标() const;

 private:
  void 设置碰撞(bool 开);
  /// The pending strike; a copy of the beam schedules its own.
  struct 计时 {
    eng::TimerId id = 0;
    计时() = default;
    计时(const 计时&) {}
    计时& operator=(const 计时&) = delete;
  };
  计时 打击计时_;
};
