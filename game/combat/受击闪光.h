// A body that flashes bright for a moment when it loses life, so a hit reads
// at a glance: every sprite of its object and the objects under it (taken at
// its first run, inactive parts such as a death effect left out) is drawn
// pushed towards white for 闪光时长 seconds after each loss.
//
// It watches the life itself rather than the hit messages, so every way of
// getting hurt shows (bullets, blasts, burning, a transferred hit): the
// creature attributes on its own object, or, with 看玩家, the player's life
// and shield (the player's vehicle, whose life is the player state's).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/sprite.h"

class 受击闪光 : public eng::Comp<受击闪光> {
 public:
  /// Seconds a flash lasts.
  float 闪光时长 = 0.08f;
  /// How white the flash draws the body, 0–1.
  float 强度 = 0.85f;
  /// Watches the player's life and shield instead of a creature's attributes.
  bool 看玩家 = false;

  /// The flash's strength on the body now (0: not flashing).
  float 当前闪光() const { return 剩余_ > 0 ? 强度 : 0; }

  void on_first_run() override;
  void on_frame() override;
  void on_disable() override;

 private:
  int 生命() const;
  void 涂(float k);

  std::vector<eng::Ref<eng::SpriteRenderer>> 图_;
  int 上次_ = 0;
  bool 看过_ = false;
  float 剩余_ = 0;
};
