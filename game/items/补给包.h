// What the energy and health packs share: a pack is scattered where it is
// made, looks for the player at once and then every second, flies to the
// player from within 10 units and is taken when it comes within 2. It goes
// after 30 s when nobody takes it. Each kind says how far past the player it
// aims, how fast it closes in and what taking it gives.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class 补给包 : public eng::Comp<补给包> {
 public:
  static constexpr double 存在时间 = 30;
  static constexpr float 发现距离 = 10;
  static constexpr float 获得距离 = 2;

  /// The player's vehicle, remembered when the pack starts.
  eng::Ref<eng::Object> player;
  /// Flying to the player.
  bool 跟随 = false;

  void on_first_run() override;
  void on_frame() override;
  bool 已获得() const { return 已获得_; }

 protected:
  /// Places the pack at 坐标, scatters it and gives it 30 s.
  void 放置(eng::Vec3 坐标);
  /// How far beyond the player it aims, and its per-frame closing factor at the standard rate.
  virtual float 越过距离() const { return 0; }
  virtual float 插值系数() const { return 0; }
  /// What taking the pack gives the player.
  virtual void 生效() {}

 private:
  void 检查距离();
  bool 已获得_ = false;
};
