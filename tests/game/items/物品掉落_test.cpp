// The drop table: per-mode odds with scripted rolls, when each timing drops,
// what a crate carries and how it scatters.
#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/字典.h"
#include "game/items/物品掉落.h"
#include "game/items/物品池.h"
#include "game/items/道具箱.h"
#include "../core/游戏测试夹具.h"

namespace {

using 方式 = 物品掉落::掉落方式类型;

/// Counts the crates ever made, even those that go again in the same frame.
struct 箱子计数 : eng::Comp<箱子计数> {
  static inline int 次数 = 0;
  void on_create() override { ++次数; }
};

struct 物品掉落测试 : 游戏测试 {
  eng::Object* 容器 = nullptr;

  void SetUp() override {
    eng::define_template(物品掉落::道具箱路径, [](eng::Builder& b) {
      b.root().add<道具箱>();
      b.root().add<eng::Body>();
      b.root().add<箱子计数>();
    });
    箱子计数::次数 = 0;
    字典::道具.insert(11, 配件类(11, "炮台11", 道具种类::炮台));
    字典::道具.insert(10001, 配件类(10001, "道具一", 道具种类::被动道具));
    字典::道具.insert(10002, 配件类(10002, "道具二", 道具种类::被动道具));
    字典::道具.insert(10004, 配件类(10004, "道具四", 道具种类::被动道具));
    // Only tier 0 exists and it holds nothing but 11. A crate drawn from 最低级 is therefore
    // recognisable by its ID, apart from the fixed drops that use other items.
    物品池::构建({std::make_shared<std::vector<int>>(std::vector<int>{11})});
    容器 = &e.create(物品掉落::掉落物容器);
  }

  /// A carrier whose rolls come from 签 in order (1 once they run out: nothing succeeds).
  物品掉落& 创建掉落(方式 m, std::deque<float> 签 = {}) {
    eng::Object& o = 创建("敌人", "敌人", {5, 0, 0});
    物品掉落& d = *o.add<物品掉落>();
    d.掉落方式 = m;
    // The queue is held by shared pointer so that every copy of the 抽签 callable consumes the same
    // rolls. It also lets the lambda pop from it without being mutable.
    auto 队列 = std::make_shared<std::deque<float>>(std::move(签));
    d.抽签 = [队列] {
      if (队列->empty()) return 1.0f;
      float u = 队列->front();
      队列->pop_front();
      return u;
    };
    return d;
  }

  std::vector<道具箱*> 箱子() const {
    std::vector<道具箱*> out;
    for (const auto& r : 容器->children())
      if (eng::Object* c = r.get(); c && !c->destroyed_pending())
        if (auto* b = c->get<道具箱>()) out.push_back(b);
    return out;
  }
};

}  // namespace

TEST_F(物品掉落测试, ModeOdds) {
  struct 行 { 游戏模式 模式; 方式 m; float p; float 期望; };
  // An entry odds of 0.3 falls to 0.2 in 无尽模式 and 0.15 in 无尽梦魇. 防御模式 brings it to zero for death,
  // activation and destruction drops, but leaves 触发 at the full 0.3.
  const 行 表[] = {
      {游戏模式::冒险模式, 方式::怪物死亡, 0.3f, 0.3f},
      {游戏模式::自定义模式, 方式::怪物死亡, 0.3f, 0.3f},
      {游戏模式::多人模式_无尽, 方式::怪物死亡, 0.3f, 0.3f},
      {游戏模式::无尽模式, 方式::怪物死亡, 0.3f, 0.2f},
      {游戏模式::无尽梦魇, 方式::怪物死亡, 0.3f, 0.15f},
      {游戏模式::防御模式, 方式::怪物死亡, 0.3f, 0.0f},
      {游戏模式::防御模式, 方式::激活时触发, 0.3f, 0.0f},
      {游戏模式::防御模式, 方式::销毁前触发, 0.3f, 0.0f},
      {游戏模式::防御模式, 方式::触发, 0.3f, 0.3f},
  };
  for (const 行& r : 表) {
    SCOPED_TRACE(static_cast<int>(r.模式) * 10 + static_cast<int>(r.m));
    EXPECT_FLOAT_EQ(物品掉落::模式概率(r.p, r.模式, r.m), r.期望);
  }
}

TEST_F(物品掉落测试, ScriptedRollsAgainstTheModeOdds) {
  struct 行 { 游戏模式 模式; 方式 m; float 签; bool 池掉落; bool 固定掉落; };
  // One pool entry and one fixed entry, both at 0.3; the same roll for both.
  const 行 表[] = {
      {游戏模式::冒险模式, 方式::怪物死亡, 0.29f, true, true},
      {游戏模式::冒险模式, 方式::怪物死亡, 0.30f, false, false},
      {游戏模式::无尽模式, 方式::怪物死亡, 0.19f, true, true},
      {游戏模式::无尽模式, 方式::怪物死亡, 0.21f, false, true},
      {游戏模式::无尽梦魇, 方式::怪物死亡, 0.14f, true, true},
      {游戏模式::无尽梦魇, 方式::怪物死亡, 0.16f, false, true},
      {游戏模式::防御模式, 方式::怪物死亡, 0.0f, false, true},
      {游戏模式::防御模式, 方式::触发, 0.29f, true, true},
  };
  for (const 行& r : 表) {
    SCOPED_TRACE(static_cast<int>(r.模式) * 100 + static_cast<int>(r.签 * 100));
    游戏设置::游戏模式 = r.模式;
    物品掉落& d = 创建掉落(r.m, {r.签, r.签});
    d.掉落内容 = {掉落物品参数{物品池类型::最低级, 1, 0.3f}};
    d.额外掉落 = {额外掉落参数{10001, 1, 0.3f}};
    // Crates from earlier rows stay in the container, so only those appended after this count
    // belong to the current row.
    size_t 之前 = 箱子().size();
    EXPECT_EQ(eng::send(&d.object(), 消息::掉落), 1);
    std::vector<道具箱*> 新 = 箱子();
    int 池 = 0, 固定 = 0;
    for (size_t i = 之前; i < 新.size(); ++i) (新[i]->ID == 11 ? 池 : 固定)++;
    EXPECT_EQ(池, r.池掉落 ? 1 : 0);
    EXPECT_EQ(固定, r.固定掉落 ? 1 : 0);
  }
}

TEST_F(物品掉落测试, ASureEntryDropsItsCountEachFromThePool) {
  物品池::构建({std::make_shared<std::vector<int>>(std::vector<int>{11, 10001, 10002})});
  // One scripted roll serves the whole entry. Any further roll would come back as 1, which is not
  // below even odds of 1, so rolling per crate would give fewer than three.
  物品掉落& d = 创建掉落(方式::怪物死亡, {0.5f});
  d.掉落内容 = {掉落物品参数{物品池类型::最低级, 3, 1.0f}};
  d.掉落();
  std::vector<道具箱*> b = 箱子();
  ASSERT_EQ(b.size(), 3u);
  for (道具箱* x : b) {
    const auto& 池 = 物品池::内容(物品池类型::最低级);
    EXPECT_NE(std::find(池.begin(), 池.end(), x->ID), 池.end());
  }
}

TEST_F(物品掉落测试, EmptyPoolsAndUnknownItemsDropNothing) {
  // Rolls of 0 pass the odds for both entries, so what stops them is the empty pool for the first
  // and the ID absent from 字典::道具 for the second.
  物品掉落& d = 创建掉落(方式::怪物死亡, {0.0f, 0.0f, 0.0f});
  d.掉落内容 = {掉落物品参数{物品池类型::抽奖机, 1, 1.0f}};
  d.额外掉落 = {额外掉落参数{424242, 2, 1.0f}};
  d.掉落();
  EXPECT_TRUE(箱子().empty());
}

TEST_F(物品掉落测试, WithoutTheContainerNothingDrops) {
  eng::destroy(容器);
  // Destruction takes effect during a frame, so one must run before the container is really gone.
  e.frame();
  物品掉落& d = 创建掉落(方式::触发, {0.0f});
  d.额外掉落 = {额外掉落参数{10001, 1, 1.0f}};
  d.掉落();
  EXPECT_EQ(物品掉落::掉落物品(10001, {}, 3), nullptr);
}

TEST_F(物品掉落测试, CrateCarriesItsItemAndLevel) {
  struct 行 { int ID; 道具种类 种类; int 等级; };
  // The level follows the last digit of the ID: 11 gives 1 and 10002 gives 2. A final 0 counts as
  // ten, which the turret 20 below covers.
  const 行 表[] = {{11, 道具种类::炮台, 1}, {10001, 道具种类::被动道具, 1}, {10002, 道具种类::被动道具, 2}};
  for (const 行& r : 表) {
    eng::Object* o = 物品掉落::掉落物品(r.ID, {1, 2, 0}, 3);
    ASSERT_NE(o, nullptr);
    道具箱* b = o->get<道具箱>();
    EXPECT_EQ(b->ID, r.ID);
    EXPECT_EQ(b->道具种类, r.种类);
    EXPECT_EQ(b->等级, r.等级);
    EXPECT_EQ(o->parent(), 容器);
    EXPECT_EQ(o->position(), (eng::Vec3{1, 2, 0}));
  }
  道具箱 b;
  b.设置ID(20, 道具种类::炮台);
  EXPECT_EQ(b.等级, 10);
}

TEST_F(物品掉落测试, CratesScatterAwayFromThePlayer) {
  创建玩家({0, 0, 0});
  eng::rng().reseed(3);
  for (int i = 0; i < 50; ++i) {
    // The crate lies to the player's right, so it is pushed along +x at 3 with up to 2 of scatter
    // on each axis: 3 - 2 = 1 and 3 + 2 = 5 bound x, while y has scatter alone.
    eng::Vec2 v = 物品掉落::掉落物品(11, {5, 0, 0}, 3)->get<eng::Body>()->velocity;
    EXPECT_GE(v.x, 1.0f);
    EXPECT_LE(v.x, 5.0f);
    EXPECT_LE(std::abs(v.y), 2.0f);
  }
}

TEST_F(物品掉落测试, ADropOnThePlayerOrWithoutOneOnlyScatters) {
  auto 只有散开 = [&](eng::Vec3 点) {
    for (int i = 0; i < 20; ++i) {
      eng::Vec2 v = 物品掉落::掉落物品(11, 点, 3)->get<eng::Body>()->velocity;
      // With the crate exactly on the player the direction away has zero length, and normalising
      // it could give NaN. The finite check catches that, and the limit of 2 shows that no push
      // was added.
      EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
      EXPECT_LE(std::abs(v.x), 2.0f);
      EXPECT_LE(std::abs(v.y), 2.0f);
    }
  };
  // This call must come before the player is created, or the case without a player would not be
  // tested.
  只有散开({4, 4, 0});  // no player
  创建玩家({1, 1, 0});
  只有散开({1, 1, 0});  // on the player
}

TEST_F(物品掉落测试, Timings) {
  struct 行 { 方式 m; bool 开始时; bool 收到掉落; bool 销毁时; };
  const 行 表[] = {
      {方式::怪物死亡, false, true, false},
      {方式::激活时触发, true, true, false},
      {方式::销毁前触发, false, true, true},
      {方式::触发, false, true, false},
  };
  for (const 行& r : 表) {
    SCOPED_TRACE(static_cast<int>(r.m));
    // A roll of 0 against odds of 1 always succeeds, so whether a crate appears depends on the
    // timing alone. It replaces the empty script of 创建掉落, which would make every roll fail.
    auto 一次 = [](物品掉落& d) { d.额外掉落 = {额外掉落参数{10001, 1, 1.0f}}; d.抽签 = [] { return 0.0f; }; };
    物品掉落& d = 创建掉落(r.m);
    // The entry has to be in place before the first frame, since that is when 激活时触发 drops.
    一次(d);
    size_t n0 = 箱子().size();
    e.frame();  // first run
    size_t n1 = 箱子().size();
    EXPECT_EQ(n1 - n0, r.开始时 ? 1u : 0u);
    // Every mode answers this message, including those that also drop at another moment.
    eng::send(&d.object(), 消息::掉落);
    size_t n2 = 箱子().size();
    EXPECT_EQ(n2 - n1, r.收到掉落 ? 1u : 0u);
    eng::destroy(&d.object());
    e.frame();
    EXPECT_EQ(箱子().size() - n2, r.销毁时 ? 1u : 0u);
  }
}

TEST_F(物品掉落测试, TheCarrierGoesATenthOfASecondAfterDropping) {
  物品掉落& d = 创建掉落(方式::怪物死亡);
  d.是否销毁 = true;
  // The reference turns false once the object is destroyed, so it can be tested afterwards where a
  // raw pointer would dangle.
  eng::Ref<eng::Object> 载体 = d.owner();
  e.frame();
  eng::send(载体.get(), 消息::掉落);
  // The delay is bracketed, not hit exactly: the carrier must survive four frames after the
  // message and be gone after six.
  for (int i = 0; i < 4; ++i) e.frame();
  EXPECT_TRUE(载体);
  for (int i = 0; i < 2; ++i) e.frame();
  EXPECT_FALSE(载体);
}

TEST_F(物品掉落测试, ADestroyDropStaysQuietWhileItsSceneIsTornDown) {
  // A scene's teardown dooms every root before any is destroyed; a carrier
  // destroyed before the container still finds it, doomed. Nothing is made
  // there and the game's random is not drawn from.
  eng::destroy(容器);
  e.frame();
  // The scripted roll of 0 would succeed, so the silence cannot come from failed odds.
  物品掉落& d = 创建掉落(方式::销毁前触发, {0.0f});
  d.额外掉落 = {额外掉落参数{10001, 1, 1.0f}};
  容器 = &e.create(物品掉落::掉落物容器);
  e.frame();
  // This copy keeps the generator's state. If teardown drew even one number, the next values of
  // the copy and of the live generator would differ.
  eng::Random 之前 = eng::rng();
  eng::destroy(&d.object());
  eng::destroy(容器);
  e.frame();
  EXPECT_EQ(eng::rng().next_u64(), 之前.next_u64());
  // Destroyed roots may leave null slots in the list, so a list of nothing but null entries counts
  // as empty too.
  EXPECT_TRUE(e.roots().empty() || std::none_of(e.roots().begin(), e.roots().end(), [](const auto& r) { return r.get(); }));
}
