/*
 * Matches by tag name; an empty tag list accepts nothing.
 */
#include "game/combat/触发检测物体基础.h"

bool 触发检测物体基础::触发判断(const eng::Object* 物体) const {
  if (!物体) return false;
  for (可交互物体标签 标签 : 触发标签)
    if (物体->has_tag(标签名(标签))) return true;
  return false;
}
