// The vehicle loader on the player object (kept alive across scene loads):
// the chosen vehicle, rebuilding the player from that vehicle's template at
// the start of every run, and switching the player on once a run scene has
// loaded.
#pragma once
#include "engine/core/component.h"

class 加载机型 : public eng::Comp<加载机型> {
 public:
  /// The chosen vehicle (1 at program start); kept from run to run.
  static inline int 加载机型ID = 1;
  static inline eng::Ref<加载机型> 脚本;

  void on_create() override;
  void on_destroy() override;
  /// Builds the chosen vehicle on the player object: the player is switched off, emptied and
  /// put at the origin, takes the vehicle's control mode, then the body, volumes and every
  /// child of the vehicle's template. A vehicle without a template (or an ID missing from
  /// the table) is logged and leaves the player emptied but with its volumes.
  void 加载();
  /// The death panel's way back: closes any open panel and loads the main menu.
  void 返回主菜单();
  /// How many times 加载 ran.
  int 加载次数 = 0;

 private:
  void 场景加载完成(int index);
};
