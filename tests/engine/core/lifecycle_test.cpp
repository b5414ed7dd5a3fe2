// Lifecycle order: spawn -> enable -> caller's message -> first run next frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/headless_app.h"

using namespace eng;

namespace {
// Shared by all tests in this file. The fixture clears it before each test; a plain TEST has to do
// so itself.
std::vector<std::string> g_log;
inline constexpr Message<int> 设置{"设置"};

// Writes one entry per callback, prefixed with the tag as it is at that moment. A tag set after
// add() therefore shows up only from the first run on, since create and enable have already been
// logged as "p".
class Probe : public Comp<Probe> {
 public:
  std::string tag = "p";
  void on_create() override { g_log.push_back(tag + ".create"); }
  void on_enable() override { g_log.push_back(tag + ".enable"); }
  void on_first_run() override { g_log.push_back(tag + ".first"); }
  void on_frame() override { g_log.push_back(tag + ".frame"); }
  void on_disable() override { g_log.push_back(tag + ".disable"); }
  void on_destroy() override { g_log.push_back(tag + ".destroy"); }
  void 设置(int v) { g_log.push_back(tag + ".msg" + std::to_string(v)); }
  // The :: is needed because inside the class the bare name means the member function and not the
  // message constant.
  static void messages(MessageTable& t) { t.on<&Probe::设置>(::设置); }
};

// Adds a Probe to its own object during its first frame update.
class Spawner : public Comp<Spawner> {
 public:
  bool done = false;
  void on_frame() override {
    // Without this guard each further frame would add another Probe.
    if (done) return;
    done = true;
    auto* p = object().add<Probe>();
    p->tag = "late";
    g_log.push_back("spawner.added");
  }
};

// Each test gets its own app and engine. e is initialised from app, so app has to be declared
// first.
struct Lifecycle : ::testing::Test {
  HeadlessApp app;
  Engine& e = app.engine();
  void SetUp() override { g_log.clear(); }
};
}  // namespace

TEST_F(Lifecycle, SpawnEnableMessageThenFirstRunNextFrame) {
  define_template("测试/探针", [](Builder& b) { b.root().add<Probe>(); });
  Object* proto = e.load("测试/探针");
  ASSERT_NE(proto, nullptr);
  EXPECT_TRUE(g_log.empty()) << "a template's components get no callbacks";

  // Create and enable run inside this call, so the message sent right after it already finds an
  // enabled component.
  Object* o = e.instantiate(*proto, {1, 2, 0}, 90, nullptr);
  o->set_tag("Enemy");
  send(o, 设置, 7);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.create", "p.enable", "p.msg7"}));
  EXPECT_EQ(o->position(), (Vec3{1, 2, 0}));
  EXPECT_FLOAT_EQ(o->angle(), 90);

  app.run_frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.create", "p.enable", "p.msg7", "p.first", "p.frame"}));
}

TEST_F(Lifecycle, ComponentAddedDuringFrameRunsFirstOnNextFrame) {
  Object& o = e.create("o");
  o.add<Spawner>();
  app.run_frames(1);
  // Created and enabled inside add(), before the spawner names it.
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.create", "p.enable", "spawner.added"}));
  g_log.clear();
  // The spawner returns early this time, so the log holds only the Probe's first run and frame,
  // now under its new tag.
  app.run_frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"late.first", "late.frame"}));
}

TEST_F(Lifecycle, InactiveObjectCreatesWhenFirstActivated) {
  Object& o = e.create("o");
  o.set_active(false);
  o.add<Probe>();
  // The handler runs before on_create here, so a message handler cannot count on what on_create
  // sets up.
  send(&o, 设置, 1);  // messages reach inactive objects
  app.run_frames(2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.msg1"}));
  o.set_active(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.msg1", "p.create", "p.enable"}));
  // Switching off and on again repeats disable and enable but not create. The first run is still
  // owed after the toggle and happens once, in the next frame.
  o.set_active(false);
  o.set_active(true);
  app.run_frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.msg1", "p.create", "p.enable", "p.disable", "p.enable", "p.first",
                                             "p.frame"}));
}

TEST_F(Lifecycle, DisabledComponentWaitsForFirstRunAndGetsNoFrames) {
  Object& o = e.create("o");
  auto* p = o.add<Probe>();
  p->set_enabled(false);
  app.run_frames(2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.create", "p.enable", "p.disable"}));
  p->set_enabled(true);
  app.run_frames(1);
  // Only the last two entries are checked, as set_enabled(true) has put another "p.enable" before
  // them.
  EXPECT_EQ(g_log.back(), "p.frame");
  EXPECT_EQ(g_log[g_log.size() - 2], "p.first");
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrameAndHandlesReadNone) {
  Object& o = e.create("o");
  Object& child = e.create("c", &o);
  child.add<Probe>()->tag = "c";
  // Only the parent is destroyed below; the second handle shows that its child goes with it.
  Ref<Object> ro(&o), rc(&child);
  app.run_frames(1);
  g_log.clear();
  e.destroy(&o);
  e.destroy(&o);  // idempotent
  EXPECT_TRUE(ro) << "a marked object still exists until the end of the frame";
  EXPECT_TRUE(o.destroyed_pending());
  EXPECT_EQ(send(&child, 设置, 3), 1) << "and still answers messages";
  app.run_frames(1);
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rc);
  // One disable and one destroy, although destroy() was called twice.
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.msg3", "c.disable", "c.destroy"}))
      << "no new frame callbacks once marked";
}

TEST_F(Lifecycle, DelayedDestroyRunsOnScaledTime) {
  Object& o = e.create("o");
  Ref<Object> r(&o);
  e.destroy(&o, 0.1);
  // A frame is 0.02 s, so the 0.1 s delay takes five. Four pass here, the twenty at time scale 0
  // add nothing, and the single one after them completes it.
  app.run_frames(4);
  EXPECT_TRUE(r);
  e.set_time_scale(0);
  app.run_frames(20);
  EXPECT_TRUE(r) << "paused time holds delayed destroys";
  e.set_time_scale(1);
  app.run_frames(1);
  EXPECT_FALSE(r);
}

TEST_F(Lifecycle, HandleSlotReuseDoesNotRevive) {
  Object& a = e.create("a");
  Ref<Object> old(&a);
  e.destroy(&a);
  // Destruction waits for the end of a frame, so without this run the slot would still be occupied
  // when b is created.
  app.run_frames(1);
  Object& b = e.create("b");
  EXPECT_EQ(old.handle().index, b.handle().index) << "slot reused";
  EXPECT_FALSE(old) << "but the old generation reads none";
}

// The handle outlives the engine it came from. The inner scope must end before the second engine
// starts, and the new object then takes the same slot, so only the generation can tell the two
// apart.
TEST(Handles, ReferenceFromAnEarlierEngineReadsNone) {
  Ref<Object> old;
  {
    HeadlessApp first;
    old = Ref<Object>(&first.engine().create("甲"));
  }
  HeadlessApp second;
  second.engine().create("乙");
  EXPECT_FALSE(old) << "slot 1 exists again, but not with that generation";
}

namespace {
// Two kinds that log their frame updates; the test uses them nowhere else, so
// the process has seen them in no other order.
class 先用甲 : public Comp<先用甲> {
 public:
  void on_frame() override { g_log.push_back("甲"); }
};
class 先用乙 : public Comp<先用乙> {
 public:
  void on_frame() override { g_log.push_back("乙"); }
};
}  // namespace

// Type-by-type updates follow the order in which this engine first used each
// type: an earlier engine of the process that used them the other way round
// changes nothing.
TEST(Lifecycle引擎, EachEngineRanksTypesByItsOwnFirstUse) {
  const struct {
    bool 甲在前;
    std::vector<std::string> 期望;
  } cases[] = {{false, {"乙", "甲"}}, {true, {"甲", "乙"}}};
  // The cases use the types in opposite orders within one process. A ranking kept from the first
  // pass would give 乙, 甲 again in the second and fail.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.甲在前);
    HeadlessApp app;
    Object& o = app.engine().create("物体");
    if (c.甲在前) o.add<先用甲>();
    o.add<先用乙>();
    if (!c.甲在前) o.add<先用甲>();
    app.run_frames(1);
    // Drops the first frame's entries, so that just one ordinary frame is compared.
    g_log.clear();
    app.run_frames(1);
    EXPECT_EQ(g_log, c.期望);
  }
}
