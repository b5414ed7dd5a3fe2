// The vehicle loader on the player object. Minimal core for now: the chosen
// vehicle and the reactivation of the player when a run scene loads; building
// the vehicle from its template comes with the vehicles.
#pragma once
#include "engine/core/component.h"

class 加载机型 : public eng::Comp<加载机型> {
 public:
  static inline int 加载机型ID = 1;
  static inline eng::Ref<加载机型> 脚本;

  void on_create() override;
  void on_destroy() override;
  /// Builds the chosen vehicle on the player object.
  void 加载();
  int 加载次数 = 0;

 private:
  void 场景加载完成(int index);
};
