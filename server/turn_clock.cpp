#include "server/turn_clock.h"

#include <algorithm>

#include <time.h>

namespace server {

std::chrono::nanoseconds thread_cpu_time() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

Clock::time_point TurnClock::begin() {
  const Clock::time_point now = Clock::now();
  if (!open_) {
    open_ = true;
    cpu_at_start_ = thread_cpu_time();
    wall_at_start_ = now;
    // Runs after the handlers of this turn that are queued already.
    post_([self = std::weak_ptr<TurnClock*>(self_)] {
      if (const auto s = self.lock(); s && *s) (*s)->end_turn();
    });
  }
  return now;
}

void TurnClock::spent(std::shared_ptr<Account> account, Clock::time_point began) {
  // Work never costs nothing, so that a budget of zero refuses the first request.
  const auto elapsed = std::max(std::chrono::nanoseconds(Clock::now() - began), std::chrono::nanoseconds(1));
  pieces_.push_back(Piece{std::move(account), elapsed});
}

void TurnClock::end_turn() {
  if (!open_) return;
  open_ = false;
  const Clock::time_point now = Clock::now();
  const auto cpu = thread_cpu_time() - cpu_at_start_;
  const auto wall = std::chrono::nanoseconds(now - wall_at_start_);
  // The thread cannot run longer than the time that passed; what it spent off the core
  // (another process on it) is no client's doing.
  const double ratio =
      wall.count() > 0 ? std::min(1.0, static_cast<double>(cpu.count()) / static_cast<double>(wall.count())) : 1.0;
  // A charge may close a connection, whose closing may begin another turn.
  charging_.swap(pieces_);
  for (Piece& p : charging_) {
    const auto cost = std::max(std::chrono::nanoseconds(static_cast<int64_t>(static_cast<double>(p.elapsed.count()) * ratio)),
                               std::chrono::nanoseconds(1));
    p.account->charge(cost, now);
  }
  charging_.clear();
}

}  // namespace server
