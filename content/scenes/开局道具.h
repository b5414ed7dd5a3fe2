// The items an unattended run starts with (--grant): at the first frame of a
// run scene each listed catalogue item is given as if picked up, so a bot run
// can show what the items do. Unknown IDs are logged and skipped.
#pragma once
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace content {

class 开局道具 : public eng::Comp<开局道具> {
 public:
  /// Catalogue ID and count.
  std::vector<std::pair<int, int>> 道具;

  void on_first_run() override;
};

}  // namespace content
