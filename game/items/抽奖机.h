// A lottery machine standing on the map: it takes one random passive item
// the player holds and, after a three-second spin, gives its prize as a
// crate. The prize is fixed for the machine (drawn from its pool when it is
// placed, or set); it has a few uses, drawn when it starts, and is gone after
// the last. The shared machine panel shows the prize and the stake beside
// the machine the player stands at; the interaction key or the panel's
// button starts a use.
//
// A machine without a valid prize (none drawn from an empty pool, or an ID
// missing from the catalogue) takes nothing and shows no panel.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/物品池类型.h"

namespace eng {
class ParticleEmitter;
class SpriteRenderer;
class UiButton;
class UiImage;
class Volume;
}  // namespace eng

class 抽奖机 : public eng::Comp<抽奖机> {
 public:
  static constexpr const char* 信息显示路径 = "Canvas/UI/抽奖机信息UI";
  static constexpr eng::Vec3 关闭位置{5000, 5000, 0};
  static constexpr float 掉落推力 = 3;
  /// Length of the spin, s.
  static constexpr float 旋转时间 = 3;

  /// Pool of the prize.
  物品池类型 池 = 物品池类型::抽奖机;
  /// Picture shown for the stake before a use.
  std::string 默认需求道具图片;
  /// World sprite of the taken item during a use (a child of the machine).
  eng::Ref<eng::Object> 需求图片渲染器;
  /// World sprite showing the prize.
  eng::Ref<eng::SpriteRenderer> 获得图片渲染器;
  /// Played at the start of a use.
  eng::Ref<eng::ParticleEmitter> 特效;
  /// The number of uses is drawn from [最少, 最多).
  struct 区间 {
    int x = 3, y = 10;
  } 使用次数区间;
  /// The item the current use took.
  int 需求道具ID = 0;
  /// The prize; 0 = not yet chosen.
  int 获得道具ID = 0;
  int 使用次数 = 0;
  bool 正在使用 = false;
  /// The player stands in the machine's trigger volume.
  bool 是否启用 = false;

  static inline eng::Ref<eng::Object> 进入的物体;
  static inline eng::Ref<eng::Object> 信息显示;
  static inline eng::Ref<eng::UiButton> 按钮;
  /// The panel's children "需求" (the stake) and "获得" (the prize).
  static inline eng::Ref<eng::UiImage> 需求Iamge, 获得Image;

  /// Sets the pool and draws the prize from it at once (0 when it is empty).
  void 设置属性(物品池类型 池);
  /// Sets the prize.
  void 设置属性(int 获得道具ID);
  /// Starts a use: takes one random held passive item. Nothing when another use
  /// runs, the machine is not the one entered, it has no valid prize or the
  /// player holds no passive item.
  void 交换();
  /// The prize is an item of the catalogue.
  bool 奖品有效() const;

  void on_create() override;
  void on_first_run() override;
  void on_frame() override;
  void on_destroy() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;
  void on_trigger_exit(eng::Volume& self, eng::Volume& other) override;

  static bool 找到面板();
  static void 隐藏面板();

 private:
  eng::Routine 使用();
  void 跟随();
};
