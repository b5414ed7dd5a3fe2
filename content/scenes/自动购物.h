// The shopper of unattended runs (--shop-bot): every two seconds of game time
// it spends the run's materials on passive items: the cheapest one offered,
// saving up when it cannot pay for it yet, and a refresh when no item is
// offered and it can afford one with some left over. Not in the nightmare mode, whose shop is
// closed. What it bought goes into the run summary.
#pragma once
#include <map>

#include "engine/core/component.h"

namespace content {

class 自动购物 : public eng::Comp<自动购物> {
 public:
  /// Seconds between visits to the shop.
  static constexpr double k间隔 = 2.0;
  /// What it bought this run, by catalogue ID.
  std::map<int, int> 购买;

  void on_first_run() override;
  /// One visit: buy the cheapest passive item offered, or refresh a row without one.
  void 逛商店();
};

}  // namespace content
