// Templates, cloning with reference remapping, scenes and keep-alive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/headless_app.h"

using namespace eng;

namespace {
// Exercises registered templates and scenes through an engine: building a template, cloning it,
// loading scenes and re-parenting objects. The suite registers two templates once, and each test
// then runs on its own engine, which builds a template on load. Definitions live outside the
// engine, so one made inside a test can be seen by an engine created later. The component declared
// here holds references into its own template and to another one, which lets the clone test tell
// redirected references from kept ones.
class Holder : public Comp<Holder> {
 public:
  Ref<Object> stage;       // a child of the same template
  Ref<Object> other;       // another template
  Ref<Holder> self_ref;    // a component of the same template
  std::vector<Ref<Object>> list;
  int value = 0;
};

struct Templates : ::testing::Test {
  HeadlessApp app;
  Engine& e = app.engine();
  static void SetUpTestSuite() {
    define_template("测试/子弹", [](Builder& b) {
      b.root().add<Holder>()->value = 1;
    });
    define_template("测试/炮台", [](Builder& b) {
      Object& r = b.root();
      Object& front = b.child(r, "前");
      Object& back = b.child(r, "后");
      back.set_active(false);
      // With this offset a clone placed at (3, 4, 0) must have its second child at (3, 3, 0),
      // which the clone test checks.
      back.set_local_position({0, -1, 0});
      auto* h = r.add<Holder>();
      h->stage = Ref<Object>(&front);
      h->other = b.load("测试/子弹");
      h->self_ref = Ref<Holder>(h);
      // References inside a container must be remapped as well as plain fields; the clone test
      // looks at index 1, the inactive child.
      h->list = {Ref<Object>(&front), Ref<Object>(&back)};
      h->value = 42;
    });
  }
};
}  // namespace

TEST_F(Templates, InspectWithoutInstantiatingAndMissingIsNone) {
  Object* t = e.load("测试/炮台");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->name, "炮台");
  EXPECT_TRUE(t->prototype());
  EXPECT_EQ(t->get<Holder>()->value, 42);
  EXPECT_FALSE(t->find_child("后")->active_self());
  EXPECT_EQ(e.load("测试/炮台"), t) << "built once";
  EXPECT_EQ(e.load("测试/没有这个"), nullptr);
  EXPECT_EQ(e.find("炮台"), nullptr) << "prototypes are not scene objects";
}

TEST_F(Templates, AnUndefinedTemplateIsMissingForEnginesBuiltLater) {
  define_template("测试/临时", [](Builder& b) { b.root().add<Holder>()->value = 7; });
  // Loading before the undefine matters: it makes this engine build its prototype, which must then
  // outlive the definition.
  ASSERT_NE(e.load("测试/临时"), nullptr);
  undefine_template("测试/临时");
  undefine_template("测试/临时");  // a second time is no error
  EXPECT_FALSE(template_defined("测试/临时"));
  EXPECT_NE(e.load("测试/临时"), nullptr) << "an engine keeps what it built";
  // A new engine has built nothing yet, so its load depends on the definitions that remain.
  HeadlessApp later;
  EXPECT_EQ(later.engine().load("测试/临时"), nullptr);
}

TEST_F(Templates, CloneRemapsInternalReferencesOnly) {
  Object* t = e.load("测试/炮台");
  Object* c = e.instantiate(*t, {3, 4, 0}, 0);
  auto* h = c->get<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_NE(h, t->get<Holder>());
  EXPECT_EQ(h->stage.get(), c->find_child("前")) << "internal object reference follows the copy";
  EXPECT_EQ(h->self_ref.get(), h) << "internal component reference follows the copy";
  EXPECT_EQ(h->list[1].get(), c->find_child("后"));
  EXPECT_EQ(h->other.get(), e.load("测试/子弹")) << "reference to another template stays";
  EXPECT_FALSE(c->find_child("后")->active_in_hierarchy());
  EXPECT_EQ(c->find_child("后")->position(), (Vec3{3, 3, 0}));
  // Cloning a live object copies its current state.
  h->value = 7;
  // The source is now a clone, so its internal references point into that clone and have to be
  // remapped again, this time to the second copy.
  Object* c2 = e.instantiate(*c, {0, 0, 0}, 0);
  EXPECT_EQ(c2->get<Holder>()->value, 7);
  EXPECT_EQ(c2->get<Holder>()->stage.get(), c2->find_child("前"));
}

TEST_F(Templates, SceneLoadKeepsKeepAliveObjectsAndRaisesLoaded) {
  define_scene(0, "启动", [] {
    Object& keep = create("常驻");
    keep.keep_alive();
    create("临时");
  });
  define_scene(1, "主菜单", [] { create("菜单"); });
  std::vector<int> loaded;
  int key = 0;
  // The address of key serves as the listener's identity; its value is not used.
  e.scene_loaded.add(&key, [&](int i) {
    loaded.push_back(i);
    // Passes for scene 0 whatever exists, but for scene 1 only if the menu object is found, so the
    // event has to come after the scene's function has created its objects.
    EXPECT_NE(find("菜单") != nullptr || i == 0, false);
  });
  ASSERT_TRUE(e.load_scene(0));
  EXPECT_EQ(e.find("临时"), nullptr) << "applied on the next frame";
  app.run_frames(1);
  // Taken as Ref rather than raw pointers because the next scene load destroys one of the objects;
  // its Ref then tests false, where a raw pointer would dangle.
  Ref<Object> keep(e.find("常驻")), temp(e.find("临时"));
  ASSERT_TRUE(keep);
  ASSERT_TRUE(temp);
  EXPECT_TRUE(e.load_scene("主菜单"));
  // An unknown name returns false and leaves the pending request alone: the frame below still
  // switches to the scene asked for just before.
  EXPECT_FALSE(e.load_scene("不存在"));
  app.run_frames(1);
  EXPECT_TRUE(keep);
  EXPECT_FALSE(temp);
  EXPECT_NE(e.find("菜单"), nullptr);
  EXPECT_EQ(e.scene_index(), 1);
  EXPECT_EQ(e.scene_name(), "主菜单");
  EXPECT_EQ(loaded, (std::vector<int>{0, 1}));
}

TEST_F(Templates, NewerSceneRequestInTheSameFrameWins) {
  define_scene(2, "甲", [] { create("甲物"); });
  define_scene(3, "乙", [] { create("乙物"); });
  // Both requests come before a frame runs, so the second replaces the first while it is still
  // pending.
  e.load_scene("甲");
  e.load_scene("乙");
  app.run_frames(1);
  EXPECT_EQ(e.scene_name(), "乙");
  EXPECT_EQ(e.find("甲物"), nullptr);
}

TEST_F(Templates, ParentingKeepsWorldOrLocal) {
  Object& p = e.create("p");
  p.set_position(Vec3{10, 0, 0});
  p.set_angle(90);
  p.set_local_scale({2, 2, 1});
  Object& a = e.create("a");
  a.set_position(Vec3{10, 2, 0});
  // Keeps the world position: the offset (0, 2) from the parent, turned back by 90° and divided by
  // the scale 2, gives local (1, 0).
  a.set_parent(&p, true);
  EXPECT_NEAR(a.position().x, 10, 1e-4);
  EXPECT_NEAR(a.position().y, 2, 1e-4);
  EXPECT_NEAR(a.local_position().x, 1, 1e-4) << "up of a 90° parent is -x";
  Object& b = e.create("b");
  b.set_local_position({1, 0, 0});
  // Keeps the local position instead: (1, 0) doubled and turned by 90° is (0, 2), which added to
  // (10, 0) lands on the same world point (10, 2).
  b.set_parent(&p, false);
  EXPECT_NEAR(b.position().x, 10, 1e-4);
  EXPECT_NEAR(b.position().y, 2, 1e-4);
  EXPECT_EQ(p.child(0), &a);
  EXPECT_EQ(p.child(1), &b);
  EXPECT_EQ(e.find("p/b"), &b);
}
