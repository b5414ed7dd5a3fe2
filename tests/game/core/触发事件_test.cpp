// The event bus: subscription order, duplicates, removing the last
// subscription, raising over a snapshot, dead subscribers, the run reset,
// and a hurt subscriber lowering the damage the raiser then applies.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/触发事件.h"
#include "游戏测试夹具.h"

namespace {

// Shared by every 双事件道具 and outlives a single test, so the fixture clears it in its setup.
std::vector<std::string> g_调用;

// An item that reacts to two events, like the soul harvester.
class 双事件道具 : public eng::Comp<双事件道具> {
 public:
  std::string 名 = "道具";
  // The record type picks the overload, and the suffix tells the log which one ran.
  void 事件(事件_受伤类&) { g_调用.push_back(名 + ".受伤"); }
  void 事件(事件_敌人死亡类&) { g_调用.push_back(名 + ".敌人死亡"); }
};

// Halves the incoming damage, like an armour item.
class 减伤道具 : public eng::Comp<减伤道具> {
 public:
  // The event holds a shared pointer, so the halving reaches the very record that the raiser reads
  // afterwards.
  void 事件(事件_受伤类& e) { e.参数->伤害 /= 2; }
};

// The player's intake as far as the bus is concerned: raise, then apply the same record.
int 承受伤害(int& 生命, std::shared_ptr<伤害参数类> 参数) {
  // The raise must come before the subtraction, or a subscriber's change would arrive too late. It
  // goes through the static pointer, so a live bus is required.
  触发事件::脚本->执行_受伤事件(事件_受伤类(参数));
  生命 -= 参数->伤害;
  return 参数->伤害;
}

std::shared_ptr<伤害参数类> 伤害(int n) {
  return std::make_shared<伤害参数类>(n, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::敌人);
}

struct 事件总线 : 游戏测试 {
  触发事件* bus = nullptr;
  void SetUp() override {
    g_调用.clear();
    // The bus exists before a test creates its items, because the static subscribe calls need a
    // live one.
    bus = e.create("事件").add<触发事件>();
  }
  双事件道具* 道具(const char* 名) {
    auto* d = e.create(名).add<双事件道具>();
    d->名 = 名;
    return d;
  }
};

}  // namespace

TEST_F(事件总线, PublishesTheFirstInstanceAndClearsItWhenDestroyed) {
  EXPECT_EQ(触发事件::脚本.get(), bus);
  auto* second = e.create("事件2").add<触发事件>();
  EXPECT_EQ(触发事件::脚本.get(), bus) << "the first instance stays live";
  eng::destroy(&bus->object());
  app.run_frames(1);
  // The second instance is still alive here, yet it does not take over: the pointer stays empty
  // once the published bus is gone.
  EXPECT_FALSE(触发事件::脚本);
  (void)second;
}

TEST_F(事件总线, DuplicateSubscriptionIsCalledTwiceAndUnsubscribeRemovesOne) {
  auto* a = 道具("a");
  触发事件::订阅<事件_受伤类>(a);
  触发事件::订阅<事件_受伤类>(a);
  bus->执行_受伤事件(事件_受伤类(伤害(1)));
  EXPECT_EQ(g_调用, (std::vector<std::string>{"a.受伤", "a.受伤"}));

  g_调用.clear();
  触发事件::退订<事件_受伤类>(a);
  bus->执行_受伤事件(事件_受伤类(伤害(1)));
  EXPECT_EQ(g_调用, (std::vector<std::string>{"a.受伤"}));

  g_调用.clear();
  触发事件::退订<事件_受伤类>(a);
  触发事件::退订<事件_受伤类>(a);  // not subscribed any more: nothing happens
  bus->执行_受伤事件(事件_受伤类(伤害(1)));
  EXPECT_TRUE(g_调用.empty());
}

TEST_F(事件总线, UnsubscribeTakesTheLastSubscriptionAndKeepsOrder) {
  auto* a = 道具("a");
  auto* b = 道具("b");
  触发事件::订阅<事件_受伤类>(a);
  触发事件::订阅<事件_受伤类>(b);
  触发事件::订阅<事件_受伤类>(a);
  // The order a, b, a becomes a, b. Removing the first match would leave b, a, which is how the
  // summons registry behaves.
  触发事件::退订<事件_受伤类>(a);
  bus->执行_受伤事件(事件_受伤类(伤害(1)));
  EXPECT_EQ(g_调用, (std::vector<std::string>{"a.受伤", "b.受伤"}));
}

TEST_F(事件总线, EachOverloadGoesToItsOwnList) {
  auto* a = 道具("a");
  触发事件::订阅<事件_受伤类>(a);
  触发事件::订阅<事件_敌人死亡类>(a);
  eng::Object& 敌人 = 创建("敌人", "敌人", {3, 4, 0});
  事件_敌人死亡类 死亡(&敌人, 伤害(5));
  EXPECT_EQ(死亡.坐标, (eng::Vec3{3, 4, 0})) << "the position when the record is built";
  // Only the death event is raised. The same item also sits in the hurt list, so a mixed-up list
  // would show as a second or different log entry.
  bus->执行_敌人死亡事件(死亡);
  EXPECT_EQ(g_调用, (std::vector<std::string>{"a.敌人死亡"}));
  EXPECT_EQ(bus->受伤.size(), 1u);
  EXPECT_EQ(bus->敌人死亡.size(), 1u);
}

TEST_F(事件总线, RaisingWalksASnapshotOfTheList) {
  std::vector<std::string> log;
  // Only the addresses of these integers matter: each identifies a subscription so that it can be
  // removed later. Their values are not used.
  int key_a = 0, key_b = 0, key_c = 0;
  // The first subscriber adds a new one and removes the one after it, mid-raise.
  bus->生命回复.add(bus, &key_a, [&](事件_生命回复&) {
    log.push_back("a");
    // Both edits happen while the first raise is under way. That raise still calls a and then b,
    // and c has to wait for the next one.
    bus->生命回复.add(bus, &key_c, [&](事件_生命回复&) { log.push_back("c"); });
    bus->生命回复.remove(bus, &key_b);
  });
  bus->生命回复.add(bus, &key_b, [&](事件_生命回复&) { log.push_back("b"); });

  bus->执行_生命回复事件(事件_生命回复(5));
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"})) << "the raise in progress is unchanged";

  log.clear();
  // The first subscriber is taken out before the second raise, as it would otherwise log again and
  // add another c.
  bus->生命回复.remove(bus, &key_a);
  bus->执行_生命回复事件(事件_生命回复(5));
  EXPECT_EQ(log, (std::vector<std::string>{"c"})) << "the next raise sees both changes";
}

TEST_F(事件总线, SubscribersSeeOneRecordPerRaise) {
  std::vector<int> seen;
  int k1 = 0, k2 = 0;
  // The record is passed by reference: the first subscriber logs 5 and adds 10, so the second logs
  // 15 and the caller's own record ends at 15.
  bus->生命回复.add(bus, &k1, [&](事件_生命回复& e) { seen.push_back(e.回复量); e.回复量 += 10; });
  bus->生命回复.add(bus, &k2, [&](事件_生命回复& e) { seen.push_back(e.回复量); });
  事件_生命回复 record(5);
  bus->执行_生命回复事件(record);
  EXPECT_EQ(seen, (std::vector<int>{5, 15}));
  EXPECT_EQ(record.回复量, 15);
}

TEST_F(事件总线, DestroyedSubscribersAreSkipped) {
  auto* a = 道具("a");
  auto* b = 道具("b");
  触发事件::订阅<事件_受伤类>(a);
  触发事件::订阅<事件_受伤类>(b);
  // The item is destroyed without unsubscribing, so the raise itself has to pass over it and still
  // reach b.
  eng::destroy(&a->object());
  app.run_frames(1);
  bus->执行_受伤事件(事件_受伤类(伤害(1)));
  EXPECT_EQ(g_调用, (std::vector<std::string>{"b.受伤"}));
}

TEST_F(事件总线, 初始化EmptiesEveryList) {
  int calls = 0;
  int key = 0;
  // The generic parameter lets one counter subscribe to all nine event types.
  auto count = [&](auto&) { ++calls; };
  bus->攻击.add(bus, &key, count);
  bus->拾取道具.add(bus, &key, count);
  bus->敌人死亡.add(bus, &key, count);
  bus->发起攻击.add(bus, &key, count);
  bus->攻击判定成功.add(bus, &key, count);
  bus->受伤.add(bus, &key, count);
  bus->破盾.add(bus, &key, count);
  bus->buff_火种.add(bus, &key, count);
  bus->生命回复.add(bus, &key, count);
  // Raises each of the nine events once, so one subscription per list gives 9 calls. A new event
  // type needs a line here and a subscription above to be covered.
  auto raise_all = [&] {
    bus->执行_攻击事件(事件_攻击类(伤害(1)));
    bus->执行_拾取道具事件(事件_拾取道具类(10001));
    bus->执行_敌人死亡事件(事件_敌人死亡类(nullptr, 伤害(1)));
    bus->执行_发起攻击事件(事件_发起攻击类(nullptr, 伤害(1)));
    bus->执行_攻击判定成功事件(事件_攻击判定成功类(nullptr, 伤害(1)));
    bus->执行_受伤事件(事件_受伤类(伤害(1)));
    bus->执行_破盾事件(事件_破盾类{});
    bus->执行_buff_火种事件(事件_buff_火种(nullptr, nullptr));
    bus->执行_生命回复事件(事件_生命回复(1));
  };
  raise_all();
  EXPECT_EQ(calls, 9);

  // Items of the previous run that were never destroyed are dropped too.
  auto* stale = 道具("stale");
  // This subscriber is still alive when the reset runs, so its silence afterwards comes from the
  // emptied list and not from the skipping of dead subscribers.
  触发事件::订阅<事件_受伤类>(stale);
  触发事件::初始化();
  calls = 0;
  g_调用.clear();
  raise_all();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(g_调用.empty());
}

TEST_F(事件总线, HurtSubscriberLowersTheDamageThePlayerTakes) {
  auto* armour = e.create("护甲").add<减伤道具>();
  int 生命 = 100;
  EXPECT_EQ(承受伤害(生命, 伤害(40)), 40);
  EXPECT_EQ(生命, 60);

  触发事件::订阅<事件_受伤类>(armour);
  // The armour halves 40 to 20, so health goes from 60 to 40. The first hit, taken before the
  // subscription, cost the full 40.
  EXPECT_EQ(承受伤害(生命, 伤害(40)), 20);
  EXPECT_EQ(生命, 40);
}

TEST_F(事件总线, AttackWrappersSubscribeAndUnsubscribe) {
  int calls = 0;
  int key = 0;
  // Adds up damage instead of counting calls: one delivery gives 3, and a cancel that failed would
  // give 6.
  bus->注册_攻击事件(bus, &key, [&](事件_攻击类& e) { calls += e.伤害参数->伤害; });
  bus->执行_攻击事件(事件_攻击类(伤害(3)));
  bus->取消_攻击事件(bus, &key);
  bus->执行_攻击事件(事件_攻击类(伤害(3)));
  EXPECT_EQ(calls, 3);
}

TEST_F(事件总线, WithoutALiveBusTheStaticsDoNothing) {
  eng::destroy(&bus->object());
  app.run_frames(1);
  ASSERT_FALSE(触发事件::脚本);
  auto* a = 道具("a");
  eng::LogCapture log;
  触发事件::订阅<事件_受伤类>(a);
  触发事件::退订<事件_受伤类>(a);
  触发事件::初始化();
  // Three calls leave two warnings in all, so the missing bus is not reported by every one of
  // them.
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 2u);
}
