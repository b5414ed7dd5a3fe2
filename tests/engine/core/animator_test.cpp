// Animators: parameters, panels opening on a bool (also while the game is
// paused), clips that send their end message once, and controllers that
// survive template instantiation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/animator.h"
#include "engine/headless/headless_app.h"

using namespace eng;

namespace {

// The clips' default end message.
inline constexpr Message<> 结束{"结束"};

// Stands in for a component that reacts to a clip's end, counting each message so that a missing
// one and a doubled one both show.
class EndProbe : public Comp<EndProbe> {
 public:
  int ends = 0;
  void 结束() { ++ends; }
  // Inside the class the plain name finds the method, so the leading :: is needed to reach the
  // message constant.
  static void messages(MessageTable& t) { t.on<&EndProbe::结束>(::结束); }
};

struct Animators : ::testing::Test {
  HeadlessApp app;  // 0.02 s frames
  // Bound from app, so it has to stay declared after it: members are initialised in declaration
  // order.
  Engine& e = app.engine();
};

}  // namespace

TEST_F(Animators, ParametersAndTriggers) {
  Animator& a = *e.create("a").add<Animator>();
  EXPECT_FALSE(a.get_bool("是否打开"));
  EXPECT_FLOAT_EQ(a.get_float("x", 7), 7);
  a.set_bool("是否打开", true);
  a.set_float("x", 2.5f);
  EXPECT_TRUE(a.get_bool("是否打开"));
  EXPECT_FLOAT_EQ(a.get_float("x"), 2.5f);

  a.set_trigger("缩小");
  // trigger_set only looks and leaves the trigger standing; consume_trigger looks and clears,
  // which is why its second call returns false.
  EXPECT_TRUE(a.trigger_set("缩小"));
  EXPECT_FALSE(a.trigger_set("结束 ")) << "names are exact, trailing space included";
  EXPECT_TRUE(a.consume_trigger("缩小"));
  EXPECT_FALSE(a.consume_trigger("缩小")) << "a trigger is consumed once";
  a.set_trigger("放大");
  a.reset_trigger("放大");
  EXPECT_FALSE(a.consume_trigger("放大"));
  app.run_frames(3);
  a.set_trigger("放大");
  app.run_frames(3);
  EXPECT_TRUE(a.trigger_set("放大")) << "without a controller to use it, a trigger waits";
}

TEST_F(Animators, PanelOpensOverItsDurationOnTheChosenClock) {
  struct Case {
    const char* name;
    Animator::UpdateMode mode;
    float time_scale;
    float after_5, after_10;  // openness after 0.1 s and 0.2 s of frames
  };
  // Openness is elapsed time over the 0.2 s duration. Five frames are 0.1 s and give 0.5; at half
  // speed a scaled panel has seen only 0.05 s and stands at 0.25. Unscaled rows give the same
  // result at any time scale.
  const Case cases[] = {
      {"scaled, running", Animator::UpdateMode::Scaled, 1, 0.5f, 1},
      {"scaled, paused", Animator::UpdateMode::Scaled, 0, 0, 0},
      {"unscaled, paused", Animator::UpdateMode::Unscaled, 0, 0.5f, 1},
      {"unscaled, slow motion", Animator::UpdateMode::Unscaled, 0.25f, 0.5f, 1},
      {"scaled, slow motion", Animator::UpdateMode::Scaled, 0.5f, 0.25f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e.set_time_scale(1);
    Object& panel = e.create("面板");
    // The scale is set before the controller, which shrinks the panel to zero at once and later
    // opens it to this size, not to 1. Half open, the panel is 1 by 1.5.
    panel.set_local_scale({2, 3, 1});
    auto* a = panel.add<Animator>();
    a->update_mode = c.mode;
    auto& pc = a->set_controller<PanelController>(0.2f);
    EXPECT_FLOAT_EQ(pc.openness(), 0) << "closed from the start";
    EXPECT_EQ(panel.local_scale(), (Vec3{0, 0, 0}));

    e.set_time_scale(c.time_scale);
    a->set_bool("是否打开", true);
    app.run_frames(5);
    EXPECT_NEAR(pc.openness(), c.after_5, 1e-4);
    EXPECT_NEAR(a->get_float("openness"), c.after_5, 1e-4);
    app.run_frames(5);
    EXPECT_NEAR(pc.openness(), c.after_10, 1e-4);
    EXPECT_NEAR(panel.local_scale().x, 2 * c.after_10, 1e-4);
    EXPECT_NEAR(panel.local_scale().y, 3 * c.after_10, 1e-4);

    // Normal speed returns first, because a scaled panel could not close while paused. Twenty
    // frames are 0.4 s, twice what closing needs.
    e.set_time_scale(1);
    a->set_bool("是否打开", false);
    app.run_frames(20);
    EXPECT_FLOAT_EQ(pc.openness(), 0) << "and closes again";
    destroy(&panel);
    app.run_frames(1);
  }
}

TEST_F(Animators, PanelThatStartsOpenShowsAtOnce) {
  Object& panel = e.create("面板");
  auto* a = panel.add<Animator>();
  // The bool is set before the controller is attached. The controller reads it at that moment and
  // starts at 1, with no frame run and no opening animation.
  a->set_bool("是否打开", true);
  auto& pc = a->set_controller<PanelController>();
  EXPECT_FLOAT_EQ(pc.openness(), 1);
  EXPECT_EQ(panel.local_scale(), (Vec3{1, 1, 1}));
}

TEST_F(Animators, ClipSendsItsEndMessageOnceAtTheEnd) {
  Object& o = e.create("数字");
  auto* probe = o.add<EndProbe>();
  auto* a = o.add<Animator>();
  auto& clip = a->set_controller<ClipController>(0.1f);
  app.run_frames(10);
  EXPECT_EQ(probe->ends, 0) << "nothing plays before the trigger";

  a->set_trigger("播放");
  app.run_frames(1);  // starts: first pose
  EXPECT_TRUE(clip.playing());
  EXPECT_FLOAT_EQ(clip.normalized(), 0);
  app.run_frames(4);
  EXPECT_EQ(probe->ends, 0);
  // The triggering frame only shows the first pose and adds no time. The four frames after it make
  // 0.08 s of 0.1 s, hence 0.8, and the fifth reaches the end.
  EXPECT_NEAR(a->get_float("time"), 0.8f, 1e-4);
  app.run_frames(1);  // 0.1 s after the start
  EXPECT_EQ(probe->ends, 1);
  EXPECT_FALSE(clip.playing());
  EXPECT_FLOAT_EQ(clip.normalized(), 1);
  app.run_frames(30);
  EXPECT_EQ(probe->ends, 1) << "exactly once per play";

  // Triggering again while it runs restarts it: one end, counted from the restart.
  a->set_trigger("播放");
  app.run_frames(4);
  a->set_trigger("播放");
  // The first play had 0.06 s behind it, so without a restart it would end on the second of these
  // five frames. Restarted, it has used one frame to start and 0.08 s of time, and ends on the
  // next.
  app.run_frames(5);
  EXPECT_EQ(probe->ends, 1);
  app.run_frames(1);
  EXPECT_EQ(probe->ends, 2);
  app.run_frames(30);
  EXPECT_EQ(probe->ends, 2);
}

TEST_F(Animators, ClipFreezesWhenScaledAndPaused) {
  Object& o = e.create("环");
  auto* probe = o.add<EndProbe>();
  auto* a = o.add<Animator>();
  // The second argument names the trigger that starts the clip, in place of the "播放" used by the
  // other clips.
  a->set_controller<ClipController>(0.1f, "缩小");
  a->set_trigger("缩小");
  e.set_time_scale(0);
  app.run_frames(50);
  EXPECT_EQ(probe->ends, 0);
  e.set_time_scale(1);
  // Six frames suffice whether the clip took its starting frame during the pause or takes it now:
  // one to start and five of 0.02 s to play.
  app.run_frames(6);
  EXPECT_EQ(probe->ends, 1);
}

TEST_F(Animators, ControllersAreCopiedPerTemplateInstance) {
  define_template("测试/动画/伤害数字", [](Builder& b) {
    b.root().add<EndProbe>();
    auto* a = b.root().add<Animator>();
    a->update_mode = Animator::UpdateMode::Unscaled;
    a->set_controller<ClipController>(0.1f).play_on_start = true;
  });
  Object* proto = e.load("测试/动画/伤害数字");
  Object* x = e.instantiate(*proto, {0, 0, 0}, 0);
  Object* y = e.instantiate(*proto, {0, 0, 0}, 0);
  auto* ax = x->get<Animator>();
  auto* ay = y->get<Animator>();
  ASSERT_NE(ax->controller(), nullptr);
  // A shared controller would let one instance's trigger restart the other's clip, so the two
  // instances and the template must each hold their own.
  EXPECT_NE(ax->controller(), ay->controller());
  EXPECT_NE(ax->controller(), proto->get<Animator>()->controller());
  EXPECT_EQ(ax->update_mode, Animator::UpdateMode::Unscaled);

  app.run_frames(3);
  ay->set_trigger("播放");  // y restarts; x runs on
  // x has now had its starting frame and 0.1 s, so it has ended. y was restarted three frames ago
  // and stands at 0.04 s; it needs three more.
  app.run_frames(3);
  EXPECT_EQ(x->get<EndProbe>()->ends, 1);
  EXPECT_EQ(y->get<EndProbe>()->ends, 0);
  app.run_frames(3);
  EXPECT_EQ(y->get<EndProbe>()->ends, 1);
  EXPECT_FALSE(proto->get<Animator>()->controller_as<ClipController>()->playing()) << "the template never plays";
}

TEST_F(Animators, DisabledAnimatorHoldsStill) {
  Object& o = e.create("面板");
  auto* a = o.add<Animator>();
  auto& pc = a->set_controller<PanelController>(0.2f);
  a->set_bool("是否打开", true);
  // The bool stays set while the animator is off, but no time is saved up: once enabled, the panel
  // still needs the full ten frames to open.
  a->set_enabled(false);
  app.run_frames(20);
  EXPECT_FLOAT_EQ(pc.openness(), 0);
  a->set_enabled(true);
  app.run_frames(10);
  EXPECT_FLOAT_EQ(pc.openness(), 1);
}
