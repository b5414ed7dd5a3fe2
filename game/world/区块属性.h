// What is decided about a block before it is created: its kind and the
// region (ecological group) it belongs to; ordinary blocks are in region 0.
#pragma once
#include "game/world/区块类型.h"

struct 区块属性 {
  区块类型 类型 = 区块类型::普通区块;
  int 生态群ID = 0;

  friend bool operator==(const 区块属性&, const 区块属性&) = default;
};
