// Named messages and multicast events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/headless_app.h"

using namespace eng;

namespace {
// Receivers write what they got into this log, so a test can check both how many handlers a
// message reached and which ones, in order. The message tests send by name to objects carrying
// several components, including one without any handlers. The event tests use no log of this kind
// but subscribe callbacks directly and look at what happens when the list changes during a raise
// or a subscriber is destroyed.
std::vector<std::string> g_got;

class Base : public Comp<Base> {
 public:
  virtual void 初始化() { g_got.push_back("base()"); }
  void 初始化_int(int v) { g_got.push_back("base(int " + std::to_string(v) + ")"); }
  void 名字(std::string s) { g_got.push_back("base(str " + s + ")"); }
  static void messages(MessageTable& t) {
    // The handler is virtual, so a derived class that overrides it needs no entry of its own. The
    // next line registers a second handler under the same name, told apart by its argument.
    t.on<&Base::初始化>("初始化");
    t.on<&Base::初始化_int>("初始化");
    t.on<&Base::名字>("名字");
  }
};
class Derived : public Comp<Derived, Base> {
 public:
  void 初始化() override { g_got.push_back("derived()"); }
};
class Extra : public Comp<Extra, Base> {
 public:
  void 攻击() { g_got.push_back("extra.攻击"); }
  static void messages(MessageTable& t) { t.on<&Extra::攻击>("攻击"); }
};
class Silent : public Comp<Silent> {};

struct Messages : ::testing::Test {
  HeadlessApp app;
  Engine& e = app.engine();
  void SetUp() override { g_got.clear(); }
};
}  // namespace

TEST_F(Messages, OverloadsByArgumentTypeInheritanceAndOverride) {
  Object& o = e.create("o");
  o.add<Base>();
  o.add<Silent>();
  o.add<Derived>();
  o.add<Extra>();
  EXPECT_EQ(send(&o, "初始化"), 3);
  // Handlers run in the order the components were added; the last "base()" comes from Extra, which
  // inherits the handler unchanged.
  EXPECT_EQ(g_got, (std::vector<std::string>{"base()", "derived()", "base()"}));
  g_got.clear();
  EXPECT_EQ(send(&o, "初始化", 5), 3);
  EXPECT_EQ(g_got.front(), "base(int 5)");
  g_got.clear();
  EXPECT_EQ(send(&o, "初始化", 5.0f), 0) << "a float is another message than an int";
  EXPECT_EQ(send(&o, "攻击"), 1) << "inherited tables keep the class's own entries";
  // The text literal must reach the handler that takes a std::string, in all three components.
  EXPECT_EQ(send(&o, "名字", "甲"), 3);
  EXPECT_EQ(g_got.back(), "base(str 甲)");
}

TEST_F(Messages, NoReceiverNoneAndInactiveTargets) {
  Object& o = e.create("o");
  o.add<Silent>();
  EXPECT_EQ(send(&o, "初始化"), 0);
  EXPECT_EQ(send(nullptr, "初始化"), 0);
  EXPECT_EQ(send_dynamic(&o, "从来没有人用过的名字"), 0);
  auto* b = o.add<Base>();
  b->set_enabled(false);
  o.set_active(false);
  EXPECT_EQ(send(&o, "初始化"), 1) << "disabled components on inactive objects still receive";
  EXPECT_EQ(send_dynamic(&o, "初始化"), 1);
}

TEST(Events, SnapshotOrderDuplicatesAndLastRemoval) {
  HeadlessApp app;
  Event<int> ev;
  std::vector<std::string> calls;
  int key_a = 0, key_b = 0;
  ev.add(&key_a, [&](int v) { calls.push_back("a" + std::to_string(v)); });
  ev.add(&key_b, [&](int v) {
    calls.push_back("b" + std::to_string(v));
    // Every raise adds one more of these, and each is first called in the raise after the one that
    // added it.
    ev.add(&key_b, [&](int) { calls.push_back("late"); });  // not part of this raise
  });
  ev.add(&key_a, [&](int v) { calls.push_back("a'" + std::to_string(v)); });
  ev.raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a'1"}));
  calls.clear();
  ev.remove(&key_a);  // removes the last "a" subscription only
  ev.remove(&calls);  // absent: no-op
  ev.raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2", "late"}));
  // Three subscriptions plus one from the first raise, less the removed one, plus one from the
  // second raise give four.
  EXPECT_EQ(ev.size(), 4u);
}

TEST(Events, DestroyedComponentSubscriberIsSkipped) {
  HeadlessApp app;
  struct L : Comp<L> {
    int n = 0;
    void hit(int) { ++n; }
  };
  Event<int> ev;
  Object& o = app.engine().create("o");
  auto* l = o.add<L>();
  ev.add<&L::hit>(l);
  // The same method subscribed twice is called twice per raise. Removing it once leaves one, so
  // the count goes from 2 to 3 on the next raise.
  ev.add<&L::hit>(l);
  ev.raise(0);
  EXPECT_EQ(l->n, 2);
  ev.remove<&L::hit>(l);
  ev.raise(0);
  EXPECT_EQ(l->n, 3);
  app.engine().destroy(&o);
  app.run_frames(1);
  ev.raise(0);  // must not touch the freed component
  // The subscription outlives its component: it is skipped, but still counted.
  EXPECT_EQ(ev.size(), 1u);
}
