// The control on an item's square in the item bar: a button that, pressed,
// sends its message by name to the item's display object (its parent): the
// deployables deploy a unit with "生成僚机", the banner fires with "使用道具".
// The listener is made when the control is, since a copied button starts
// without listeners.
#pragma once
#include <string>

#include "engine/core/component.h"

class 道具控制按钮 : public eng::Comp<道具控制按钮> {
 public:
  /// The message sent to the item object (one of the declared item messages).
  std::string 消息名;

  void on_create() override;
  /// What a press does: 消息名 to the parent; nothing without a parent or a name.
  void 按下();
};
