// The pack items: every kill rolls for a pack at the death place, more likely
// and fuller with every unit.
#include "game/items/道具_补给掉落.h"

#include "game/items/能量包.h"
#include "game/items/血包.h"
#include "道具测试夹具.h"

namespace {
constexpr int k血包 = 10216;
constexpr int k能量包 = 10217;

// Collects the living packs of one kind among the root objects, which is where a dropped pack is
// expected. The kind is a template parameter, so both packs share the search.
template <class P>
std::vector<P*> 包(eng::Engine& e) {
  std::vector<P*> v;
  for (const auto& r : e.roots())
    if (eng::Object* o = r.get(); o && !o->destroyed_pending())
      if (auto* c = o->get<P>()) v.push_back(c);
  return v;
}
}  // namespace

TEST_F(道具测试, EveryKillRollsForAPackAtTheDeathPlace) {
  eng::define_template("测试/能量包", [](eng::Builder& b) { b.root().add<能量包>(); });
  eng::define_template("测试/血包", [](eng::Builder& b) { b.root().add<血包>(); });
  模板<道具_能量包>(k能量包, [](eng::Builder& b, 道具_能量包& c) { c.能量包 = b.load("测试/能量包"); });
  模板<道具_血包>(k血包, [](eng::Builder& b, 道具_血包& c) { c.血包 = b.load("测试/血包"); });
  // 97 units: r < 100 always.
  给(k能量包, 97);
  给(k血包, 97);
  eng::Object& 敌 = 创建("敌", "敌人", {7, -2, 0});
  总线->执行_敌人死亡事件(事件_敌人死亡类(&敌, nullptr));
  // No frame has run since the kill, so a pack cannot have been taken or timed out before it is
  // counted.
  const auto 能 = 包<能量包>(e);
  const auto 血 = 包<血包>(e);
  ASSERT_EQ(能.size(), 1u);
  ASSERT_EQ(血.size(), 1u);
  // A pack holds 10 plus one for each unit, here 107.
  EXPECT_EQ(能[0]->能量, 10 + 97);
  EXPECT_EQ(血[0]->血量, 10 + 97);
  EXPECT_TRUE(能[0]->object().active_self());
  EXPECT_EQ(道具<道具_能量包>(k能量包)->描述, "  击杀敌人后100%概率掉落能量包  \n ");
  EXPECT_EQ(道具<道具_血包>(k血包)->描述, "  击杀敌人后100%概率掉落血包  \n ");
}

TEST_F(道具测试, OneUnitDropsAPackAtAboutFourKillsInAHundred) {
  eng::define_template("测试/血包", [](eng::Builder& b) { b.root().add<血包>(); });
  模板<道具_血包>(k血包, [](eng::Builder& b, 道具_血包& c) { c.血包 = b.load("测试/血包"); });
  给(k血包, 1);
  EXPECT_EQ(道具<道具_血包>(k血包)->描述, "  击杀敌人后4%概率掉落血包  \n ");
  // A fixed seed makes the rolls the same on each run, so the count below cannot fail by chance.
  eng::rng().reseed(42);
  eng::Object& 敌 = 创建("敌", "敌人");
  // The same enemy serves for the 2000 kills, because the event alone sets off the roll. At 4 %
  // about 80 packs are expected, and the limits of 40 and 120 lie half of that to either side.
  for (int i = 0; i < 2000; ++i) 总线->执行_敌人死亡事件(事件_敌人死亡类(&敌, nullptr));
  const auto 血 = 包<血包>(e);
  EXPECT_GT(血.size(), 40u);
  EXPECT_LT(血.size(), 120u);
  for (血包* p : 血) EXPECT_EQ(p->血量, 11);
}
