// The items that make killed enemies drop packs: each death rolls r in
// [0, 100), and r < n + 3 leaves a pack at the death place (an instance of the
// pack template, set with the item's template) holding 基础 + 增加 × n.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/items/被动道具.h"

class 事件_敌人死亡类;

class 道具_能量包 : public eng::Comp<道具_能量包, 被动道具> {
 public:
  /// The energy pack template.
  eng::Ref<eng::Object> 能量包;
  int 基础 = 10;
  int 增加 = 1;

  void 事件(事件_敌人死亡类& e);
  void 刷新描述() override;

 protected:
  void 启动效果() override;
};

class 道具_血包 : public eng::Comp<道具_血包, 被动道具> {
 public:
  /// The health pack template.
  eng::Ref<eng::Object> 血包;
  int 基础回血 = 10;
  int 回血增加 = 1;

  void 事件(事件_敌人死亡类& e);
  void 刷新描述() override;

 protected:
  void 启动效果() override;
};
