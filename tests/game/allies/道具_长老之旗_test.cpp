// The elder's banner: its drop pool, the control's use and cooldown, and the
// detonation walking the allies as they stood at the press, one blast and
// one crate per unit still there when its turn comes.
#include "game/allies/道具_长老之旗.h"

#include <string>
#include <vector>

#include "../items/伴随道具夹具.h"
#include "engine/core/ui_graphics.h"
#include "game/allies/友方属性.h"
#include "game/combat/子弹属性.h"
#include "game/core/消息.h"
#include "game/items/物品掉落.h"
#include "game/items/道具箱.h"

namespace {

// Catalogue id used both to grant the banner and to look it up; the pool test lists the same
// number among the ids that must not drop.
constexpr int k长老之旗 = 10510;

/// Counts the blasts ever made (they may be gone by the time the test looks).
struct 爆炸计数 : eng::Comp<爆炸计数> {
  // Static, so shared by every blast and by all tests in the process, which is why SetUp empties
  // both lists. Entry i in each list belongs to the same blast.
  static inline std::vector<eng::Vec3> 位置;
  static inline std::vector<int> 伤害;
  void on_first_run() override {
    位置.push_back(object().position());
    auto* s = object().get<子弹属性>();
    // A blast without a 子弹属性 or without a record is logged as -1, so the damage check fails on a
    // number instead of dereferencing null.
    伤害.push_back(s && s->伤害参数 ? s->伤害参数->伤害 : -1);
  }
};

struct 长老之旗测试 : 伴随道具测试 {
  eng::Object* 容器 = nullptr;
  void SetUp() override {
    伴随道具测试::SetUp();
    爆炸计数::位置.clear();
    爆炸计数::伤害.clear();
    定义("测试/伴随/旗爆", [](eng::Builder& b) {
      b.root().add<子弹属性>();
      b.root().add<爆炸计数>();
    });
    定义(道具路径("长老之旗"), [](eng::Builder& b) {
      auto* 旗 = b.root().add<道具_长老之旗>();
      旗->生成物 = b.load("测试/伴随/旗爆");
      // Gives the cooldown an image to draw on; the cooling test reads its fill_amount.
      旗->冷却 = eng::Ref<eng::UiImage>(b.root().add<eng::UiImage>());
    });
    eng::define_template(物品掉落::道具箱路径, [](eng::Builder& b) {
      b.root().add<道具箱>();
      b.root().add<eng::Body>();
    });
    // 箱数 counts the children of this object, found by the name the drop code uses, so a crate
    // placed elsewhere would not be counted.
    容器 = &e.create(物品掉落::掉落物容器);
  }
  // Grants one banner and runs two frames before looking it up. The result can be null, so callers
  // assert on it before use.
  道具_长老之旗* 获得() {
    玩家状态::道具数量变化(k长老之旗, 1);
    app.run_frames(2);
    auto* 旗 = 道具<道具_长老之旗>(k长老之旗);
    // The worst roll: the chance shown must still hold.
    if (旗) 旗->抽签 = [] { return 1.0f; };
    return 旗;
  }
  // The unit stays inactive until position and life are set, so activation sees a finished ally.
  // Tests then wait 1.1 s before pressing, or it would not be on the list yet.
  友方属性& 友军(eng::Vec3 位置) {
    eng::Object& o = e.create("友军");
    o.set_active(false);
    o.set_position(位置);
    auto* a = o.add<友方属性>();
    a->生命 = 100;
    o.set_active(true);
    return *a;
  }
  // Skips empty references and crates already marked for destruction, so only crates that remain
  // are counted.
  size_t 箱数() const {
    size_t n = 0;
    for (const auto& r : 容器->children())
      if (const eng::Object* o = r.get(); o && !o->destroyed_pending()) ++n;
    return n;
  }
};

}  // namespace

// Comparing whole vectors checks content, order and duplicates at once: a row whose 所需材料数 is 0
// must be absent, and each other row must appear in its place.
TEST_F(长老之旗测试, ThePoolIsEveryPricedCatalogueItemInCatalogueOrder) {
  道具_长老之旗* 旗 = 获得();
  ASSERT_NE(旗, nullptr);
  std::vector<int> 期望;
  for (const auto& [id, row] : 字典::道具)
    if (row.所需材料数 != 0) 期望.push_back(id);
  EXPECT_EQ(旗->随机掉落道具池, 期望);
  ASSERT_FALSE(旗->随机掉落道具池.empty());
  EXPECT_EQ(旗->随机掉落道具池.front(), 1) << "the catalogue starts with the first machine gun";
  // The banner's own id is among these, so a banner can't drop another banner.
  for (int 免费 : {10509, 10510, 241, 1021})
    EXPECT_EQ(std::count(旗->随机掉落道具池.begin(), 旗->随机掉落道具池.end(), 免费), 0) << 免费;
  EXPECT_EQ(std::count(旗->随机掉落道具池.begin(), 旗->随机掉落道具池.end(), 10612), 1);
}

TEST_F(长老之旗测试, EveryAllyBlowsUpInTurnAndLeavesACrate) {
  道具_长老之旗* 旗 = 获得();
  ASSERT_NE(旗, nullptr);
  const eng::Vec3 点[] = {{2, 0, 0}, {0, 3, 0}, {-4, 1, 0}};
  std::vector<eng::Ref<eng::Object>> 友;
  // References rather than pointers, because the units are destroyed by their blasts and the test
  // must still be able to ask whether they exist.
  for (eng::Vec3 p : 点) 友.push_back(友军(p).object().ref());
  app.run_seconds(1.1);  // allies join the creature list a second after they appear
  eng::send(&旗->object(), 消息::使用道具);
  app.run_seconds(0.45);
  EXPECT_TRUE(爆炸计数::位置.empty()) << "the first blast comes 0.5 s after the press";
  app.run_seconds(0.1);
  EXPECT_EQ(爆炸计数::位置.size(), 1u);
  app.run_seconds(1.0);
  ASSERT_EQ(爆炸计数::位置.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // The three points differ, so this also proves the order: units blow up in the order they were
    // created, each at its own place.
    EXPECT_EQ(爆炸计数::位置[i], 点[i]);
    EXPECT_EQ(爆炸计数::伤害[i], eng::to_int(玩家状态::攻击力加成 * 1000.0f));
    EXPECT_EQ(友[i].get(), nullptr) << "the unit ends with its blast";
  }
  EXPECT_EQ(箱数(), 3u) << "every blast leaves a crate, as the description says";
  旗->刷新描述();
  EXPECT_EQ(旗->描述, "  所有无人机自爆,对敌人造成伤害,并随机(100%)生成道具 ");
}

TEST_F(长老之旗测试, TheWalkTakesTheAlliesAsTheyStoodAtThePressAndSkipsThoseGone) {
  道具_长老之旗* 旗 = 获得();
  ASSERT_NE(旗, nullptr);
  eng::Object& a = 友军({2, 0, 0}).object();
  eng::Object& b = 友军({4, 0, 0}).object();
  eng::Object& c = 友军({6, 0, 0}).object();
  app.run_seconds(1.1);
  eng::send(&旗->object(), 消息::使用道具);
  app.run_seconds(0.6);
  ASSERT_EQ(爆炸计数::位置.size(), 1u);
  // Between two blasts one unit is lost, another comes, and a search tidies the list.
  eng::destroy(&b);
  eng::Ref<eng::Object> d = 友军({8, 0, 0}).object().ref();
  app.run_frames(2);
  // The second blast must still be pending here, otherwise b would be lost too late to test the
  // skip.
  ASSERT_FALSE(爆炸计数::位置.size() > 1u);
  // Called for its effect on the list, not for its result. A walk by index over the live list
  // would find c moved into b's slot and could step past it; c's blast at x = 6 shows that this
  // doesn't happen.
  列表->寻敌(玩家->position(), 50, 列表->友方列表);
  app.run_seconds(2);
  ASSERT_EQ(爆炸计数::位置.size(), 2u);
  EXPECT_EQ(爆炸计数::位置[0], eng::Vec3(2, 0, 0));
  EXPECT_EQ(爆炸计数::位置[1], eng::Vec3(6, 0, 0));
  EXPECT_EQ(箱数(), 2u);
  EXPECT_NE(d.get(), nullptr) << "a unit that came after the press is not blown up";
  (void)a;
  (void)c;
}

// Times from the first press: half the cooldown is left at 5 s, the press at 6.1 s is ignored, and
// at 10.1 s the banner is ready again.
TEST_F(长老之旗测试, TheBannerCoolsDownForTenSeconds) {
  道具_长老之旗* 旗 = 获得();
  ASSERT_NE(旗, nullptr);
  友军({2, 0, 0});
  app.run_seconds(1.1);
  eng::send(&旗->object(), 消息::使用道具);
  EXPECT_TRUE(旗->冷却中);
  app.run_seconds(5);
  EXPECT_NEAR(旗->冷却->fill_amount, 0.5f, 0.02f);
  // The first ally went with the first press, so another is needed for the press that works after
  // the cooldown.
  友军({3, 0, 0});
  app.run_seconds(1.1);
  eng::send(&旗->object(), 消息::使用道具);
  EXPECT_EQ(爆炸计数::位置.size(), 1u) << "a press while cooling does nothing";
  app.run_seconds(4.0);
  EXPECT_FALSE(旗->冷却中);
  EXPECT_EQ(旗->冷却->fill_amount, 0);
  eng::send(&旗->object(), 消息::使用道具);
  app.run_seconds(1);
  EXPECT_EQ(爆炸计数::位置.size(), 2u);
}
