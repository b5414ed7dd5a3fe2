// The serving thread's CPU time, shared out among the clients whose work it did. The
// thread clock is a system call, so it is read twice per turn of the event loop (the
// handlers that run between two looks at the sockets), not around every client's
// work: each piece of client work is timed on the steady clock and charged at the
// turn's ratio of CPU time to elapsed time. A turn's charges so add up to the CPU time
// its client work took, and time the thread spent off the core is charged to nobody.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "server/game_service.h"

namespace server {

class TurnClock {
 public:
  /// Who pays for a piece of work, once its turn is over.
  class Account {
   public:
    virtual ~Account() = default;
    /// `cost` of the thread's CPU time, charged at `now`.
    virtual void charge(std::chrono::nanoseconds cost, Clock::time_point now) = 0;
  };
  /// Runs a task once the handlers already queued have run (the event loop's post).
  using Post = std::function<void(std::function<void()>)>;

  explicit TurnClock(Post post) : post_(std::move(post)), self_(std::make_shared<TurnClock*>(this)) {}
  ~TurnClock() { *self_ = nullptr; }
  TurnClock(const TurnClock&) = delete;
  TurnClock& operator=(const TurnClock&) = delete;

  /// The start of a piece of client work.
  Clock::time_point begin();
  /// The piece begun at `began` is over; `account` pays its share at the turn's end.
  void spent(std::shared_ptr<Account> account, Clock::time_point began);
  /// Ends the turn now: every piece of it is charged (also what the end task does).
  void end_turn();

 private:
  struct Piece {
    std::shared_ptr<Account> account;
    std::chrono::nanoseconds elapsed;
  };

  Post post_;
  bool open_ = false;
  std::chrono::nanoseconds cpu_at_start_{0};
  Clock::time_point wall_at_start_{};
  std::vector<Piece> pieces_;
  std::vector<Piece> charging_;
  /// Lets a posted end of turn know the clock is still there.
  std::shared_ptr<TurnClock*> self_;
};

/// CPU time of the calling thread.
std::chrono::nanoseconds thread_cpu_time();

}  // namespace server
