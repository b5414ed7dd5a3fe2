// The target search: nearest strictly inside the radius across the tagged
// lists, list order on ties, the side's live priority target as fallback,
// pruning of destroyed entries; and the search component's keeping and
// dropping of its target.
#include "game/combat/自动寻敌.h"

#include <optional>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "game/core/生物列表.h"

namespace {

using 标签 = 寻敌标签;

struct 寻敌测试 : 游戏测试 {
  生物列表* 列表组 = nullptr;
  寻敌测试() { 列表组 = e.create("系统").add<生物列表>(); }
};

/// One creature: its list ("敌人", "友方", "建筑"), name, distance along x, and whether it is gone.
struct 生物 {
  const char* 列表;
  const char* 名;
  float 距离;
  bool 已销毁 = false;
};

TEST_F(寻敌测试, NearestInsideTheRadiusWinsWithPriorityFallbackAndPruning) {
  struct Case {
    const char* 说明;
    std::vector<标签> tags;
    float 半径;
    std::vector<生物> 生物组;
    /// Priority targets: name and distance, or none; the flag marks them destroyed.
    std::optional<生物> 友方优先, 敌人优先;
    const char* 期望;  // nullptr = none
  };
  const Case cases[] = {
      {"enemy 6, building 4: the building", {标签::敌人, 标签::建筑}, 10,
       {{"敌人", "e6", 6}, {"建筑", "b4", 4}}, {}, {}, "b4"},
      {"enemy 6, building 6: the enemy, found first", {标签::敌人, 标签::建筑}, 10,
       {{"敌人", "e6", 6}, {"建筑", "b6", 6}}, {}, {}, "e6"},
      {"a building found before the enemies is kept over their priority target", {标签::建筑, 标签::敌人}, 10,
       {{"建筑", "b4", 4}, {"敌人", "e6", 6}}, {}, 生物{"敌人", "boss", 50}, "b4"},
      {"no ally inside: the side's priority target however far", {标签::友方}, 10,
       {{"友方", "a20", 20}}, 生物{"友方", "player", 100}, {}, "player"},
      {"a destroyed priority target counts as none", {标签::友方}, 10,
       {{"友方", "a20", 20}}, 生物{"友方", "player", 100, true}, {}, nullptr},
      {"nearest inside wins over the later side's priority target", {标签::敌人, 标签::友方}, 10,
       {{"敌人", "e8", 8}}, 生物{"友方", "player", 50}, {}, "e8"},
      {"nothing inside: the last side's priority target", {标签::友方, 标签::敌人}, 10,
       {}, 生物{"友方", "player", 50}, 生物{"敌人", "boss", 60}, "boss"},
      {"at exactly the radius is outside", {标签::敌人}, 10, {{"敌人", "e10", 10}}, {}, {}, nullptr},
      {"equal distances: the earlier entry", {标签::敌人}, 10,
       {{"敌人", "first", 5}, {"敌人", "second", 5}}, {}, {}, "first"},
      {"a destroyed nearer entry is skipped", {标签::敌人}, 10,
       {{"敌人", "gone", 1, true}, {"敌人", "e5", 5}}, {}, {}, "e5"},
      {"the Player tag searches nothing by itself", {标签::Player}, 10, {{"友方", "player", 1}}, {}, {}, nullptr},
      {"no tags: none", {}, 10, {{"敌人", "e1", 1}}, 生物{"友方", "player", 5}, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    列表组->敌人列表.clear();
    列表组->友方列表.clear();
    列表组->建筑列表.clear();
    列表组->敌人最优先 = {};
    列表组->友方最优先 = {};
    eng::Object& 中心 = 创建("炮台", "Untagged", {2, 3, 0});
    auto 放置 = [&](const 生物& s) -> eng::Object& {
      eng::Object& o = 创建(s.名, s.列表, {2 + s.距离, 3, 0});
      if (s.已销毁) eng::destroy(&o);
      return o;
    };
    for (const 生物& s : c.生物组) 列表组->列表(s.列表)->push_back(放置(s).ref());
    if (c.友方优先) 列表组->友方最优先 = 放置(*c.友方优先).ref();
    if (c.敌人优先) 列表组->敌人最优先 = 放置(*c.敌人优先).ref();
    app.run_frames(1);  // destroyed entries are gone now

    自动寻敌 s(c.半径, c.tags, 中心.ref());
    eng::Object* found = s.寻找目标();
    if (c.期望) {
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->name, c.期望);
    } else {
      EXPECT_EQ(found, nullptr);
    }
    // Every searched list holds only live entries afterwards.
    for (标签 t : c.tags) {
      if (t == 标签::Player) continue;
      for (const auto& r : *列表组->列表(标签名(t))) EXPECT_TRUE(r.get() != nullptr);
    }
    eng::destroy(&中心);
  }
}

TEST_F(寻敌测试, TheComponentKeepsItsTargetUntilItLeavesTheRadius) {
  eng::Object& 炮台 = 创建("炮台", "Untagged");
  auto* s = 炮台.add<自动寻敌>();
  s->半径 = 5;
  s->寻敌Tag = {标签::敌人};
  s->频率 = 0.2f;
  eng::Object& near = 创建("near", "敌人", {0, 3, 0});
  列表组->敌人列表.push_back(near.ref());
  app.run_frames(3);
  ASSERT_EQ(s->目标.get(), &near);

  // A nearer enemy does not take over a kept target.
  eng::Object& nearer = 创建("nearer", "敌人", {0, 1, 0});
  列表组->敌人列表.push_back(nearer.ref());
  app.run_frames(15);
  EXPECT_EQ(s->目标.get(), &near);

  // Leaving the radius drops it at the next step; the next search finds the other.
  near.set_position(eng::Vec3{0, 5, 0});
  app.run_frames(1);
  EXPECT_NE(s->目标.get(), &near);
  app.run_frames(15);
  EXPECT_EQ(s->目标.get(), &nearer);
}

}  // namespace
