// The area spawner: when the player drives into its trigger area it starts
// one generator per entry, random entries first, then fixed ones. Once: each
// generator runs one set of waves and the area goes 0.1 s after the player
// leaves. Continuous: endless waves while the player is inside.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/enemies/固定点刷新参数.h"
#include "game/enemies/敌人刷新_生成.h"
#include "game/enemies/随机刷新参数.h"

namespace eng {
class Volume;
}

class 敌人刷新_条件 : public eng::Comp<敌人刷新_条件> {
 public:
  enum class 生成方式 {
    单次 = 0,  ///< one set of waves per generator
    持续 = 1,  ///< endless waves while the player is inside
  };

  生成方式 方式 = 生成方式::单次;
  std::vector<随机刷新参数> 随机;
  std::vector<固定点刷新参数> 固定;
  /// The generators, one per entry in the same order (built at start; their running waves
  /// refer to them, so the lists are not resized afterwards).
  std::vector<敌人刷新_生成> 刷新_随机;
  std::vector<敌人刷新_生成> 刷新_固定;

  void on_first_run() override;
  /// Switched off (or its block hidden), the area no longer hears the player leave: its
  /// endless waves stop, and the next entry starts afresh.
  void on_disable() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;
  void on_trigger_exit(eng::Volume& self, eng::Volume& other) override;

  /// The player came in: start every generator on this component.
  void 玩家进入();
  /// The player left: once, the area goes in 0.1 s; continuous, the endless waves stop.
  void 玩家离开();

 private:
  void 构建生成器();
  bool 已构建_ = false;
  /// The player's volumes inside the area: the player counts as in while any is.
  std::vector<eng::Ref<eng::Volume>> 玩家体积_;
};
