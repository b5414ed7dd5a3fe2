// Physics: trigger enter/stay/exit over frames, which pairs meet, motion and
// drag, solid separation, deferred destroy inside contact handling, queries.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/physics.h"
#include "engine/headless/headless_app.h"

using namespace eng;

namespace {

// Every Recorder appends here, so the order of entries is the order in which the callbacks ran.
// Being global it outlives each fixture, so it has to be emptied before the frame whose events a
// test compares.
std::vector<std::string> g_log;

/// Logs "receiver+other" (enter), "receiver=other" (stay), "receiver-other" (exit).
class Recorder : public Comp<Recorder> {
 public:
  void on_trigger_enter(Volume& self, Volume& other) override { log('+', self, other); }
  void on_trigger_stay(Volume& self, Volume& other) override { log('=', self, other); }
  void on_trigger_exit(Volume& self, Volume& other) override { log('-', self, other); }

 private:
  // The receiver comes first, so "Z+P1" means Z was told about P1. Both sides are identified by
  // object name only, so objects compared in a log need distinct names without the characters +, =
  // or -.
  static void log(char kind, Volume& self, Volume& other) {
    g_log.push_back(self.object().name + kind + other.object().name);
  }
};

// What the projectile's components heard (they are gone when the test looks).
int g_kills = 0;
// Like g_kills, this is not reset by the fixture's SetUp; a test that reads either one resets both
// before its frame.
std::vector<std::string> g_witnessed;

/// Destroys its own object on its first contact, like a projectile.
class Killer : public Comp<Killer> {
 public:
  // The object stays alive until the end of the frame, so the remaining components and the other
  // side can still use it during this contact. The counter would reach 2 if a further contact were
  // delivered here after destroy().
  void on_trigger_enter(Volume&, Volume&) override {
    ++g_kills;
    destroy(&object());
  }
};

/// Sits after Killer on the same object and notes who it met.
class Witness : public Comp<Witness> {
 public:
  // Component order matters: with Witness added after Killer, an entry here proves that delivery
  // went on past the component that destroyed the object.
  void on_trigger_enter(Volume&, Volume& other) override { g_witnessed.push_back(other.object().name); }
};

// None means no Body on the object itself; its volume can still belong to the body of an ancestor.
enum class B { None, Kinematic, Dynamic };

// Layer, position and body are all in place before the volume is added. Creation order matters to
// callers, because volume ids grow with it and ids decide the order of events and query results.
Object& spawn(Engine& e, const char* name, Vec2 at, const Volume& v, B body = B::None, int layer = 0) {
  Object& o = e.create(name);
  o.set_layer(layer);
  o.set_position(Vec3{at, 0});
  // The flag is written for both kinds, so Dynamic does not depend on the default value of
  // kinematic.
  if (body != B::None) o.add<Body>()->kinematic = body == B::Kinematic;
  o.add<Volume>(v);
  return o;
}

// Runs exactly one frame and joins its events with spaces, for example "Z+P1 P1+Z". An empty
// string means no Recorder heard anything, and earlier entries are dropped first.
std::string frame_log(HeadlessApp& app) {
  g_log.clear();
  app.run_frames(1);
  std::string s;
  // The parentheses are needed: + binds tighter than ?:, so without them the first entry would be
  // replaced by an empty string and the result would stay empty for good.
  for (const auto& l : g_log) s += (s.empty() ? "" : " ") + l;
  return s;
}

// Each test gets its own engine. app must stay declared first, because members are initialised in
// declaration order and e and world are references obtained through it.
struct Physics : ::testing::Test {
  HeadlessApp app;
  Engine& e = app.engine();
  PhysicsWorld& world = e.physics();
  void SetUp() override { g_log.clear(); }
};

// ---------------------------------------------------------------- triggers over frames

enum class Act { None, In, Out, Off, On, OffOn, Deactivate, Activate, Destroy, ZoneOff, ZoneOn };

// Both vectors need the same length, since the test indexes zone with the frame number of acts.
struct TimelineCase {
  const char* name;
  std::vector<Act> acts;           // one per frame, applied before the frame
  std::vector<std::string> zone;   // what the zone heard in that frame
};

class TriggerTimeline : public Physics, public ::testing::WithParamInterface<TimelineCase> {};

// Only the zone carries a Recorder, so each contact gives at most one character per frame and a
// case can be written as a string of kinds.
TEST_P(TriggerTimeline, ZoneHears) {
  const TimelineCase& c = GetParam();
  Object& zone = spawn(e, "zone", {0, 0}, Volume::box({2, 2}, true));
  zone.add<Recorder>();
  // The kinematic body is what lets the two triggers meet, as a pair of body-less triggers is
  // ignored. At x = 10 the probe starts far outside the zone, which spans -1 to 1.
  Object& probe = spawn(e, "probe", {10, 0}, Volume::circle(0.5f, true), B::Kinematic);
  // A Ref notices when its object is gone, which a plain reference cannot. After Act::Destroy has
  // taken effect, only acts that leave the probe alone may follow in a case.
  Ref<Object> probe_ref = probe.ref();
  for (size_t f = 0; f < c.acts.size(); ++f) {
    switch (c.acts[f]) {
      case Act::None: break;
      // The probe then covers x from 0 to 1, inside the zone. Repeating In sets the same position
      // again, so the contact continues and is heard as a stay.
      case Act::In: probe_ref->set_position(Vec2{0.5f, 0}); break;
      case Act::Out: probe_ref->set_position(Vec2{10, 0}); break;
      case Act::Off: probe_ref->get<Volume>()->set_enabled(false); break;
      case Act::On: probe_ref->get<Volume>()->set_enabled(true); break;
      // The volume is enabled again by the time the step runs, yet an enter is expected instead of
      // a stay. Switching off must therefore forget the contact at once, not when the next step
      // compares overlaps.
      case Act::OffOn:
        probe_ref->get<Volume>()->set_enabled(false);
        probe_ref->get<Volume>()->set_enabled(true);
        break;
      case Act::Deactivate: probe_ref->set_active(false); break;
      case Act::Activate: probe_ref->set_active(true); break;
      case Act::Destroy: destroy(probe_ref.get()); break;
      case Act::ZoneOff: zone.get<Volume>()->set_enabled(false); break;
      case Act::ZoneOn: zone.get<Volume>()->set_enabled(true); break;
    }
    std::string heard;
    // Drops the object names and spaces and keeps the event kinds, so "zone+probe" becomes "+".
    for (char ch : frame_log(app))
      if (ch == '+' || ch == '=' || ch == '-') heard += ch;
    EXPECT_EQ(heard, c.zone[f]) << "frame " << f;
  }
}

using A = Act;
// Switching a volume off, deactivating its object or destroying it ends a contact silently; an
// exit is heard only when both volumes are still enabled and have come apart. A contact that
// resumes after such a silent end starts again with an enter.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerTimeline,
    ::testing::Values(
        TimelineCase{"EnterStayExit", {A::In, A::In, A::In, A::Out, A::Out}, {"+", "=", "=", "-", ""}},
        TimelineCase{"ReenableWhileOverlappingEntersAgain", {A::In, A::Off, A::On, A::None}, {"+", "", "+", "="}},
        TimelineCase{"OffAndOnBetweenStepsEntersAgain", {A::In, A::OffOn, A::None}, {"+", "+", "="}},
        TimelineCase{"DisableGivesNoExit", {A::In, A::Off, A::Out, A::On}, {"+", "", "", ""}},
        TimelineCase{"DeactivateGivesNoExitActivateEnters", {A::In, A::Deactivate, A::None, A::Activate},
                     {"+", "", "", "+"}},
        // Destruction waits for the end of the frame, so that frame's step still sees the probe.
        TimelineCase{"DestroyGivesNoExit", {A::In, A::Destroy, A::None}, {"+", "=", ""}},
        TimelineCase{"ReceiverVolumeOffAndOn", {A::In, A::ZoneOff, A::ZoneOn, A::Out}, {"+", "", "+", "-"}}),
    [](const auto& info) { return std::string(info.param.name); });

// All three probes are created at x = 10 but placed before the first step. At each step they are
// at least 1.5 apart, more than the 1.0 at which two of them would touch, so only pairs with Z
// appear.
TEST_F(Physics, EventsGoEntersThenStaysThenExitsInPairOrderToBothSides) {
  Object& zone = spawn(e, "Z", {0, 0}, Volume::box({4, 4}, true));
  zone.add<Recorder>();
  Object* p[3];
  const char* names[] = {"P1", "P2", "P3"};
  for (int i = 0; i < 3; ++i) {
    p[i] = &spawn(e, names[i], {10, 0}, Volume::circle(0.5f, true), B::Kinematic);
    p[i]->add<Recorder>();
  }
  p[0]->set_position(Vec2{0, 0});
  p[2]->set_position(Vec2{1.5f, 0});
  // Pairs follow creation order, and within a pair the earlier volume hears first. P2 is still
  // outside.
  EXPECT_EQ(frame_log(app), "Z+P1 P1+Z Z+P3 P3+Z");
  p[1]->set_position(Vec2{-1.5f, 0});
  p[2]->set_position(Vec2{10, 0});
  // P2 enters, P1 stays and P3 leaves in the same step. P2's enter comes before P1's stay although
  // P1 is older, so events are grouped by kind before pair order counts.
  EXPECT_EQ(frame_log(app), "Z+P2 P2+Z Z=P1 P1=Z Z-P3 P3-Z");
  // The pair that has just exited is no longer counted, which leaves Z with P1 and Z with P2.
  EXPECT_EQ(world.pair_count(), 2u);
}

// ---------------------------------------------------------------- which pairs meet

struct Side {
  B body;
  bool trigger;
  int layer = 0;
};
struct PairCase {
  const char* name;
  Side a, b;
  bool b_child_of_a;  // b sits on a child object (sharing a's body)
  bool meet;
};

class PairRules : public Physics, public ::testing::WithParamInterface<PairCase> {};

// The shapes overlap in every case: a is a circle of radius 1 at the origin and b a unit box
// centred at x = 0.5. Whether they meet therefore depends on bodies, trigger flags, layers and
// parentage alone.
TEST_P(PairRules, Meet) {
  const PairCase& c = GetParam();
  // Switched off for every case, which lets "OtherLayerPairsStillMeet" show that 8 with 8 is
  // unaffected by 8 with 9.
  world.set_layer_collision(8, 9, false);
  Object& a = spawn(e, "a", {0, 0}, Volume::circle(1, c.a.trigger), c.a.body, c.a.layer);
  a.add<Recorder>();
  // Built by hand instead of through spawn() because b may need a as its parent from creation.
  Object& b = e.create("b", c.b_child_of_a ? &a : nullptr);
  b.set_layer(c.b.layer);
  b.set_position(Vec2{0.5f, 0});
  if (c.b.body != B::None) b.add<Body>()->kinematic = c.b.body == B::Kinematic;
  b.add<Volume>(Volume::box({1, 1}, c.b.trigger));
  b.add<Recorder>();
  app.run_frames(1);
  // The first check covers both outcomes. The exact log then shows that each side hears one enter,
  // with a first because its volume is older.
  EXPECT_EQ(!g_log.empty(), c.meet);
  if (c.meet) {
    EXPECT_EQ(g_log, (std::vector<std::string>{"a+b", "b+a"}));
  }
}

// Short names for the trigger flag in the table below: T is a trigger, S a solid.
constexpr bool T = true, S = false;
// Taken together, the rows say that events need at least one trigger, at least one body, two
// volumes that do not share a body, and layers that collide. A child with its own Body counts as
// separate from its parent.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairRules,
    ::testing::Values(PairCase{"TwoBodylessTriggersNeverMeet", {B::None, T}, {B::None, T}, false, false},
                      PairCase{"KinematicTriggerMeetsBodylessTrigger", {B::Kinematic, T}, {B::None, T}, false, true},
                      PairCase{"KinematicTriggerMeetsBodylessSolid", {B::Kinematic, T}, {B::None, S}, false, true},
                      PairCase{"DynamicSolidMeetsBodylessTrigger", {B::Dynamic, S}, {B::None, T}, false, true},
                      PairCase{"KinematicTriggerMeetsKinematicSolid", {B::Kinematic, T}, {B::Kinematic, S}, false, true},
                      PairCase{"SolidsRaiseNoEvents", {B::Dynamic, S}, {B::None, S}, false, false},
                      PairCase{"VolumesOfOneBodyNeverMeet", {B::Kinematic, T}, {B::None, T}, true, false},
                      PairCase{"ChildWithOwnBodyMeetsParent", {B::Kinematic, T}, {B::Kinematic, T}, true, true},
                      PairCase{"LayersOffInTheMatrix", {B::Kinematic, T, 8}, {B::None, T, 9}, false, false},
                      PairCase{"OtherLayerPairsStillMeet", {B::Kinematic, T, 8}, {B::None, T, 8}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The probe's volume has no Body on its own object, so which body it belongs to is decided by its
// parent and can change while the volume itself is left untouched.
TEST_F(Physics, BodyAddedAtRunTimeTakesOverItsVolumes) {
  Object& zone = spawn(e, "zone", {0, 0}, Volume::box({2, 2}, true));
  zone.add<Recorder>();
  Object& parent = e.create("parent");
  Object& probe = spawn(e, "probe", {0.5f, 0}, Volume::circle(0.5f, true));
  probe.set_parent(&parent);
  EXPECT_EQ(frame_log(app), "") << "two body-less triggers";
  parent.add<Body>()->kinematic = true;
  EXPECT_EQ(frame_log(app), "zone+probe") << "the child's volume now belongs to the parent's body";
  // Without an enabled body the pair is again two body-less triggers and may not meet. Unlike
  // switching off a volume, this does raise an exit.
  parent.get<Body>()->set_enabled(false);
  EXPECT_EQ(frame_log(app), "zone-probe") << "both volumes stay enabled, so the contact ends with an exit";
}

// The pair is written as (30, 3) and read in both orders. The check of (3, 3) shows that clearing
// one pair leaves the rest of that layer's row alone.
TEST_F(Physics, LayerMatrixIsSymmetric) {
  EXPECT_TRUE(world.layers_collide(3, 30));
  world.set_layer_collision(30, 3, false);
  EXPECT_FALSE(world.layers_collide(3, 30));
  EXPECT_FALSE(world.layers_collide(30, 3));
  EXPECT_TRUE(world.layers_collide(3, 3));
}

// ---------------------------------------------------------------- motion

struct MotionCase {
  const char* name;
  bool kinematic;
  float drag;
  int frames;
  float x, vx;  // expected after the frames, starting at x = 0 with vx = 5
};

class Motion : public Physics, public ::testing::WithParamInterface<MotionCase> {};

// No volume is needed for a body to move. One frame advances one step of 0.02 s, so a velocity of
// 5 gives 0.1 per frame and 1.0 after ten. The exact comparison of y holds because nothing acts on
// that axis.
TEST_P(Motion, PositionAndVelocity) {
  const MotionCase& c = GetParam();
  Object& o = e.create("o");
  Body* b = o.add<Body>();
  b->kinematic = c.kinematic;
  b->drag = c.drag;
  b->velocity = {5, 0};
  app.run_frames(c.frames);
  EXPECT_NEAR(o.position().x, c.x, 1e-5f);
  EXPECT_NEAR(b->velocity.x, c.vx, 1e-5f);
  EXPECT_EQ(o.position().y, 0);
}

// The drag rows fix the order within a step: the body moves first and is slowed afterwards, so the
// first step still covers the full 0.1. After three steps 5 · 0.8³ = 2.56 remains. With drag 100
// the factor 1 − 100·0.02 is negative and counts as 0, so the body stops instead of reversing. A
// kinematic body keeps its stored velocity unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, Motion,
                         ::testing::Values(MotionCase{"DynamicMovesByVelocity", false, 0, 10, 1.0f, 5},
                                           MotionCase{"KinematicIgnoresVelocity", true, 0, 10, 0, 5},
                                           MotionCase{"KinematicIgnoresDragToo", true, 10, 3, 0, 5},
                                           // keeps 1 − 10·0.02 = 80 % a step: 0.1 + 0.08 + 0.064
                                           MotionCase{"DragSlows", false, 10, 3, 0.244f, 2.56f},
                                           MotionCase{"DragOverOneStepStops", false, 100, 3, 0.1f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- solid separation

struct PushCase {
  const char* name;
  Volume mover;       // dynamic, starts at `from` moving with (-3, 2)
  Vec2 from;
  B wall;             // a 2×2 solid box at the origin
  float x;            // expected mover x after one step
};

class SolidPush : public Physics, public ::testing::WithParamInterface<PushCase> {};

// The mover first travels (-0.06, 0.04) and is then pushed out. From x = 1.2 the circle reaches
// 1.14, where its left edge at 0.64 lies inside the wall; a push of 0.36 along +x brings the
// centre to 1.5, touching the face at x = 1.
TEST_P(SolidPush, DynamicLeavesTheWall) {
  const PushCase& c = GetParam();
  Object& wall = spawn(e, "wall", {0, 0}, Volume::box({2, 2}), c.wall);
  Object& mover = spawn(e, "mover", c.from, c.mover, B::Dynamic);
  Body* body = mover.get<Body>();
  body->velocity = {-3, 2};
  app.run_frames(1);
  EXPECT_NEAR(mover.position().x, c.x, 1e-3f);
  EXPECT_NEAR(mover.position().y, c.from.y + 0.04f, 1e-3f) << "the push is along the wall's normal";
  EXPECT_NEAR(body->velocity.x, 0, 1e-4f) << "the approaching part of the velocity is gone";
  EXPECT_NEAR(body->velocity.y, 2, 1e-4f) << "the sliding part stays";
  // Exact equality, because a wall with a kinematic body or none takes no share of the push.
  EXPECT_EQ(wall.position(), (Vec3{0, 0, 0}));
}

// In the two deep rows the centre is at (0.80, 0.14) after moving, already inside the wall. The
// right face is the shortest way out: for the box 0.7 along x against 1.36 along y. Every mover
// has a half width of 0.5, hence the common result of 1.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolidPush,
    ::testing::Values(PushCase{"CircleOffKinematicBox", Volume::circle(0.5f), {1.2f, 0}, B::Kinematic, 1.5f},
                      PushCase{"CircleOffBodylessBox", Volume::circle(0.5f), {1.2f, 0}, B::None, 1.5f},
                      PushCase{"CircleCentreInsideBox", Volume::circle(0.5f), {0.86f, 0.1f}, B::Kinematic, 1.5f},
                      PushCase{"BoxDeepInBox", Volume::box({1, 1}), {0.86f, 0.1f}, B::Kinematic, 1.5f},
                      PushCase{"CapsuleOffBox", Volume::capsule(3, 0.5f), {1.3f, 0.3f}, B::Kinematic, 1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// The circles of radius 1 start 1 apart and so overlap by 1. Each moves in proportion to the
// other's mass: at 1:1 both move 0.5, at 1:3 the light one moves 0.75 to -1.25 and the heavy one
// 0.25 to 0.75.
TEST(PhysicsSolids, DynamicPairSplitsThePushByMass) {
  struct Case {
    float mass_a, mass_b;
    float xa, xb;
  };
  for (Case c : {Case{1, 1, -1, 1}, Case{1, 3, -1.25f, 0.75f}}) {
    // A fresh engine per case, so the bodies of the previous case cannot push these.
    HeadlessApp local;
    Engine& le = local.engine();
    Object& a = spawn(le, "a", {-0.5f, 0}, Volume::circle(1), B::Dynamic);
    Object& b = spawn(le, "b", {0.5f, 0}, Volume::circle(1), B::Dynamic);
    a.get<Body>()->mass = c.mass_a;
    b.get<Body>()->mass = c.mass_b;
    local.run_frames(1);
    EXPECT_NEAR(a.position().x, c.xa, 1e-4f) << c.mass_a << ":" << c.mass_b;
    EXPECT_NEAR(b.position().x, c.xb, 1e-4f) << c.mass_a << ":" << c.mass_b;
  }
}

// ---------------------------------------------------------------- destroy inside contact handling

TEST_F(Physics, ProjectileDestroyedOnContactFinishesThatContactOnly) {
  // The targets overlap each other as well, but they are body-less solids and raise no events
  // between themselves. t1 is created first, so its contact with the shot is handled first.
  Object& t1 = spawn(e, "t1", {0.3f, 0}, Volume::circle(0.5f));
  Object& t2 = spawn(e, "t2", {-0.3f, 0}, Volume::circle(0.5f));
  t1.add<Recorder>();
  t2.add<Recorder>();
  Object& shot = spawn(e, "shot", {0, 0}, Volume::circle(0.2f, true), B::Kinematic);
  shot.add<Killer>();
  shot.add<Witness>();
  Ref<Object> shot_ref = shot.ref();
  // SetUp clears only g_log, so these two are reset by hand.
  g_kills = 0;
  g_witnessed.clear();
  app.run_frames(1);
  EXPECT_EQ(g_kills, 1);
  EXPECT_EQ(g_witnessed, (std::vector<std::string>{"t1"})) << "the contact that killed it still reaches every component";
  // The second contact reaches t2 but no longer the shot, which is why g_kills stays at 1 while
  // both targets have an entry.
  EXPECT_EQ(g_log, (std::vector<std::string>{"t1+shot", "t2+shot"})) << "the targets still hear the shot";
  EXPECT_FALSE(shot_ref) << "gone after the frame";
  g_log.clear();
  app.run_frames(1);
  EXPECT_TRUE(g_log.empty()) << "a destroyed volume leaves no exit";
  EXPECT_EQ(world.pair_count(), 0u);
}

// The count of 3 is the zone and the two instances, so the loaded template's own volume is not in
// the world. Instances get ids in the order they are instantiated, and the event order at the end
// follows from that.
TEST_F(Physics, TemplateInstancesGetTheirOwnVolumes) {
  define_template("测试/物理/弹", [](Builder& b) {
    // Without this body the instances would be body-less triggers and the zone would not hear
    // them.
    b.root().add<Body>()->kinematic = true;
    b.root().add<Volume>(Volume::circle(0.5f, true));
  });
  Object& zone = spawn(e, "zone", {0, 0}, Volume::box({4, 4}, true));
  zone.add<Recorder>();
  Object* proto = e.load("测试/物理/弹");
  ASSERT_NE(proto, nullptr);
  Object* a = e.instantiate(*proto, {-1, 0, 0}, 0);
  Object* b = e.instantiate(*proto, {1, 0, 0}, 0);
  // The log identifies objects by name, so the instances are renamed to tell them apart.
  a->name = "a";
  b->name = "b";
  EXPECT_EQ(world.volume_count(), 3u);
  EXPECT_LT(zone.get<Volume>()->id(), a->get<Volume>()->id());
  EXPECT_LT(a->get<Volume>()->id(), b->get<Volume>()->id());
  EXPECT_EQ(frame_log(app), "zone+a zone+b");
}

// ---------------------------------------------------------------- queries

TEST_F(Physics, OverlapCircleListsEachVolumeOnceByIdWithTriggersAndMask) {
  // The centre lies outside the query radius of 2.5, but the circle reaches in to x = 2.3, so
  // overlap counts and not the centre. Being created first, it also leads the result although it
  // is farther away than "a".
  spawn(e, "c", {2.8f, 0}, Volume::circle(0.5f), B::Kinematic);
  spawn(e, "a", {0, 0}, Volume::circle(0.5f, true));
  Object& off = spawn(e, "off", {0, 1}, Volume::circle(0.5f));
  off.get<Volume>()->set_enabled(false);
  spawn(e, "b", {-1, 0}, Volume::box({8, 0.5f}), B::None, 5);  // spans several cells
  spawn(e, "far", {20, 0}, Volume::circle(0.5f));
  auto names = [](const std::vector<Volume*>& v) {
    std::string s;
    for (Volume* x : v) s += x->object().name;
    return s;
  };
  // The null entries show that the query replaces the vector's contents; names() would dereference
  // them if they were kept.
  std::vector<Volume*> out{nullptr, nullptr};
  for (int frame = 0; frame < 2; ++frame) {  // before any step, then from the step's grids
    EXPECT_EQ(world.overlap_circle({0, 0}, 2.5f, out), 3u);
    EXPECT_EQ(names(out), "cab") << "frame " << frame;
    EXPECT_EQ(world.overlap_circle({0, 0}, 2.5f, out, kAllLayers & ~(1u << 5)), 2u);
    EXPECT_EQ(names(out), "ca");
    app.run_frames(1);
  }
}

// Only A is on layer 5, so masking that layer out reveals B behind it. B is a trigger, which shows
// that rays hit triggers too.
TEST_F(Physics, RayFindsNearestHitInMask) {
  spawn(e, "A", {-5, 0}, Volume::circle(0.5f), B::None, 5);
  spawn(e, "B", {0, 0}, Volume::box({2, 2}, true));
  spawn(e, "C", {5, 0}, Volume::circle(0.5f), B::Kinematic);
  app.run_frames(1);
  struct Case {
    uint32_t mask;
    float max;
    const char* hit;
    float distance;
  };
  const uint32_t no5 = kAllLayers & ~(1u << 5);
  for (Case c : {Case{kAllLayers, 30, "A", 4.5f}, Case{no5, 30, "B", 9}, Case{no5, 8, nullptr, 0},
                 Case{1u << 5, 30, "A", 4.5f}, Case{0, 30, nullptr, 0}}) {
    RayHit hit;
    // The direction has length 2, yet distances are in world units: A's near edge is at -5.5, 4.5
    // from the start. B's edge at -1 is 9 away, so a maximum of 8 finds nothing.
    bool got = world.raycast({-10, 0}, {2, 0}, c.max, c.mask, hit);
    ASSERT_EQ(got, c.hit != nullptr) << c.mask << " " << c.max;
    if (!got) continue;
    EXPECT_EQ(hit.volume->object().name, c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit.point.x, -10 + c.distance, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
  }
  RayHit hit;
  ASSERT_TRUE(world.raycast({0, 0}, {1, 0}, 30, no5, hit));
  EXPECT_EQ(hit.volume->object().name, "C") << "a ray starting inside a volume passes out of it";
}

// Volumes are ranked by their nearest z, the object's z minus half the depth, not by the object's
// z itself. "tall" sits at 1 with depth 4 and so starts at -1.
TEST_F(Physics, PointPickTakesSmallestZThenId) {
  auto at_z = [&](const char* name, float z, const Volume& v, int layer = 0) {
    Object& o = spawn(e, name, {0, 0}, v, B::None, layer);
    // spawn() places objects at z = 0, so the depth is set afterwards.
    o.set_position(Vec3{0, 0, z});
    return o.get<Volume>();
  };
  Volume tall = Volume::box({2, 2});
  tall.size.z = 4;
  at_z("back", 3, Volume::box({2, 2}));                // z from 2.5
  Volume* t = at_z("tall", 1, tall);                   // z from −1
  Volume* ball = at_z("ball", -0.5f, Volume::circle(1));  // z from −1.5, reaches 1 from the centre
  at_z("same", 0.5f, Volume::circle(1.5f));            // z from −1 like "tall", created later
  Volume* ignored = at_z("ignored", -9, Volume::box({2, 2}), PhysicsWorld::kIgnoreQueriesLayer);
  app.run_frames(1);
  // The point is 0.71 from the centre, inside the ball, whose front at -1.5 is the nearest. At
  // (0.9, 0.9) the distance is 1.27, so the ball no longer counts and "tall" ties with "same" at
  // -1.
  EXPECT_EQ(world.pick_point({0.5f, 0.5f}), ball);
  EXPECT_EQ(world.pick_point({0.9f, 0.9f}), t) << "outside the ball; the z tie goes to the lower id";
  EXPECT_EQ(world.pick_point({0.9f, 0.9f}, kAllLayers), ignored) << "only the default mask skips that layer";
  EXPECT_EQ(world.pick_point({5, 5}), nullptr);
}

// ---------------------------------------------------------------- shapes in the plane

struct ShapeCase {
  const char* name;
  Volume v;
  float angle;
  Vec3 scale;
  Vec2 probe;  // a small circle (radius 0.05) tested against the volume
  bool hit;
};

// Takes the volume by value so that a factory result can be adjusted inside the table's
// initialisers.
Volume with_center(Volume v, Vec3 c) {
  v.center = c;
  return v;
}

class ShapeProjection : public Physics, public ::testing::WithParamInterface<ShapeCase> {};

// The probe is small enough to act almost as a point, and the world holds one volume, so the count
// is a plain yes or no. The frame runs after the angle and scale are set, so the query sees the
// final shape.
TEST_P(ShapeProjection, SmallCircleOverlaps) {
  const ShapeCase& c = GetParam();
  Object& o = spawn(e, "o", {0, 0}, c.v);
  o.set_local_angle(c.angle);
  o.set_local_scale(c.scale);
  app.run_frames(1);
  std::vector<Volume*> out;
  EXPECT_EQ(world.overlap_circle(c.probe, 0.05f, out), c.hit ? 1u : 0u);
}

constexpr Vec3 kOne{1, 1, 1};
// Several rows come in pairs, one just inside and one just outside. A box turned by 45° has its
// corner at 1.414 on the x axis, while (0.8, 0.8), inside the unturned box, is now 0.13 beyond an
// edge. The capsule's height of 4 includes its caps, centred at y = ±1.5: (0.38, 1.8) is 0.48 from
// that centre and hits, (0.45, 1.95) is 0.64 away and misses.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeProjection,
    ::testing::Values(
        ShapeCase{"CircleTakesLargestScale", Volume::circle(1), 0, {1, 1, 3}, {2.9f, 0}, true},
        ShapeCase{"CircleEdge", Volume::circle(1), 0, kOne, {1.1f, 0}, false},
        ShapeCase{"TurnedBoxCornerReachesOut", Volume::box({2, 2}), 45, kOne, {1.38f, 0}, true},
        ShapeCase{"TurnedBoxEdgeIsCloser", Volume::box({2, 2}), 45, kOne, {0.8f, 0.8f}, false},
        ShapeCase{"BoxScalesWithObject", Volume::box({1, 1}), 0, {4, 1, 1}, {1.9f, 0}, true},
        ShapeCase{"BoxScaledOnlyAlongX", Volume::box({1, 1}), 0, {4, 1, 1}, {0, 0.6f}, false},
        ShapeCase{"BoxCentreTurnsWithObject", with_center(Volume::box({1, 1}), {2, 0, 0}), 90, kOne, {0, 2}, true},
        ShapeCase{"BoxCentreNotLeftBehind", with_center(Volume::box({1, 1}), {2, 0, 0}), 90, kOne, {2, 0}, false},
        ShapeCase{"CapsuleStandsAlongY", Volume::capsule(4, 0.5f), 0, kOne, {0, 1.9f}, true},
        ShapeCase{"CapsuleIsThinAcross", Volume::capsule(4, 0.5f), 0, kOne, {0.6f, 0}, false},
        ShapeCase{"CapsuleRoundedEnd", Volume::capsule(4, 0.5f), 0, kOne, {0.38f, 1.8f}, true},
        ShapeCase{"CapsuleEndIsNotSquare", Volume::capsule(4, 0.5f), 0, kOne, {0.45f, 1.95f}, false},
        ShapeCase{"CapsuleTurnedLiesAlongX", Volume::capsule(4, 0.5f), 90, kOne, {-1.9f, 0}, true},
        ShapeCase{"CapsuleHeightScalesWithY", Volume::capsule(4, 0.5f), 0, {1, 2, 1}, {0, 3.9f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
