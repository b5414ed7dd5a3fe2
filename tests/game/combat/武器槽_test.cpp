// Weapon slots: installing turrets and chips by catalogue ID, one turret and
// one chip at most, the chip sum of each period handed to the attack
// patterns and the slot's own search, part pickups and weapon boxes
// replacing the turret through the slot, and the side check before a slot
// joins the run's slot list.
#include "game/combat/武器槽.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/physics.h"
#include "game/combat/炮台基础.h"
#include "game/combat/炮台升级芯片_基础.h"
#include "game/combat/自动寻敌.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/core/表现端口.h"
#include "game/items/武器箱.h"
#include "game/items/配件.h"
#include "game/player/属性加成.h"
#include "../core/游戏测试夹具.h"
#include "战斗测试替身.h"

namespace {

constexpr int k攻击炮台 = 9001;  // fits 攻击A slots
constexpr int k支援炮台 = 9002;  // fits 支援 slots
constexpr int k芯片 = 9003;      // aims by itself, +5 damage
constexpr int k芯片B = 9004;     // +7 damage
constexpr int k无模板 = 9005;    // a row whose template is missing
constexpr int k不存在 = 9999;    // not in the catalogue

/// A wingman's attributes as a slot sees them.
class 测试僚机 : public eng::Comp<测试僚机>, public 僚机武器槽宿主接口 {
 public:
  属性加成 加成;
  std::vector<eng::Ref<武器槽>> 槽;
  属性加成* 宿主_属性加成() override { return &加成; }
  float 宿主_攻击速度() const override { return 0.5f; }
  void 宿主_登记武器槽(eng::Ref<武器槽> s) override { 槽.push_back(s); }
};

/// Counts the "事件" messages a chip receives.
class 事件计数 : public eng::Comp<事件计数> {
 public:
  int 次数 = 0;
  static void messages(eng::MessageTable& t) { t.on<&事件计数::收到>(消息::事件); }
  void 收到(const 炮台攻击事件&) { ++次数; }
};

struct 武器槽测试 : 游戏测试 {
  std::vector<int> 掉落;
  int 已安装次数 = 0;

  /// Counts what the part pickups tell the view.
  struct 安装记录端口 : 表现端口 {
    int* 次数;
    explicit 安装记录端口(int* n) : 次数(n) {}
    void 配件已安装() override { ++*次数; }
  };

  武器槽测试() {
    eng::define_template("测试/武器槽/攻击炮台", [](eng::Builder& b) { b.root().add<炮台基础>()->能量消耗 = 3; });
    eng::define_template("测试/武器槽/支援炮台", [](eng::Builder& b) { b.root().add<炮台基础>(); });
    eng::define_template("测试/武器槽/芯片", [](eng::Builder& b) {
      auto* c = b.root().add<炮台升级芯片_基础>();
      c->参数 = 芯片强化参数{true, 0, 0, 0, 5};
      b.root().add<事件计数>();
    });
    eng::define_template("测试/武器槽/芯片B", [](eng::Builder& b) {
      b.root().add<炮台升级芯片_基础>()->参数 = 芯片强化参数{false, 0, 0, 0, 7};
    });
    行(k攻击炮台, "攻击炮台", "测试/武器槽/攻击炮台", 道具种类::炮台, 配件部位::攻击A);
    行(k支援炮台, "支援炮台", "测试/武器槽/支援炮台", 道具种类::炮台, 配件部位::支援);
    行(k芯片, "芯片", "测试/武器槽/芯片", 道具种类::芯片, 配件部位::通用);
    行(k芯片B, "芯片B", "测试/武器槽/芯片B", 道具种类::芯片, 配件部位::通用);
    行(k无模板, "无模板", "测试/武器槽/没有这个", 道具种类::炮台, 配件部位::攻击A);
    武器槽::掉落芯片 = [this](int id, eng::Vec3) { 掉落.push_back(id); };
  }

  static void 行(int id, const char* name, const char* path, 道具种类 kind, 配件部位 pos) {
    配件类 r;
    r.ID = id;
    r.Name = name;
    r.地址 = path;
    r.道具种类 = kind;
    r.部位 = pos;
    字典::道具.insert(id, r);
  }

  /// A vehicle tagged 载具tag with a body and one slot on it; runs a frame so the slot starts.
  武器槽* 槽(const char* 载具tag = "Player", 武器槽类型 kind = 武器槽类型::主武器,
             配件部位 pos = 配件部位::攻击A, bool 僚机属性 = false, int 初始 = 0) {
    eng::Object& v = 创建("载具", 载具tag);
    if (僚机属性) v.add<测试僚机>();
    eng::Object& body = e.create("车身", &v);
    eng::Object& s = e.create("槽", &body);
    s.set_tag("武器槽");
    auto* w = s.add<武器槽>();
    w->类型 = kind;
    w->部位 = pos;
    w->初始炮台ID = 初始;
    s.add<自动寻敌>()->set_enabled(false);
    s.add<eng::Volume>()->radius = 0.3f;
    eng::Ref<eng::Object> r = s.ref();
    app.run_frames(1);
    return r.get() ? r->get<武器槽>() : nullptr;
  }

  static std::vector<eng::Object*> 子物体(const 武器槽& w) {
    std::vector<eng::Object*> out;
    for (const auto& c : w.object().children())
      if (eng::Object* o = c.get(); o && !o->destroyed_pending()) out.push_back(o);
    return out;
  }
  static int 炮台数(const 武器槽& w) {
    int n = 0;
    for (eng::Object* o : 子物体(w)) n += o->get<炮台基础>() != nullptr;
    return n;
  }
  static int 芯片数(const 武器槽& w) {
    int n = 0;
    for (eng::Object* o : 子物体(w)) n += o->get<炮台升级芯片_基础>() != nullptr;
    return n;
  }
};

TEST_F(武器槽测试, InstallsByCatalogueIdAndKeepsTheTurretWhenTheRowCannotBeBuilt) {
  struct Case {
    const char* 说明;
    int ID;
    bool 装上;
    int 期望ID;  // the slot's turret afterwards (the first install is k攻击炮台)
  };
  const Case cases[] = {
      {"a catalogue turret replaces the current one", k支援炮台, true, k支援炮台},
      {"an ID missing from the catalogue keeps the current turret", k不存在, false, k攻击炮台},
      {"a row without its template keeps the current turret", k无模板, false, k攻击炮台},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    武器槽* w = 槽();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->安装炮台(k攻击炮台));
    eng::Object* 第一 = w->当前武器.get();
    ASSERT_TRUE(第一);
    EXPECT_EQ(w->安装炮台(c.ID), c.装上);
    app.run_frames(1);
    EXPECT_EQ(w->当前武器ID, c.期望ID);
    ASSERT_TRUE(w->当前武器.get());
    EXPECT_EQ(w->当前武器->name, std::to_string(c.期望ID));
    EXPECT_EQ(w->当前武器->parent(), &w->object());
    EXPECT_EQ(w->当前武器->local_position().x, 0);
    EXPECT_EQ(炮台数(*w), 1);
    EXPECT_EQ(w->当前武器.get() == 第一, !c.装上);
    // The turret found its slot: upkeep goes through it.
    EXPECT_EQ(w->当前武器->get<炮台基础>()->槽.get(), static_cast<eng::Component*>(w));
  }
}

TEST_F(武器槽测试, FitsTurretsOfItsPositionAndAnyChip) {
  struct Case {
    配件部位 槽部位;
    int ID;
    bool 可;
  };
  const Case cases[] = {
      {配件部位::攻击A, k攻击炮台, true}, {配件部位::攻击A, k支援炮台, false},
      {配件部位::支援, k支援炮台, true},  {配件部位::支援, k芯片, true},
      {配件部位::攻击A, k不存在, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ID);
    武器槽 w;
    w.部位 = c.槽部位;
    EXPECT_EQ(w.可安装(c.ID), c.可);
  }
}

TEST_F(武器槽测试, InitialTurretOnlyWhenTheCatalogueHasIt) {
  武器槽* a = 槽("Player", 武器槽类型::主武器, 配件部位::攻击A, false, k攻击炮台);
  武器槽* b = 槽("Player", 武器槽类型::主武器, 配件部位::攻击A, false, k不存在);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->当前武器ID, k攻击炮台);
  EXPECT_EQ(炮台数(*a), 1);
  EXPECT_EQ(b->当前武器ID, 0);
  EXPECT_FALSE(b->当前武器.get());
}

TEST_F(武器槽测试, ASecondChipDropsTheFirstWhichStaysOutOfTheNextPeriods) {
  武器槽* w = 槽();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->安装芯片(k芯片));
  app.run_frames(1);
  ASSERT_TRUE(w->安装芯片(k芯片B));
  app.run_frames(1);
  EXPECT_EQ(掉落, std::vector<int>{k芯片});
  EXPECT_EQ(芯片数(*w), 1);
  ASSERT_TRUE(w->当前芯片());
  EXPECT_EQ(w->当前芯片()->name, std::to_string(k芯片B));
  // At the next turn only the new chip is listed; the old one's registration in the
  // period it was replaced still counts once, then only the new chip does.
  struct Step {
    double 之后;  // seconds after the replacement
    int 固定值;
    bool 自动寻敌;
  };
  const double t = e.time().now();
  for (const Step& s : {Step{1.0, 12, true}, Step{2.0, 7, false}}) {
    SCOPED_TRACE(s.之后);
    战斗测试::运行到(app, t + s.之后);
    ASSERT_EQ(w->芯片组.size(), 1u);
    ASSERT_TRUE(w->芯片组[0].get());
    EXPECT_EQ(w->芯片组[0]->name, std::to_string(k芯片B));
    EXPECT_EQ(w->set芯片强化参数()->攻击力固定值, s.固定值);
    EXPECT_EQ(w->set芯片强化参数()->自动寻敌, s.自动寻敌);
  }
}

TEST_F(武器槽测试, ChipSumReachesPatternsAndSearchOnePeriodLate) {
  武器槽* w = 槽();
  ASSERT_TRUE(w);
  const double t0 = e.time().now();  // the slot's first period turn
  auto 记录 = 查找接口<武器槽接口>(&w->object())->set芯片强化参数();
  auto* 寻敌 = w->object().get<自动寻敌>();
  ASSERT_TRUE(w->安装芯片(k芯片));
  eng::Object* 芯片 = w->当前芯片();
  struct Step {
    double 时刻;  // seconds after t0
    bool 移除芯片;  // destroy the chip just before running to 时刻
    int 固定值;
    bool 寻敌开;
  };
  const Step steps[] = {
      {0.5, false, 0, false},  // registered, acting from the next period
      {1.5, false, 5, true},
      {2.5, true, 5, true},    // its last registration still counts for one period
      {3.5, false, 0, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.时刻);
    if (s.移除芯片) eng::destroy(芯片);
    战斗测试::运行到(app, t0 + s.时刻);
    EXPECT_EQ(w->set芯片强化参数(), 记录);  // the same live record every period
    EXPECT_EQ(记录->攻击力固定值, s.固定值);
    EXPECT_EQ(寻敌->enabled(), s.寻敌开);
  }
}

TEST_F(武器槽测试, AttackEventsReachTheListedChip) {
  武器槽* w = 槽();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->安装芯片(k芯片));
  eng::Object* 芯片 = w->当前芯片();
  w->事件(炮台攻击事件{});
  EXPECT_EQ(芯片->get<事件计数>()->次数, 1);
  eng::destroy(芯片);
  app.run_frames(1);
  w->事件(炮台攻击事件{});  // a destroyed chip is skipped
  EXPECT_TRUE(w->芯片组.empty() || !w->芯片组[0]);
}

TEST_F(武器槽测试, PartPickupReplacesTheTurretOnlyInASlotOfItsPosition) {
  struct Case {
    const char* 说明;
    int ID;
    bool 装上;
  };
  const Case cases[] = {
      {"a fitting pickup replaces the turret and goes", k攻击炮台, true},
      {"a support pickup stays by an attack slot", k支援炮台, false},
  };
  auto 原端口 = 表现::安装(std::make_unique<安装记录端口>(&已安装次数));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    已安装次数 = 0;
    武器槽* w = 槽();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->安装炮台(k攻击炮台));
    ASSERT_TRUE(w->安装芯片(k芯片));
    eng::Object* 旧 = w->当前武器.get();
    eng::Object& p = 创建("配件", "Untagged", w->object().position());
    auto* 件 = p.add<配件>();
    件->设置ID(c.ID);
    p.add<eng::Body>()->kinematic = true;
    p.add<eng::Volume>(eng::Volume::circle(0.3f, true));
    eng::Ref<eng::Object> pr = p.ref();  // taken now: a fitted part is gone after the run
    app.run_frames(3);
    EXPECT_EQ(!pr.get(), c.装上);
    EXPECT_EQ(已安装次数, c.装上 ? 1 : 0);
    EXPECT_EQ(炮台数(*w), 1);
    EXPECT_EQ(芯片数(*w), 1);  // the chip is never what gets replaced
    EXPECT_EQ(w->当前武器ID, k攻击炮台);
    EXPECT_EQ(w->当前武器.get() != 旧, c.装上);
    if (pr.get()) eng::destroy(pr.get());
  }
  表现::安装(std::move(原端口));
}

TEST_F(武器槽测试, WeaponBoxMovesItsWeaponInThroughTheSlot) {
  武器槽* w = 槽();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->安装炮台(k攻击炮台));
  ASSERT_TRUE(w->安装芯片(k芯片));
  eng::Ref<eng::Object> 旧 = w->当前武器;
  eng::Object& box = 创建("武器箱", "Untagged", w->object().position());
  box.set_local_scale({2, 2, 1});
  box.add<武器箱>();
  box.add<eng::Body>()->kinematic = true;
  box.add<eng::Volume>(eng::Volume::circle(0.3f, true));
  eng::Object& 武器 = e.create(std::to_string(k支援炮台), &box);
  武器.set_local_scale({1, 1, 1});
  武器.add<炮台基础>();
  武器.add<自动寻敌>()->set_enabled(false);
  eng::Ref<eng::Object> br = box.ref();
  app.run_frames(3);
  EXPECT_FALSE(br.get());
  EXPECT_FALSE(旧.get());
  ASSERT_EQ(w->当前武器.get(), &武器);
  EXPECT_EQ(w->当前武器ID, k支援炮台);
  EXPECT_EQ(武器.parent(), &w->object());
  EXPECT_FLOAT_EQ(武器.local_scale().x, 0.5f);
  EXPECT_TRUE(武器.get<自动寻敌>()->enabled());
  EXPECT_EQ(炮台数(*w), 1);
  EXPECT_EQ(芯片数(*w), 1);
}

TEST_F(武器槽测试, OnlySlotsOfTheirSideJoinTheSharedLists) {
  struct Case {
    const char* 说明;
    const char* 载具tag;
    武器槽类型 kind;
    bool 僚机属性;
    bool 保留;
  };
  const Case cases[] = {
      {"main slot on the player", "Player", 武器槽类型::主武器, false, true},
      {"main slot on an ally", "友方", 武器槽类型::主武器, false, false},
      {"wingman slot with attributes", "友方", 武器槽类型::僚机武器, true, true},
      {"wingman slot without attributes", "友方", 武器槽类型::僚机武器, false, false},
      {"wingman slot on the player", "Player", 武器槽类型::僚机武器, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    武器槽::清空武器槽列表();
    武器槽* w = 槽(c.载具tag, c.kind, 配件部位::攻击A, c.僚机属性);
    app.run_frames(1);
    const auto& 列表 = c.kind == 武器槽类型::主武器 ? 武器槽::主武器槽 : 武器槽::僚机武器槽;
    EXPECT_EQ(w != nullptr, c.保留);
    EXPECT_EQ(列表.size(), c.保留 ? 1u : 0u);
    if (!w) continue;
    EXPECT_EQ(列表[0].get(), w);
    EXPECT_TRUE(w->自身载具.get());
    if (c.kind == 武器槽类型::僚机武器) {
      auto* 僚机 = w->自身载具->get<测试僚机>();
      EXPECT_EQ(僚机->槽.size(), 1u);
      EXPECT_EQ(w->槽_僚机加成(), &僚机->加成);
      EXPECT_FLOAT_EQ(w->槽_僚机攻击速度(), 0.5f);
    }
    // A destroyed slot leaves the list.
    eng::destroy(&w->object());
    app.run_frames(1);
    EXPECT_TRUE(列表.empty());
  }
}

}  // namespace
