// The server's time is measured per turn of the event loop and shared out among the
// connections by the time their work took: what a turn charges is the thread's CPU
// time of that work, never more, and no piece of work is free.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "server/turn_clock.h"

namespace {
using std::chrono::nanoseconds;

struct Payer : server::TurnClock::Account {
  nanoseconds charged{0};
  int charges = 0;
  void charge(nanoseconds cost, server::Clock::time_point) override {
    charged += cost;
    ++charges;
  }
};

/// Spins on the CPU for a while, so that the thread clock moves.
void work(nanoseconds at_least) {
  const auto until = server::thread_cpu_time() + at_least;
  while (server::thread_cpu_time() < until) {
  }
}

TEST(TurnClock, ATurnChargesEachPieceOnceAndNoMoreThanTheThreadsTime) {
  std::vector<std::function<void()>> posted;
  server::TurnClock clock([&](std::function<void()> task) { posted.push_back(std::move(task)); });
  auto light = std::make_shared<Payer>(), heavy = std::make_shared<Payer>();
  const nanoseconds cpu_before = server::thread_cpu_time();
  auto began = clock.begin();
  work(std::chrono::microseconds(200));
  clock.spent(light, began);
  began = clock.begin();
  work(std::chrono::microseconds(2'000));
  clock.spent(heavy, began);
  // One end of turn for the whole turn, charged when it runs.
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(light->charges + heavy->charges, 0);
  posted.front()();
  const nanoseconds cpu = server::thread_cpu_time() - cpu_before;
  EXPECT_EQ(light->charges, 1);
  EXPECT_EQ(heavy->charges, 1);
  EXPECT_LE(light->charged + heavy->charged, cpu);
  EXPECT_GT(light->charged.count(), 0);
  EXPECT_GT(heavy->charged.count(), 0);
  // A new turn posts its own end.
  clock.spent(light, clock.begin());
  EXPECT_EQ(posted.size(), 2u);
  posted.back()();
  EXPECT_EQ(light->charges, 2);
}

}  // namespace
