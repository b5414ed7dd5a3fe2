// Shows and hides objects by game mode at every run start.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/游戏设置.h"

struct 模式激活UI {
  ::游戏模式 模式 = ::游戏模式::冒险模式;
  std::vector<eng::Ref<eng::Object>> 影响物体;
  bool 状态 = true;
};

class 游戏模式管理UI : public eng::Comp<游戏模式管理UI> {
 public:
  std::vector<eng::Ref<eng::Object>> 初始化_激活;
  std::vector<eng::Ref<eng::Object>> 初始化_停止;
  std::vector<模式激活UI> 列表;

  void on_create() override;
  void on_destroy() override;
  /// Activates 初始化_激活, deactivates 初始化_停止, then applies the entries of the current mode.
  void 开始游戏();
};
