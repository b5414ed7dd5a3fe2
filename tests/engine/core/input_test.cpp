/*
 * Feeds Input one InputFrame at a time through apply() and checks what it reports afterwards for
 * keys, mouse, pointer, wheel, text, quit and touches. Held keys, the pointer position and live
 * touches carry over from one apply() to the next, while edges, wheel, text and the quit flag
 * describe just the latest frame. Order therefore matters twice: events within a frame are taken
 * in sequence, and each frame's expectation rests on the frames before it. The key and touch tests
 * are tables of such frames, so inserting or reordering a row changes what the later rows must
 * expect.
 */
#include "engine/core/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

using Events = std::vector<InputFrame::KeyEvent>;

// held is the state after the frame's last event; pressed and released tell whether such a change
// happened at some point in the frame. The three are independent: a tap gives false, true, true.
struct Edge {
  bool held, pressed, released;
};

// expect must be as long as frames, because the loop reads it by the frame's index without a
// check.
struct EdgeCase {
  const char* name;
  std::vector<Events> frames;
  std::vector<Edge> expect;  // one per frame
};

TEST(InputTest, KeyEdgesFollowEventsWithinAndAcrossFrames) {
  const Key k = Key::F;
  // Comparing only the state before and after a frame would not pass here: in "release and press
  // again" F is down on both sides of the second frame, yet both edges must be reported.
  const std::vector<EdgeCase> cases = {
      {"tap within one frame", {{{k, true}, {k, false}}, {}},
       {{false, true, true}, {false, false, false}}},
      {"hold across frames", {{{k, true}}, {}, {{k, false}}, {}},
       {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}}},
      {"release and press again in one frame", {{{k, true}}, {{k, false}, {k, true}}, {}},
       {{true, true, false}, {true, true, true}, {true, false, false}}},
      {"repeated down is not a new press", {{{k, true}}, {{k, true}}},
       {{true, true, false}, {true, false, false}}},
      {"up of a key that is not down", {{{k, false}}}, {{false, false, false}}},
      {"press, release, press within one frame", {{{k, true}, {k, false}, {k, true}}, {}},
       {{true, true, true}, {true, false, false}}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Input per case keeps keys from leaking: "repeated down" ends with F held, which
    // would turn the stray up of the next case into a real release.
    Input in;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      SCOPED_TRACE(i);
      InputFrame f;
      f.keys = c.frames[i];
      in.apply(f);
      EXPECT_EQ(in.held(k), c.expect[i].held);
      EXPECT_EQ(in.pressed(k), c.expect[i].pressed);
      EXPECT_EQ(in.released(k), c.expect[i].released);
      EXPECT_FALSE(in.held(Key::G));  // other keys are untouched
    }
  }
}

TEST(InputTest, MouseButtonsAreKeys) {
  Input in;
  InputFrame f;
  // Button 1 goes down and up in one frame, so it shows both edges but is not held; button 0 stays
  // down, and button 2 gets no event at all.
  f.keys = {{Key::Mouse1, true}, {Key::Mouse1, false}, {Key::Mouse0, true}};
  in.apply(f);
  EXPECT_TRUE(in.mouse_pressed(1));
  EXPECT_TRUE(in.mouse_released(1));
  EXPECT_FALSE(in.mouse_held(1));
  EXPECT_TRUE(in.mouse_held(0));
  EXPECT_TRUE(in.held(Input::mouse_key(0)));
  EXPECT_FALSE(in.mouse_pressed(2));
}

TEST(InputTest, PointerWheelTextAndQuitAreReportedPerFrame) {
  Input in;
  InputFrame f;
  f.has_mouse = true;
  f.mouse = {100, 50};
  f.wheel = 2;
  // Mixes a multi-byte character with an ASCII one, so text must come through whole and not byte
  // by byte or as a single key.
  f.text = "中a";
  f.quit = true;
  in.apply(f);
  EXPECT_EQ(in.mouse_position(), (Vec2{100, 50}));
  EXPECT_EQ(in.wheel(), 2);
  EXPECT_EQ(in.text(), "中a");
  EXPECT_TRUE(in.quit_requested());

  in.apply(InputFrame{});  // no pointer news: the pointer stays where it was
  EXPECT_EQ(in.mouse_position(), (Vec2{100, 50}));
  // The wheel value is replaced by each frame and not summed: 2 becomes 0 when a frame brings no
  // wheel motion.
  EXPECT_EQ(in.wheel(), 0);
  EXPECT_EQ(in.text(), "");
  EXPECT_FALSE(in.quit_requested());
}

struct TouchStep {
  // An event reads finger id, position, down, up. Neither flag means a move, and both together on
  // a live finger mean a cancel.
  std::vector<InputFrame::TouchEvent> events;
  std::vector<Touch> expect;  // the whole touch list after the frame
};

// The steps share the caller's Input, so a test can call this several times and change settings in
// between while its touches live on. Touches are compared by index, which makes their order part
// of the expectation.
void run_touch_steps(Input& in, const std::vector<TouchStep>& steps) {
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "frame " << i);
    InputFrame f;
    f.touches = steps[i].events;
    in.apply(f);
    // Fatal because the loop below indexes touches() by the expected count. It leaves only this
    // helper; the calling test continues with its next statement.
    ASSERT_EQ(in.touch_count(), int(steps[i].expect.size()));
    for (size_t t = 0; t < steps[i].expect.size(); ++t) {
      const Touch& got = in.touches()[t];
      const Touch& want = steps[i].expect[t];
      EXPECT_EQ(got.finger_id, want.finger_id);
      EXPECT_EQ(got.phase, want.phase);
      EXPECT_EQ(got.position, want.position);
      EXPECT_EQ(got.delta, want.delta);
    }
  }
}

TEST(InputTest, TouchPhasesOverAFingersLife) {
  using P = TouchPhase;
  Input in;
  // A delta is measured from the position at the end of the previous frame: the two moves take the
  // finger from {15, 12} to {20, 20}, giving {5, 8}. The ending frame still reports its own
  // motion, {1, 0}.
  run_touch_steps(in, {
      {{{1, {10, 10}, true, false}}, {{1, {10, 10}, {0, 0}, P::Began}}},
      {{}, {{1, {10, 10}, {0, 0}, P::Stationary}}},
      {{{1, {15, 12}, false, false}}, {{1, {15, 12}, {5, 2}, P::Moved}}},
      // Several moves in one frame: the delta covers the whole frame.
      {{{1, {16, 12}, false, false}, {1, {20, 20}, false, false}}, {{1, {20, 20}, {5, 8}, P::Moved}}},
      // A move event that goes nowhere is stationary.
      {{{1, {20, 20}, false, false}}, {{1, {20, 20}, {0, 0}, P::Stationary}}},
      {{{1, {21, 20}, false, true}}, {{1, {21, 20}, {1, 0}, P::Ended}}},
      {{}, {}},  // ended touches are shown for one frame only
  });
}

TEST(InputTest, TouchesAreIndependentAndCancellable) {
  using P = TouchPhase;
  Input in;
  // Touches keep their order of arrival. Once the cancelled finger 7 is gone, 9 moves to the front
  // and the new finger 3 comes after it.
  run_touch_steps(in, {
      {{{7, {0, 0}, true, false}, {9, {50, 50}, true, false}},
       {{7, {0, 0}, {0, 0}, P::Began}, {9, {50, 50}, {0, 0}, P::Began}}},
      // Finger 9 moves while 7 rests; a stray move of an unknown finger is ignored.
      {{{9, {55, 50}, false, false}, {4, {1, 1}, false, false}},
       {{7, {0, 0}, {0, 0}, P::Stationary}, {9, {55, 50}, {5, 0}, P::Moved}}},
      // down+up on a live finger: the system cancelled it.
      {{{7, {0, 0}, true, true}},
       {{7, {0, 0}, {0, 0}, P::Cancelled}, {9, {55, 50}, {0, 0}, P::Stationary}}},
      // A tap inside one frame still shows up once, as ended.
      {{{3, {5, 5}, true, false}, {3, {5, 5}, false, true}},
       {{9, {55, 50}, {0, 0}, P::Stationary}, {3, {5, 5}, {0, 0}, P::Ended}}},
      {{}, {{9, {55, 50}, {0, 0}, P::Stationary}}},
  });
}

TEST(InputTest, DisablingTouchCancelsLiveTouchesAndIgnoresNewOnes) {
  using P = TouchPhase;
  Input in;
  run_touch_steps(in, {{{{1, {10, 10}, true, false}}, {{1, {10, 10}, {0, 0}, P::Began}}}});
  in.touch_enabled = false;
  run_touch_steps(in, {
      {{{2, {3, 3}, true, false}}, {{1, {10, 10}, {0, 0}, P::Cancelled}}},
      {{{2, {3, 3}, true, false}}, {}},
  });
  in.touch_enabled = true;
  // Finger 2 begins as new here, which shows that its two downs while touch was off left nothing
  // behind.
  run_touch_steps(in, {{{{2, {3, 3}, true, false}}, {{2, {3, 3}, {0, 0}, P::Began}}}});
}

TEST(InputTest, KeyNamesRoundTrip) {
  // Pins the exact spellings. The walk over all keys below checks only that names lead back to
  // their key, so a consistently changed spelling would pass it.
  const std::vector<std::pair<Key, std::string_view>> named = {
      {Key::F, "F"},           {Key::A, "A"},           {Key::Z, "Z"},
      {Key::Alpha1, "Alpha1"}, {Key::Space, "Space"},   {Key::LeftShift, "LeftShift"},
      {Key::UpArrow, "UpArrow"}, {Key::F12, "F12"},     {Key::Mouse0, "Mouse0"},
      {Key::Mouse2, "Mouse2"}, {Key::Return, "Return"}, {Key::RightAlt, "RightAlt"},
  };
  for (auto [key, name] : named) {
    EXPECT_EQ(key_name(key), name);
    EXPECT_EQ(key_from_name(name), key);
  }
  // Needs a distinct name for each value below Count: if two keys shared a name, one of them would
  // come back as the other.
  for (int i = 1; i < int(Key::Count); ++i) {
    Key k = static_cast<Key>(i);
    EXPECT_EQ(key_from_name(key_name(k)), k) << key_name(k);
  }
  // Lookup is case-sensitive and takes whole names only. Key::None doubles as the answer for "not
  // found", so the name "None" cannot be told from an unknown one.
  for (std::string_view unknown : {"f", "", "None", "Mouse3", "Alpha10", "space"})
    EXPECT_EQ(key_from_name(unknown), Key::None) << unknown;
}

}  // namespace
}  // namespace eng
