// Game controller input: the sticks' dead zone, the controller state carried
// between frames, and the controller buttons as key codes.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/input.h"
#include "engine/headless/headless_app.h"

namespace eng {
namespace {

TEST(InputPadTest, DeadZoneTable) {
  const float s = std::sqrt(0.5f);
  struct Case {
    Vec2 raw, expect;
  };
  const Case table[] = {
      {{0, 0}, {0, 0}},
      {{0.1f, -0.1f}, {0, 0}},        // resting drift
      {{0.2f, 0}, {0, 0}},            // exactly on the edge
      {{0.15f, 0.15f}, {0.01072f, 0.01072f}},  // length 0.212: radial, not per axis
      {{0, 0.6f}, {0, 0.5f}},         // rescaled: (0.6 - 0.2) / 0.8
      {{-1, 0}, {-1, 0}},             // full tilt stays full
      {{0, -1}, {0, -1}},
      {{s, s}, {s, s}},
      {{1, 1}, {s, s}},               // a square gate is clamped to length 1
      {{0.1f, 0.25f}, {0.03215f, 0.08038f}},  // direction kept
  };
  for (const Case& c : table) {
    SCOPED_TRACE(testing::Message() << c.raw.x << ", " << c.raw.y);
    InputFrame f;
    f.has_pad = true;
    f.pad_connected = true;
    f.left_stick = c.raw;
    f.right_stick = {-c.raw.y, c.raw.x};
    Input in;
    in.apply(f);
    EXPECT_TRUE(in.pad_connected());
    EXPECT_NEAR(in.left_stick().x, c.expect.x, 1e-4f);
    EXPECT_NEAR(in.left_stick().y, c.expect.y, 1e-4f);
    EXPECT_NEAR(in.right_stick().x, -c.expect.y, 1e-4f);
    EXPECT_NEAR(in.right_stick().y, c.expect.x, 1e-4f);
  }
}

TEST(InputPadTest, StateIsKeptUntilReportedAndZeroWhenDisconnected) {
  Input in;
  EXPECT_FALSE(in.pad_connected());
  EXPECT_EQ(in.left_stick(), Vec2{});

  InputFrame f;
  f.has_pad = true;
  f.pad_connected = true;
  f.left_stick = {1, 0};
  f.right_stick = {0, 1};
  in.apply(f);
  in.apply(InputFrame{});  // a frame that says nothing about the controller
  EXPECT_TRUE(in.pad_connected());
  EXPECT_EQ(in.left_stick(), (Vec2{1, 0}));
  EXPECT_EQ(in.right_stick(), (Vec2{0, 1}));

  f.pad_connected = false;  // unplugged: stale sticks must not steer
  in.apply(f);
  EXPECT_FALSE(in.pad_connected());
  EXPECT_EQ(in.left_stick(), Vec2{});
  EXPECT_EQ(in.right_stick(), Vec2{});
}

TEST(InputPadTest, ButtonNamesRoundTrip) {
  const std::vector<std::pair<Key, std::string_view>> named = {
      {Key::PadA, "PadA"},         {Key::PadB, "PadB"},
      {Key::PadX, "PadX"},         {Key::PadY, "PadY"},
      {Key::PadStart, "PadStart"}, {Key::PadBack, "PadBack"},
      {Key::PadLeftShoulder, "PadLeftShoulder"}, {Key::PadRightShoulder, "PadRightShoulder"},
  };
  for (auto [key, name] : named) {
    EXPECT_EQ(key_name(key), name);
    EXPECT_EQ(key_from_name(name), key);
  }
  // The older codes keep their values, so saved key bindings still read.
  EXPECT_EQ(key_from_name("Mouse2"), Key::Mouse2);
  EXPECT_EQ(int(Key::PadA), int(Key::Mouse2) + 1);
  EXPECT_EQ(key_from_name("PadZ"), Key::None);
}

TEST(InputPadTest, HeadlessScriptsSticksAndButtons) {
  HeadlessApp app;
  const Input& in = app.engine().input();
  app.run_frames(1);
  EXPECT_FALSE(in.pad_connected());

  app.pad({0, 1}, {-1, 0});
  app.pad_button(Key::PadA, true);
  app.run_frames(1);
  EXPECT_TRUE(in.pad_connected());
  EXPECT_EQ(in.left_stick(), (Vec2{0, 1}));
  EXPECT_EQ(in.right_stick(), (Vec2{-1, 0}));
  EXPECT_TRUE(in.pressed(Key::PadA));

  app.run_frames(3);  // the sticks stay held like keys
  EXPECT_EQ(in.left_stick(), (Vec2{0, 1}));
  EXPECT_TRUE(in.held(Key::PadA));
  EXPECT_FALSE(in.pressed(Key::PadA));

  app.pad_button(Key::PadA, false);
  app.pad({}, {});
  app.run_frames(1);
  EXPECT_TRUE(in.released(Key::PadA));
  EXPECT_EQ(in.left_stick(), Vec2{});
}

}  // namespace
}  // namespace eng
