// The tag filter of the trigger volumes that do not deal damage (the push
// volume, the projectile deflector): a contact counts only when the touched
// object carries one of the listed tags.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/combat/可交互物体标签.h"

class 触发检测物体基础 : public eng::Comp<触发检测物体基础> {
 public:
  /// The tags a touched object may carry to count.
  std::vector<可交互物体标签> 触发标签;

  /// True when the object exists and its tag is the name of one of 触发标签.
  bool 触发判断(const eng::Object* 物体) const;
};
