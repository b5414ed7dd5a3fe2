// Timers and routines: drift-free periods, time scale 0, ownership.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/headless_app.h"

using namespace eng;

namespace {
// Counts timer firings and routine steps over a known number of frames, each 0.02 s of game time.
// Timers append the component's name to a list owned by the test, so that list must be set before
// the first firing and outlive the component. The routines count a step before each wait. On this
// base the tests check exact firing times, what a time scale of 0 stops, and what happens to both
// kinds when their owner is switched off or destroyed.
class Ticker : public Comp<Ticker> {
 public:
  std::vector<std::string>* out = nullptr;
  std::string name;
  int routine_steps = 0;
  void start_ticking(double first, double period) {
    every(first, period, [this] { out->push_back(name); });
  }
  Routine count_forever(double step) {
    for (;;) {
      ++routine_steps;
      co_await wait(step);
    }
  }
  Routine frames() {
    for (;;) {
      ++routine_steps;
      co_await next_frame();
    }
  }
};

struct Scheduler : ::testing::Test {
  HeadlessApp app;
  Engine& e = app.engine();
};
}  // namespace

TEST_F(Scheduler, EqualPeriodTimersStartedInDifferentFramesAlternateStrictly) {
  std::vector<std::string> out;
  auto* a = e.create("a").add<Ticker>();
  a->out = &out;
  a->name = "A";
  a->start_ticking(0, 1.0);
  app.run_frames(7);  // B starts 0.14 s later
  auto* b = e.create("b").add<Ticker>();
  b->out = &out;
  b->name = "B";
  b->start_ticking(0, 1.0);
  // With equal periods the 0.14 s offset must hold for all 200 periods; rounding that built up
  // differently in the two timers would break the strict A, B order checked below.
  app.run_frames(50 * 200);  // 200 periods
  ASSERT_GE(out.size(), 400u);
  for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], i % 2 == 0 ? "A" : "B") << "at firing " << i;
}

TEST_F(Scheduler, TimerFiresExactCountWithoutDrift) {
  std::vector<std::string> out;
  auto* a = e.create("a").add<Ticker>();
  a->out = &out;
  a->name = "A";
  a->start_ticking(0.5, 0.3);
  app.run_seconds(60.0);  // fires at 0.5, 0.8, ... <= 60
  // (60 - 0.5) / 0.3 is 198.3, cut to 198 repeats, plus the first firing at 0.5 s: 199.
  EXPECT_EQ(out.size(), size_t((60.0 - 0.5) / 0.3) + 1);
}

TEST_F(Scheduler, TimeScaleZeroFreezesTimersAndWaitsButNotFrames) {
  std::vector<std::string> out;
  auto* a = e.create("a").add<Ticker>();
  a->out = &out;
  a->name = "A";
  a->start_ticking(0.1, 0.1);
  a->start(a->count_forever(0.1));
  EXPECT_EQ(a->routine_steps, 1) << "first segment runs inside start";
  // Five frames make 0.1 s, which gives one firing and one resumed wait on top of the step taken
  // inside start.
  app.run_frames(5);
  EXPECT_EQ(out.size(), 1u);
  EXPECT_EQ(a->routine_steps, 2);
  e.set_time_scale(0);
  app.run_frames(100);
  EXPECT_EQ(out.size(), 1u);
  EXPECT_EQ(a->routine_steps, 2);
  EXPECT_EQ(e.time().dt, 0.0f);
  e.set_time_scale(1);
  // The pause kept the progress made so far, so five more frames reach 0.2 s and give exactly one
  // more of each.
  app.run_frames(5);
  EXPECT_EQ(out.size(), 2u);
  EXPECT_EQ(a->routine_steps, 3);
}

// One way of switching off the owner, with what should still run afterwards. The text names the
// case in a failure message.
struct ActivationCase {
  const char* what;
  int action;  // 0 deactivate object, 1 disable component, 2 destroy object
  bool routine_continues, timer_continues;
};

class Ownership : public Scheduler, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(Ownership, DeactivationStopsRoutinesNotTimers) {
  const ActivationCase& c = GetParam();
  std::vector<std::string> out;
  Object& o = e.create("o");
  auto* t = o.add<Ticker>();
  t->out = &out;
  t->name = "T";
  // The period equals one frame, so a timer that is still alive must fire within the three frames
  // that follow.
  t->start_ticking(0.02, 0.02);
  t->start(t->frames());
  app.run_frames(2);
  int steps = t->routine_steps;
  size_t ticks = out.size();
  if (c.action == 0) o.set_active(false);
  if (c.action == 1) t->set_enabled(false);
  if (c.action == 2) e.destroy(&o);
  app.run_frames(3);
  // The component is gone after these frames, so this case may look only at the test's own list
  // and must return before its step count is read.
  if (c.action == 2) {
    EXPECT_EQ(out.size(), ticks) << c.what;
    return;
  }
  EXPECT_EQ(t->routine_steps > steps, c.routine_continues) << c.what;
  EXPECT_EQ(out.size() > ticks, c.timer_continues) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, Ownership,
                         ::testing::Values(ActivationCase{"deactivate", 0, false, true},
                                           ActivationCase{"disable", 1, true, true},
                                           ActivationCase{"destroy", 2, false, false}));

TEST_F(Scheduler, NonPositiveWaitResumesNextFrame) {
  struct W : Comp<W> {
    std::vector<uint64_t> frames;
    Routine run() {
      frames.push_back(time().frame);
      co_await wait(-1);
      frames.push_back(time().frame);
      co_await wait(0);
      frames.push_back(time().frame);
      co_await wait(0.1);
      frames.push_back(time().frame);
    }
  };
  app.run_frames(1);
  auto* w = e.create("w").add<W>();
  w->start(w->run());
  app.run_frames(10);
  // Started in frame 1, the waits of -1 and 0 each cost one frame, and 0.1 s costs five: 2, 3,
  // then 8.
  EXPECT_EQ(w->frames, (std::vector<uint64_t>{1, 2, 3, 8}));
}

TEST_F(Scheduler, RoutineThatDeactivatesItsOwnObjectEndsSafely) {
  struct Self : Comp<Self> {
    int after = 0;
    Routine run() {
      co_await next_frame();
      object().set_active(false);
      // Deactivating stops the routine only at its next wait, so this line counts and the one
      // after the wait does not.
      ++after;  // the rest of this segment still runs
      co_await next_frame();
      ++after;
    }
  };
  auto* s = e.create("s").add<Self>();
  RoutineId id = s->start(s->run());
  app.run_frames(5);
  EXPECT_EQ(s->after, 1);
  EXPECT_FALSE(s->running(id));
}

TEST_F(Scheduler, UnscaledWaitRunsWhilePaused) {
  struct U : Comp<U> {
    bool done = false;
    Routine run() {
      co_await wait_unscaled(0.2);
      done = true;
    }
  };
  auto* u = e.create("u").add<U>();
  e.set_time_scale(0);
  u->start(u->run());
  // Ten frames are exactly the 0.2 s of real time the routine waits for, although game time stands
  // still.
  app.run_frames(10);
  EXPECT_TRUE(u->done);
}
