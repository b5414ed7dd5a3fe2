// The object cache front: taking creates a named, active instance; handing back destroys.
#include "engine/core/log.h"
#include "game/core/物品缓存.h"
#include "../core/游戏测试夹具.h"

namespace {

// Checks that taking by template or by path makes a new instance, and that handing one back
// destroys it instead of storing it. Taking by name only draws on entries already in 普通缓存组, which
// the last test fills by hand.
struct 物品缓存测试 : 游戏测试 {
  void SetUp() override {
    eng::define_template("测试/缓存/子弹", [](eng::Builder& b) {
      b.root().set_active(false);  // stored inactive: taking activates it
      b.child(b.root(), "尾焰");
    });
  }
};

}  // namespace

TEST_F(物品缓存测试, TakingCreatesAnActiveNamedInstance) {
  eng::Object* tpl = eng::load("测试/缓存/子弹");
  ASSERT_NE(tpl, nullptr);
  eng::Object& parent = e.create("父物体");
  eng::Object* o = 物品缓存::取_普通缓存组(tpl, {1, 2, 0}, {0, 0, 45}, &parent);
  ASSERT_NE(o, nullptr);
  EXPECT_NE(o, tpl);
  // The name is the last part of the template's path, with nothing added.
  EXPECT_EQ(o->name, "子弹");
  EXPECT_TRUE(o->active_in_hierarchy());
  EXPECT_EQ(o->position(), (eng::Vec3{1, 2, 0}));
  EXPECT_FLOAT_EQ(o->angle(), 45);
  EXPECT_EQ(o->parent(), &parent);
  EXPECT_NE(o->find_child("尾焰"), nullptr);

  eng::Object* by_path = 物品缓存::创建("测试/缓存/子弹", {3, 0, 0}, 90);
  ASSERT_NE(by_path, nullptr);
  EXPECT_EQ(by_path->name, "子弹");
  EXPECT_EQ(by_path->parent(), nullptr);
  EXPECT_TRUE(by_path->active_self());
}

TEST_F(物品缓存测试, MissingTemplatesCreateNothing) {
  eng::LogCapture log;
  // A null template and an unknown path each log one warning and return null.
  EXPECT_EQ(物品缓存::取_普通缓存组(nullptr, {}, {}, nullptr), nullptr);
  EXPECT_EQ(物品缓存::创建("测试/缓存/没有", {}, 0), nullptr);
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 2u);
}

TEST_F(物品缓存测试, HandingBackDestroysAndNothingIsKept) {
  eng::Object* o = 物品缓存::创建("测试/缓存/子弹", {}, 0);
  // The reference can be tested after the object is gone, when the plain pointer may no longer be
  // used.
  eng::Ref<eng::Object> ref = o->ref();
  物品缓存::存_普通缓存组(o);
  物品缓存::存_普通缓存组(nullptr);
  app.run_frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(物品缓存::取_普通缓存组("子弹"), nullptr);
}

TEST_F(物品缓存测试, TakingByNameReturnsTheFirstLiveEntryOnce) {
  eng::Object& dead = e.create("子弹");
  eng::Object& a = e.create("子弹");
  eng::Object& b = e.create("子弹");
  物品缓存::普通缓存组["子弹"] = {dead.ref(), a.ref(), b.ref()};
  eng::destroy(&dead);
  // The frame completes the destruction, so the first entry is empty and must be skipped: three
  // entries give two takes, then null.
  app.run_frames(1);
  EXPECT_EQ(物品缓存::取_普通缓存组("子弹"), &a);
  EXPECT_EQ(物品缓存::取_普通缓存组("子弹"), &b);
  EXPECT_EQ(物品缓存::取_普通缓存组("子弹"), nullptr);
}
