// Building generator of a map block template. The loading step at start-up
// asks every generator to store its block building data once.
#pragma once
#include "engine/core/component.h"

class 区块建筑生成 : public eng::Comp<区块建筑生成> {
 public:
  /// Stores this generator's building data for the blocks created later.
  virtual void 存_区块建筑数据();
};
