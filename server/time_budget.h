// The server's time one client address may use: a bucket of CPU time that refills
// steadily, budget per window. Every connection of the address draws on the same
// bucket, so opening new connections does not buy new time.
#pragma once
#include <chrono>

#include "server/game_service.h"

namespace server {

class TimeBudget {
 public:
  TimeBudget(std::chrono::nanoseconds budget, std::chrono::nanoseconds window, Clock::time_point now)
      : budget_(budget), window_(window.count() > 0 ? window : std::chrono::nanoseconds(1)), charged_at_(now) {}

  /// Charges `cost` at `now`; false once the time spent is over the budget.
  bool charge(std::chrono::nanoseconds cost, Clock::time_point now) {
    wear(now);
    spent_ += cost;
    return spent_ <= budget_;
  }
  /// Whether everything spent has worn off by `now` (the bucket may be forgotten).
  bool idle(Clock::time_point now) {
    wear(now);
    return spent_.count() == 0;
  }

 private:
  void wear(Clock::time_point now) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - charged_at_);
    if (elapsed.count() <= 0) return;
    // What was spent wears off at the budget's rate, so a steady player never runs out.
    const auto worn = std::chrono::nanoseconds(static_cast<int64_t>(
        static_cast<double>(elapsed.count()) * static_cast<double>(budget_.count()) / static_cast<double>(window_.count())));
    spent_ = std::max(spent_ - worn, std::chrono::nanoseconds(0));
    charged_at_ = now;
  }

  std::chrono::nanoseconds budget_, window_;
  std::chrono::nanoseconds spent_{0};
  Clock::time_point charged_at_;
};

}  // namespace server
