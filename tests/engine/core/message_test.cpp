// Named messages and multicast events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/headless/headless_app.h"

using namespace eng;

namespace {
std::vector<std::string> g_got;

// One name, three messages: overloads by argument type are distinct.
inline constexpr Message<> 初始化{"初始化"};
// Has the same id as the message without argument, because the id comes from the name alone; the
// argument type is what separates them. The float variant has no handler in this file and so must
// reach nobody.
inline constexpr Message<int> 初始化_数{"初始化"};
inline constexpr Message<float> 初始化_小数{"初始化"};
inline constexpr Message<std::string> 名字{"名字"};
inline constexpr Message<> 攻击{"攻击"};

struct 记录 {
  int 伤害 = 0;
};
// Exists to show that a shared_ptr to a derived record is accepted where the message declares the
// base record.
struct 特别记录 : 记录 {};
inline constexpr Message<std::shared_ptr<记录>> 生命变化{"生命变化"};

// The handlers log which class answered and with what argument. 初始化 is virtual and registered
// through a pointer to the Base member, so a subclass override is reached without being registered
// again.
class Base : public Comp<Base> {
 public:
  virtual void 初始化() { g_got.push_back("base()"); }
  void 初始化_int(int v) { g_got.push_back("base(int " + std::to_string(v) + ")"); }
  void 名字(std::string s) { g_got.push_back("base(str " + s + ")"); }
  void 受击(const std::shared_ptr<记录>& r) { g_got.push_back("base(hit " + std::to_string(r->伤害) + ")"); }
  static void messages(MessageTable& t) {
    t.on<&Base::初始化>(::初始化);
    t.on<&Base::初始化_int>(初始化_数);
    t.on<&Base::名字>(::名字);
    t.on<&Base::受击>(生命变化);
  }
};
// Has no messages() of its own and answers through Base's registrations, with only the virtual
// handler replaced.
class Derived : public Comp<Derived, Base> {
 public:
  void 初始化() override { g_got.push_back("derived()"); }
};
// Its messages() hides Base's and names just one handler, yet the Base handlers still answer: the
// table combines the entries of the whole class chain, so a subclass lists only what it adds.
class Extra : public Comp<Extra, Base> {
 public:
  void 攻击() { g_got.push_back("extra.攻击"); }
  static void messages(MessageTable& t) { t.on<&Extra::攻击>(::攻击); }
};
class Silent : public Comp<Silent> {};

struct Messages : ::testing::Test {
  HeadlessApp app;
  Engine& e = app.engine();
  void SetUp() override { g_got.clear(); }
};

// ---- what does not compile ----
template <class M, class T>
constexpr bool sendable = requires(Object* o, const M& m, T&& a) { eng::send(o, m, std::forward<T>(a)); };
// The requires expression turns a send that would not compile into false. It has to depend on a
// template parameter; otherwise the bad call would be a plain compile error.
template <class M>
constexpr bool sendable_bare = requires(Object* o, const M& m) { eng::send(o, m); };
using 数消息 = Message<int>;
using 小数消息 = Message<float>;
using 记录消息 = Message<std::shared_ptr<记录>>;

// short and bool fit into int without loss and are accepted. The rule below is about narrowing and
// not about demanding the identical type.
static_assert(sendable<数消息, int> && sendable<数消息, short&> && sendable<数消息, bool>);
static_assert(!sendable<数消息, float>, "5.0f is no int: a narrowed argument would reach the int handler");
static_assert(!sendable<小数消息, int>, "nor is an int a float");
static_assert(!sendable<数消息, std::string>);
static_assert(!sendable<数消息, const char*>);
static_assert(sendable<Message<std::string>, const char (&)[4]>, "a literal converts to the declared string");
static_assert(sendable<记录消息, std::shared_ptr<特别记录>>, "a derived record converts to the declared one");
static_assert(!sendable<记录消息, 记录>, "a record by value is not the declared shared record");
static_assert(!sendable<记录消息, int>);
static_assert(!sendable<Message<>, int>, "a message without argument takes none");
static_assert(sendable_bare<Message<>> && !sendable_bare<数消息>, "a message with argument needs it");
template <class S>
constexpr bool sendable_name = requires(Object* o, S s) { eng::send(o, s); };
static_assert(!sendable_name<const char*> && !sendable_name<std::string_view>, "bare names are no messages");

static_assert(handler_for<&Base::初始化, Message<>>);
static_assert(handler_for<&Base::初始化_int, 数消息>);
static_assert(handler_for<&Base::受击, 记录消息>, "const& of the declared type is fine");
// Registration is stricter than sending: a sender's argument may convert, but a handler's
// parameter must be the declared type or a const reference to it.
static_assert(!handler_for<&Base::初始化_int, 小数消息>, "registering needs the declared type exactly");
static_assert(!handler_for<&Base::初始化_int, Message<>>);
static_assert(!handler_for<&Base::初始化, 数消息>);
// A std::string parameter could be built from a const char*, but that conversion does not count
// here.
static_assert(!handler_for<&Base::名字, Message<const char*>>);

// Ids are compile-time constants: a send has nothing to look up by name.
static_assert(初始化.id == msg_id("初始化") && 初始化.id == 初始化_数.id && 初始化.id != 攻击.id);
}  // namespace

TEST_F(Messages, OverloadsByArgumentTypeInheritanceAndOverride) {
  Object& o = e.create("o");
  o.add<Base>();
  o.add<Silent>();
  o.add<Derived>();
  o.add<Extra>();
  // The result is the number of handlers reached, in the order the components were added. Silent
  // contributes none, and Extra answers with the inherited base().
  EXPECT_EQ(send(&o, 初始化), 3);
  EXPECT_EQ(g_got, (std::vector<std::string>{"base()", "derived()", "base()"}));
  g_got.clear();
  EXPECT_EQ(send(&o, 初始化_数, 5), 3);
  EXPECT_EQ(g_got.front(), "base(int 5)");
  g_got.clear();
  EXPECT_EQ(send(&o, 初始化_小数, 5.0f), 0) << "a float is another message than an int";
  EXPECT_EQ(send(&o, 攻击), 1) << "inherited tables keep the class's own entries";
  EXPECT_EQ(send(&o, 名字, "甲"), 3);
  EXPECT_EQ(g_got.back(), "base(str 甲)");
}

TEST_F(Messages, TypedSendReachesTheTypedHandlerWithTheConvertedArgument) {
  Object& o = e.create("o");
  o.add<Base>();
  auto r = std::make_shared<特别记录>();
  r->伤害 = 7;
  EXPECT_EQ(send(&o, 生命变化, r), 1);
  // A temporary record works too, since the shared pointer keeps it alive for as long as the
  // handler needs it.
  EXPECT_EQ(send(&o, 生命变化, std::make_shared<记录>(记录{9})), 1);
  EXPECT_EQ(g_got, (std::vector<std::string>{"base(hit 7)", "base(hit 9)"}));
}

TEST_F(Messages, SameNameDeclaredElsewhereIsTheSameMessage) {
  // Declared as a separate constant on purpose: delivery depends on name and argument type, not on
  // which constant object is passed.
  static constexpr Message<int> 别处的初始化{"初始化"};
  Object& o = e.create("o");
  o.add<Base>();
  EXPECT_EQ(send(&o, 别处的初始化, 2), 1);
  EXPECT_EQ(g_got, (std::vector<std::string>{"base(int 2)"}));
}

TEST_F(Messages, SendDynamicFindsTheDeclaredHandlers) {
  Object& o = e.create("o");
  o.add<Base>();
  o.add<Derived>();
  o.add<Extra>();
  const std::string 初始化名 = "初始化", 攻击名 = "攻击";  // names read from data
  // Base also has an int handler under this name, but only the three handlers without argument
  // run.
  EXPECT_EQ(send_dynamic(&o, 初始化名), 3);
  EXPECT_EQ(send_dynamic(&o, 攻击名), 1);
  EXPECT_EQ(g_got, (std::vector<std::string>{"base()", "derived()", "base()", "extra.攻击"}));
  EXPECT_EQ(send_dynamic(&o, "名字"), 0) << "the run-time form carries no argument";
  // A prefix of a registered name does not match.
  EXPECT_EQ(send_dynamic(&o, "初始"), 0);
}

TEST_F(Messages, NoReceiverNoneAndInactiveTargets) {
  Object& o = e.create("o");
  o.add<Silent>();
  EXPECT_EQ(send(&o, 初始化), 0);
  EXPECT_EQ(send(nullptr, 初始化), 0);
  EXPECT_EQ(send_dynamic(&o, "从来没有人用过的名字"), 0);
  EXPECT_EQ(send_dynamic(nullptr, "初始化"), 0);
  // Disabled and inactive block frame callbacks but not messages, so a handler must be ready to
  // run in that state.
  auto* b = o.add<Base>();
  b->set_enabled(false);
  o.set_active(false);
  EXPECT_EQ(send(&o, 初始化), 1) << "disabled components on inactive objects still receive";
  EXPECT_EQ(send_dynamic(&o, "初始化"), 1);
}

TEST_F(Messages, SendsNeverTouchTheNameRegistry) {
  Object& o = e.create("o");
  o.add<Base>();  // builds the handler table: registers its names
  o.add<Extra>();
  // Read after both add() calls, because building their handler tables does use the registry and
  // would otherwise be counted.
  const uint64_t before = msg_registry_uses();
  for (int i = 0; i < 100; ++i) {
    send(&o, 初始化);
    send(&o, 初始化_数, i);
    send(&o, 生命变化, std::make_shared<记录>());
    send_dynamic(&o, "攻击");
    send_dynamic(&o, "没有这个名字");
  }
  EXPECT_EQ(msg_registry_uses(), before);
  // Per round, Base and Extra each take 初始化, its int form and 生命变化, which makes six. Extra alone
  // takes 攻击, and the unknown name reaches nobody: 7 times 100 rounds.
  EXPECT_EQ(g_got.size(), 700u);  // 7 deliveries a round
}

// "costarring" and "liquid" have the same 32-bit id.
inline constexpr Message<> 撞名甲{"costarring"};
inline constexpr Message<> 撞名乙{"liquid"};
// The tests below need a real id collision. If the id function changed, this would stop the build
// instead of letting them pass without testing anything.
static_assert(撞名甲.id == 撞名乙.id);

TEST_F(Messages, ANameWithAnotherNamesIdReachesNobody) {
  struct Listener : Comp<Listener> {
    int n = 0;
    void got() { ++n; }
    static void messages(MessageTable& t) { t.on<&Listener::got>(撞名甲); }
  };
  Object& o = e.create("o");
  auto* l = o.add<Listener>();
  // Equal ids are not enough for delivery: the name is compared as well, in both the typed and the
  // run-time form.
  EXPECT_EQ(send(&o, 撞名乙), 0);
  EXPECT_EQ(send_dynamic(&o, "liquid"), 0);
  EXPECT_EQ(send(&o, 撞名甲), 1);
  EXPECT_EQ(l->n, 1);
}

TEST(MessagesDeathTest, HandlersForTwoNamesWithOneIdStopTheProgram) {
  struct Both : Comp<Both> {
    void a() {}
    void b() {}
    static void messages(MessageTable& t) {
      t.on<&Both::a>(撞名甲);
      t.on<&Both::b>(撞名乙);
    }
  };
  // The block runs in a child process, so the abort does not end the test run. The table is built
  // by add(), which is where the clash is found; the pattern expects the names in the order they
  // were registered.
  EXPECT_DEATH(
      {
        HeadlessApp app;
        app.engine().create("o").add<Both>();
      },
      "costarring.*liquid.*same id");
}

TEST(Events, SnapshotOrderDuplicatesAndLastRemoval) {
  HeadlessApp app;
  Event<int> ev;
  std::vector<std::string> calls;
  // Only the addresses of these two matter: they serve as the keys that identify a subscriber.
  int key_a = 0, key_b = 0;
  ev.add(&key_a, [&](int v) { calls.push_back("a" + std::to_string(v)); });
  // Subscribes during a raise. The raise in progress works from the list as it was at the start,
  // so "late" is first heard at the next one.
  ev.add(&key_b, [&](int v) {
    calls.push_back("b" + std::to_string(v));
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
  // Three subscriptions, plus one "late" from each of the two raises, minus the removed a' leaves
  // four.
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
  // The same handler may subscribe twice and is then called twice. One remove takes away one
  // subscription, so n goes from 2 to 3 at the next raise.
  ev.add<&L::hit>(l);
  ev.raise(0);
  EXPECT_EQ(l->n, 2);
  ev.remove<&L::hit>(l);
  ev.raise(0);
  EXPECT_EQ(l->n, 3);
  app.engine().destroy(&o);
  app.run_frames(1);
  ev.raise(0);  // must not touch the freed component
  // The dead subscription is skipped but still counted. From here on l dangles, so only the event
  // itself may be looked at.
  EXPECT_EQ(ev.size(), 1u);
}
