// Enemy attributes: difficulty scaling on entering play, the periodic
// recomputation with slows and control, the hit intake and its events, the
// death sequence (once, in order, with the detached effect), registration in
// the creature lists, heals, damage numbers, sounds, and the damage-transfer
// part.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/engine.h"
#include "game/combat/子弹属性.h"
#include "game/core/消息.h"
#include "game/enemies/敌人_伤害转移.h"
#include "game/enemies/敌人属性.h"
#include "game/enemies/敌人死亡后.h"
#include "game/enemies/敌人死亡特效.h"
#include "game/ui/伤害显示.h"
#include "game/ui/播放音效.h"
#include "../core/游戏测试夹具.h"

namespace {

// Ordered record shared by the receivers, the bus item and the hooks below. Tests compare the
// whole vector, so a missing, extra or misplaced entry fails. As a global it outlives a test,
// which is why SetUp clears it, and a loop that counts entries per row must clear it again.
std::vector<std::string> g_日志;

// Stands in for the item drop and the other receivers of the death messages.
class 死亡接收者 : public eng::Comp<死亡接收者> {
 public:
  // Sits on the enemy object itself (the 敌人 helper adds it), so the logged name tells which enemy
  // sent the message.
  void 掉落() { g_日志.push_back("掉落:" + object().name); }
  void 敌人死亡() { g_日志.push_back("敌人死亡:" + object().name); }
  static void messages(eng::MessageTable& t) {
    t.on<&死亡接收者::掉落>(消息::掉落);
    t.on<&死亡接收者::敌人死亡>(消息::敌人死亡);
  }
};

// An item on the bus: logs the hits and kills it sees and may change the hit.
class 总线道具 : public eng::Comp<总线道具> {
 public:
  // Extra damage written into the event's record; 0 leaves the hit as calculated.
  int 加伤 = 0;
  // Amounts as they arrive, noted before 加伤 is added, so they show the result of multiplier and
  // defence alone.
  std::vector<int> 命中伤害;
  // Writes through the event's pointer into the record that is applied afterwards. With 加伤 30, a
  // hit of 10 is noted as 10 but takes 40 life.
  void 事件(事件_攻击判定成功类& e) {
    命中伤害.push_back(e.参数->伤害);
    e.参数->伤害 += 加伤;
    g_日志.push_back("命中:" + e.判定目标->name);
  }
  // A kill event may carry no target; the "?" keeps such an event visible in the log instead of
  // dereferencing null.
  void 事件(事件_敌人死亡类& e) { g_日志.push_back("击杀:" + (e.目标 ? e.目标->name : std::string("?"))); }
};

// Builds a player-side hit with its three object pointers null. Leaving out the point gives the
// zero vector, which the damage display treats as unset.
std::shared_ptr<伤害参数类> 记录(int 伤害, 伤害参数类型 类型 = 伤害参数类型::物理伤害, eng::Vec3 点 = {}) {
  return std::make_shared<伤害参数类>(伤害, 类型, nullptr, nullptr, nullptr, 阵营::Player, 点);
}

struct 敌人属性测试 : 游戏测试 {
  触发事件* bus = nullptr;
  生物列表* lists = nullptr;
  总线道具* 道具 = nullptr;

  // Difficulty and attack multiplier are statics that some tests change, so they go back to
  // neutral values here: life 100 then stays 100 and a hit of 10 stays 10. The bus is added before
  // the item subscribes to it, and the lists exist before an enemy tries to join them.
  void SetUp() override {
    g_日志.clear();
    玩家状态::困难等级 = 0;
    玩家状态::攻击力加成 = 1;
    eng::Object& sys = e.create("游戏系统");
    bus = sys.add<触发事件>();
    lists = sys.add<生物列表>();
    道具 = e.create("道具").add<总线道具>();
    触发事件::订阅<事件_攻击判定成功类>(道具);
    触发事件::订阅<事件_敌人死亡类>(道具);
  }
  /// An enemy that has entered play (one frame run).
  敌人属性* 敌人(const char* name, int 生命 = 100, const char* tag = "敌人") {
    eng::Object& o = 创建(name, tag);
    o.add<死亡接收者>();
    auto* a = o.add<敌人属性>();
    // Has to be set before the frame runs, because entering play scales this value and copies it
    // to the maximum.
    a->生命 = 生命;
    app.run_frames(1);
    return a;
  }
  // Counts exact matches; the comparison adds 1 or 0 for each entry.
  static int 次数(const std::string& line) {
    int n = 0;
    for (const std::string& l : g_日志) n += l == line;
    return n;
  }
};

}  // namespace

// The expected values fit 15% more life and 10% more speed per level: at level 4, 100 × 1.6 = 160
// and 2 × 1.4 = 2.8. Level 1 turns 10 into 11.5, stored as 11. The "友方" row keeps its numbers and
// its maximum stays 0, while "建筑" scales like an enemy.
TEST_F(敌人属性测试, EnteringPlayScalesHealthAndSpeedByDifficulty) {
  struct Case {
    int level, health;
    const char* tag;
    int want_health;
    float want_speed;
  };
  const Case cases[] = {
      {0, 100, "敌人", 100, 2.0f}, {4, 100, "敌人", 160, 2.8f}, {1, 10, "敌人", 11, 2.2f},
      {4, 100, "友方", 100, 2.0f}, {3, 100, "建筑", 145, 2.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.health << ", " << c.tag);
    玩家状态::困难等级 = c.level;
    eng::Object& o = 创建("怪", c.tag);
    auto* a = o.add<敌人属性>();
    a->生命 = c.health;
    a->基础移速 = 2;
    app.run_frames(1);
    EXPECT_EQ(a->生命, c.want_health);
    EXPECT_EQ(a->最大生命, std::string(c.tag) == "友方" ? 0 : c.want_health);
    EXPECT_FLOAT_EQ(a->基础移速, c.want_speed);
    EXPECT_FLOAT_EQ(a->移速, c.want_speed) << "recomputed at once";
    // A second call would scale 160 up again if entering play were not guarded.
    a->进入游戏();
    EXPECT_EQ(a->生命, c.want_health) << "entering play happens once";
  }
}

// Slows add up before they are applied: two of 0.3 leave 1 − 0.6 = 0.4 of speed 5, so 2, where
// multiplying them would give 2.45. A slow of 100 stops at speed 0 instead of going negative.
// Being held leaves 移速 at 5 and clears 是否自由移动 instead.
TEST_F(敌人属性测试, RecomputationFoldsThePeriodsBonusesAndStartsAFreshOne) {
  struct Case {
    const char* what;
    bool immune_slow, immune_control;
    std::vector<float> slows;
    bool control;
    float want_speed;
    bool want_free;
  };
  const Case cases[] = {
      {"two slows of 0.3", false, false, {0.3f, 0.3f}, false, 0.4f * 5, true},
      {"paralysis", false, false, {100}, false, 0, true},
      {"immune to slows", true, false, {0.5f}, false, 5, true},
      {"held", false, false, {}, true, 5, false},
      {"immune to control", false, true, {}, true, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    敌人属性* a = 敌人("怪");
    a->基础移速 = 5;
    a->是否免疫减速 = c.immune_slow;
    a->是否免疫控制 = c.immune_control;
    for (float s : c.slows) a->减速(s);
    if (c.control) a->被控制();
    // Slows and control are only collected by the calls above; the periodic recomputation inside
    // this second turns them into speed and freedom. The next second has nothing collected, so
    // both return to normal.
    app.run_seconds(1.0);
    EXPECT_FLOAT_EQ(a->移速, c.want_speed);
    EXPECT_EQ(a->是否自由移动, c.want_free);
    app.run_seconds(1.0);
    EXPECT_FLOAT_EQ(a->移速, 5) << "lapses without new writes";
    EXPECT_TRUE(a->是否自由移动);
  }
}

// Bonuses are percentages of the base: 10 × 1.5 = 15 and 2 × 0.75 = 1.5. The base speed is not set
// here, so the expected 移速 depends on the class's default.
TEST_F(敌人属性测试, AttackAndAttackSpeedFollowTheirBonuses) {
  敌人属性* a = 敌人("怪");
  a->基础攻击力 = 10;
  a->基础攻击速度 = 2;
  a->属性加成.攻击力加成 = 50;
  a->属性加成.攻击速度加成 = -25;
  a->属性加成.移动加成_百分百 = 100;
  // Called directly so the result can be read without waiting for the period. It also resets 属性加成,
  // so a second call would fold in no bonus.
  a->计算属性();
  EXPECT_FLOAT_EQ(a->攻击力, 15);
  EXPECT_FLOAT_EQ(a->攻击速度, 1.5f);
  EXPECT_FLOAT_EQ(a->移速, 2);
  EXPECT_FLOAT_EQ(a->属性加成.攻击力加成, 0) << "a fresh accumulator";
  敌人属性加成类 p;
  // 3 × (1 − 2) = −3. The floor at 0 seen in the paralysis row therefore belongs to the enemy's
  // recomputation, not to this record.
  p.移速加成_总百分比 = -2;
  EXPECT_FLOAT_EQ(p.计算_移速(3), -3) << "the record's own function is not clamped";
}

// The event carries the amount after multiplier and defence: 10 × 1.5 − 3 = 12. A result below
// zero becomes 0, as in 15 − 20. The body kind counts after the event: lightning 7 is announced as
// 7 but takes 14 from 肉体, and lightning 10 heals 机械 to 110.
TEST_F(敌人属性测试, HitIntakeAppliesMultiplierDefenceAndBodyKind) {
  struct Case {
    int damage;
    float multiplier;
    int defence;
    敌人种类_结构 body;
    伤害参数类型 type;
    int want_event, want_health;
  };
  const Case cases[] = {
      {10, 1.5f, 20, 敌人种类_结构::无特别, 伤害参数类型::物理伤害, 0, 100},
      {10, 1.5f, 3, 敌人种类_结构::无特别, 伤害参数类型::物理伤害, 12, 88},
      {7, 1.0f, 0, 敌人种类_结构::肉体, 伤害参数类型::雷电伤害, 7, 86},
      {10, 1.0f, 0, 敌人种类_结构::机械, 伤害参数类型::雷电伤害, 10, 110},
      {-5, 1.0f, 0, 敌人种类_结构::无特别, 伤害参数类型::物理伤害, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.damage << " × " << c.multiplier << " − " << c.defence);
    敌人属性* a = 敌人("怪");
    a->防御 = c.defence;
    a->结构 = c.body;
    玩家状态::攻击力加成 = c.multiplier;
    // The bus item lives through the whole loop, so its notes are emptied to let the size check
    // cover this row alone.
    道具->命中伤害.clear();
    // Kept in a local so the checks below can see that the intake worked on a copy. Writing into
    // the caller's record would alter a hit that is passed on to another enemy.
    auto hit = 记录(c.damage, c.type);
    eng::send(&a->object(), 消息::生命变化, hit);
    ASSERT_EQ(道具->命中伤害.size(), 1u) << "the hit-confirmed event fires, even for 0";
    EXPECT_EQ(道具->命中伤害[0], c.want_event);
    EXPECT_EQ(a->生命, c.want_health);
    EXPECT_EQ(hit->伤害, c.damage) << "the caller's record is unchanged";
    EXPECT_FALSE(hit->目标) << "the target is set on the copy";
  }
}

// The event is sent before life is reduced: 10 + 30 = 40, leaving 60.
TEST_F(敌人属性测试, ASubscriberChangesTheHitBeforeItIsApplied) {
  敌人属性* a = 敌人("怪");
  道具->加伤 = 30;
  eng::send(&a->object(), 消息::生命变化, 记录(10));
  EXPECT_EQ(a->生命, 60);
  EXPECT_EQ(g_日志, (std::vector<std::string>{"命中:怪"}));
}

TEST_F(敌人属性测试, WithoutReturnEventsNothingReachesTheBusButTheEnemyStillDies) {
  敌人属性* a = 敌人("怪");
  // Turns off both the hit and the kill event. The template hook and the two death messages do not
  // depend on it.
  a->是否返回事件 = false;
  int hooks = 0;
  a->死亡触发事件.add(&hooks, [&hooks](事件_敌人死亡类&) { ++hooks; });
  eng::send(&a->object(), 消息::生命变化, 记录(40));
  // The first hit leaves 60, so this one is lethal; the log would show a "命中" entry for either if
  // the switch were ignored.
  eng::send(&a->object(), 消息::生命变化, 记录(80));
  EXPECT_TRUE(道具->命中伤害.empty());
  EXPECT_EQ(hooks, 1) << "the template's own hook is not a bus event";
  EXPECT_EQ(g_日志, (std::vector<std::string>{"掉落:怪", "敌人死亡:怪"}));
}

TEST_F(敌人属性测试, TheDeathSequenceRunsInOrder) {
  敌人属性* a = 敌人("怪");
  eng::Object& 特效 = e.create("死亡特效", &a->object());
  // A local offset: once the enemy moves to (3, 4) the effect stands at (4, 6), the place it must
  // keep when detached.
  特效.set_local_position({1, 2, 0});
  特效.set_active(false);
  a->object().set_position({3, 4, 0});
  std::shared_ptr<伤害参数类> 死因;
  // Keeping the shared pointer holds the record alive after the death call has returned, so its
  // type and target can be checked.
  a->死亡触发事件.add(&死因, [&死因](事件_敌人死亡类& r) {
    g_日志.push_back("钩子");
    死因 = r.伤害参数;
  });
  // Taken while the enemy exists. After the next frame the raw pointer is dangling, and this
  // reference can still be tested.
  eng::Ref<eng::Object> self = a->object().ref();
  eng::send(&a->object(), 消息::生命变化, 记录(150, 伤害参数类型::火伤害));

  EXPECT_EQ(g_日志, (std::vector<std::string>{"命中:怪", "钩子", "击杀:怪", "掉落:怪", "敌人死亡:怪"}));
  ASSERT_TRUE(死因);
  EXPECT_EQ(死因->类型, 伤害参数类型::火伤害);
  EXPECT_EQ(死因->目标.get(), self.get()) << "the death record is the applied copy";
  EXPECT_TRUE(特效.active_self());
  EXPECT_EQ(特效.parent(), nullptr) << "detached";
  EXPECT_EQ(特效.position(), (eng::Vec3{4, 6, 0})) << "stays where it was";
  // Destruction is completed by the frame, so the checks above may still use the enemy, while the
  // detached effect has to outlast it.
  app.run_frames(1);
  EXPECT_FALSE(self) << "the enemy is destroyed";
  EXPECT_NE(e.find("死亡特效"), nullptr);
}

TEST_F(敌人属性测试, TheEndSequenceRunsOnceWhateverEndsTheEnemy) {
  struct Case {
    const char* what;
    std::vector<int> steps;  // > 0: a hit of that size; 0: 设置生命(0, 100); −1: 敌人结束()
    int want_kills;
  };
  const Case cases[] = {
      {"two lethal hits", {500, 500}, 1},
      {"a lethal hit, then 设置生命(0)", {500, 0}, 1},
      {"设置生命(0) twice", {0, 0}, 0},
      {"设置生命(0), then a hit", {0, 500}, 0},
      {"敌人结束 twice", {-1, -1}, 0},
      {"a lethal hit, then 敌人结束", {500, -1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_日志.clear();
    // The score pool is static and keyed by name, and every row names its enemy "怪"; without
    // clearing, the count would grow from row to row.
    敌人死亡后::积分池.clear();
    敌人属性* a = 敌人("怪");
    auto* after = a->object().add<敌人死亡后>();
    // Well above one death, so the counter keeps its 1. With a threshold of 1 it would be spent at
    // once and a double count would not show.
    after->所需执行积分 = 100;
    // The steps run without a frame in between, so the enemy object still exists when the second
    // one reaches it.
    for (int s : c.steps) {
      if (s > 0) eng::send(&a->object(), 消息::生命变化, 记录(s));
      else if (s == 0) a->设置生命(0, 100);
      else a->敌人结束();
    }
    // A kill is reported for death by a hit alone. 设置生命 and 敌人结束 still send the drop and death
    // messages, once.
    EXPECT_EQ(次数("击杀:怪"), c.want_kills);
    EXPECT_EQ(次数("掉落:怪"), 1);
    EXPECT_EQ(次数("敌人死亡:怪"), 1);
    EXPECT_EQ(*敌人死亡后::积分池.find("怪"), 1) << "one death counted";
    EXPECT_TRUE(a->已结束());
    // Lets the ended enemy be removed before the next row creates another of the same name.
    app.run_frames(1);
  }
}

TEST_F(敌人属性测试, SetLifeSetsBothValuesAndEndsOnlyAtZeroOrBelow) {
  敌人属性* a = 敌人("怪");
  a->设置生命(30, 40);
  EXPECT_EQ(a->生命, 30);
  EXPECT_EQ(a->最大生命, 40);
  EXPECT_TRUE(g_日志.empty());
  // Below zero counts as dead too. The log then holds the two messages but neither a hit nor a
  // kill entry.
  a->设置生命(-1, 40);
  EXPECT_EQ(g_日志, (std::vector<std::string>{"掉落:怪", "敌人死亡:怪"})) << "no death events";
}

// Healing by direct call and by message both add without a cap: 100 + 25 + 5 = 130 over a maximum
// of 100.
TEST_F(敌人属性测试, HealsAndNegativeHitsMayPassTheMaximum) {
  敌人属性* a = 敌人("怪");
  a->生命回复(25);
  EXPECT_EQ(a->生命, 125);
  eng::send(&a->object(), 消息::生命回复, 5);
  EXPECT_EQ(a->生命, 130);
  EXPECT_EQ(a->最大生命, 100);
}

TEST_F(敌人属性测试, JoinsTheCreatureListsOneSecondAfterEnteringPlay) {
  敌人属性* a = 敌人("怪");
  敌人属性* ally = 敌人("友军", 100, "友方");
  // Compares by object identity; a reference whose object is gone yields null and matches nothing.
  auto in = [](std::vector<eng::Ref<eng::Object>>& list, eng::Object& o) {
    for (auto& r : list)
      if (r.get() == &o) return true;
    return false;
  };
  // The two checks bracket the one-second delay, at roughly 0.9 and 1.1 seconds. The tag decides
  // which list is joined.
  app.run_seconds(0.9);
  EXPECT_FALSE(in(lists->敌人列表, a->object()));
  app.run_seconds(0.2);
  EXPECT_TRUE(in(lists->敌人列表, a->object()));
  EXPECT_TRUE(in(lists->友方列表, ally->object()));
}

TEST_F(敌人属性测试, KeepsTheObjectOnThePlayPlane) {
  eng::Object& o = 创建("怪", "敌人", {1, 2, 3});
  o.add<敌人属性>();
  app.run_frames(1);
  EXPECT_EQ(o.position(), (eng::Vec3{1, 2, 0}));
  // Entering play has already put z at 0; this later move shows that the correction is repeated
  // during play and leaves x and y alone.
  o.set_position({1, 2, 5});
  app.run_seconds(0.5);
  EXPECT_FLOAT_EQ(o.position().z, 0);
}

TEST_F(敌人属性测试, PlaysAHurtClipOnlyForDamagingHitsAndADeathClipAtTheEnd) {
  eng::audio::register_clip("测试/敌人/受伤", eng::audio::make_tone(440, 1));
  eng::audio::register_clip("测试/敌人/死亡", eng::audio::make_tone(220, 1));
  敌人属性* a = 敌人("怪");
  auto* src = a->object().add<eng::AudioSource>();
  a->播放音效 = eng::Ref<eng::AudioSource>(src);
  a->受伤音效 = {"测试/敌人/受伤"};
  a->死亡音效 = {"测试/敌人/死亡"};
  // Makes the first hit 5 − 5 = 0, which must stay silent, and the second 15 − 5 = 10, which must
  // sound.
  a->防御 = 5;
  eng::send(&a->object(), 消息::生命变化, 记录(5));
  EXPECT_FALSE(src->playing()) << "a hit of 0 plays nothing";
  eng::send(&a->object(), 消息::生命变化, 记录(15));
  EXPECT_TRUE(src->playing());
  EXPECT_EQ(src->clip, "测试/敌人/受伤");
  // The death clip needs a player that outlives the enemy, and this template is what it is created
  // from.
  eng::define_template(播放音效::k模板路径, [](eng::Builder& b) { b.root().add<播放音效>(); });
  a->object().set_position({3, 4, 0});
  // Position and reference are copied out first, since the enemy is gone after the frame below.
  const eng::Vec3 死处 = a->object().position();
  const eng::Ref<eng::Object> 敌 = a->object().ref();
  a->敌人结束();
  app.run_frames(1);
  EXPECT_FALSE(敌) << "the enemy is gone";
  播放音效* 死亡 = nullptr;
  // The one-off player is searched among the root objects: as a child of the enemy it would have
  // been destroyed with it.
  for (const eng::Ref<eng::Object>& r : e.roots())
    if (eng::Object* o = r.get())
      if (auto* p = o->get<播放音效>(); p && p->播放器.get() && p->播放器.get()->clip == "测试/敌人/死亡") 死亡 = p;
  ASSERT_NE(死亡, nullptr) << "the death clip plays on a one-off player";
  EXPECT_TRUE(死亡->播放器.get()->playing()) << "still sounding after the enemy was removed";
  EXPECT_EQ(死亡->object().position(), 死处);

  敌人属性* silent = 敌人("静");
  silent->受伤音效 = {"测试/敌人/受伤"};
  eng::send(&silent->object(), 消息::生命变化, 记录(15));
  EXPECT_EQ(silent->生命, 85) << "without a sound player the hit still applies";
}

// The part passes the raw hit on, so the body's defence counts once: 12 − 2 = 10, leaving 90. The
// single event names the body, and the part's own life stays untouched.
TEST_F(敌人属性测试, ADamageTransferPartForwardsEveryHitToItsTarget) {
  敌人属性* body = 敌人("本体");
  body->防御 = 2;
  eng::Object& part_obj = 创建("尾巴", "敌人");
  auto* part = part_obj.add<敌人_伤害转移>();
  part->转移目标 = eng::Ref<敌人属性>(body);
  app.run_frames(1);

  eng::send(&part_obj, 消息::生命变化, 记录(12));
  EXPECT_EQ(body->生命, 90) << "the target's own defence applies";
  EXPECT_EQ(part->生命, 100);
  EXPECT_EQ(道具->命中伤害, (std::vector<int>{10}));
  EXPECT_EQ(g_日志, (std::vector<std::string>{"命中:本体"}));

  // From here on the body pointer must not be used. The part's reference to it turns empty, and
  // even a hit of 500 neither hurts nor ends the part.
  eng::destroy(&body->object());
  app.run_frames(1);
  eng::send(&part_obj, 消息::生命变化, 记录(500));
  EXPECT_EQ(part->生命, 100) << "swallowed once the target is gone";
  EXPECT_FALSE(part->已结束());
}

TEST_F(敌人属性测试, ADeathEffectRemovesItselfAfterItsLifetimeAndCanFadeOut) {
  eng::Object& fx = e.create("死亡特效");
  auto* sprite = fx.add<eng::SpriteRenderer>();
  auto* effect = fx.add<敌人死亡特效>();
  effect->生命周期 = 1;
  effect->spriteRenderer = eng::Ref<eng::SpriteRenderer>(sprite);
  app.run_frames(1);
  // 消失 is a coroutine that lowers the sprite's colour step by step, so one frame is enough to see
  // red and alpha below 1.
  effect->start(effect->消失());
  app.run_frames(1);
  EXPECT_LT(sprite->color.r, 1);
  EXPECT_LT(sprite->color.a, 1);
  eng::Ref<eng::Object> ref = fx.ref();
  // Stops a little short of the lifetime of 1 second; the following 0.3 seconds carry it past the
  // end.
  app.run_seconds(0.8);
  EXPECT_TRUE(ref);
  app.run_seconds(0.3);
  EXPECT_FALSE(ref);
}

TEST_F(敌人属性测试, ShowsTheCalculatedAmountAtTheHitPointAndHealsAsNegativeNumbers) {
  // The display mode is a static setting, so the old value is kept and put back at the end for
  // other tests.
  const auto 原显示 = 游戏设置::伤害显示;
  游戏设置::伤害显示 = 伤害显示_ns::显示类型::整合;
  伤害显示_生成::清空();
  敌人属性* a = 敌人("怪");
  a->结构 = 敌人种类_结构::肉体;
  a->object().set_position({5, 5, 0});
  eng::send(&a->object(), 消息::生命变化, 记录(6, 伤害参数类型::火伤害, {1, 2, 0}));
  伤害显示* shown = 伤害显示_生成::当前显示(&a->object());
  ASSERT_NE(shown, nullptr);
  // Fire 6 doubles on 肉体, and the display shows this applied 12, not the amount sent.
  EXPECT_EQ(shown->数值(), 12) << "after the body-kind calculation";
  EXPECT_EQ(shown->坐标(), (eng::Vec3{1, 2, 0}));
  eng::send(&a->object(), 消息::生命变化, 记录(3));
  EXPECT_EQ(shown->坐标(), (eng::Vec3{5, 5, 0})) << "an unset point falls back to the enemy";
  a->生命回复(20);
  // The number adds up per enemy. The physical 3 is not doubled, and the heal counts negative: 12
  // + 3 − 20 = −5.
  EXPECT_EQ(shown->数值(), 12 + 3 - 20);
  游戏设置::伤害显示 = 原显示;
  伤害显示_生成::清空();
}

// Energy 30 takes 30 from a plain body and 60 from 护盾, leaving 70 and 40. Both tags must be
// accepted as targets by the bullet.
TEST_F(敌人属性测试, APlayerBulletsHitReachesTheEnemyAndTheShield) {
  struct Case {
    const char* tag;
    敌人种类_结构 body;
    int want_health;
  };
  const Case cases[] = {{"敌人", 敌人种类_结构::无特别, 70}, {"敌人护盾", 敌人种类_结构::护盾, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    敌人属性* a = 敌人("怪", 100, c.tag);
    a->结构 = c.body;
    auto* bullet = e.create("子弹").add<子弹属性>();
    eng::send(&bullet->object(), 消息::设置子弹伤害, 记录(30, 伤害参数类型::能量伤害));
    // Calls the hit decision directly, so no collision or frame is needed and life can be checked
    // at once.
    EXPECT_TRUE(bullet->判断攻击(&a->object(), {1, 1, 0}, 0));
    EXPECT_EQ(a->生命, c.want_health);
  }
}
