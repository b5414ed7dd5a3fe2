// The building sets: every set is a template of enemy structures at whole
// block offsets, each set has a required building on the peak, the loading
// scene's copies register every set, the structures wear the enemies'
// colours, the towers fire without moving or being taken away, and the
// block kinds scatter objects that exist.
#include "content/templates/地图建筑.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/templates/地图区块.h"
#include "content/templates/阵营配色.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/core/物理层.h"
#include "game/enemies/敌人AI_坦克.h"
#include "game/run/数据载入.h"
#include "game/world/区块建筑_建筑属性.h"
#include "game/world/区块建筑生成.h"
#include "game/world/建筑属性.h"
#include "game/world/随机生成物体.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

// Checks the building sets in three states: as loaded templates, as copies held in the loading
// scene, and as a single tower instantiated in play. The constructor registers the block templates
// before each test body, and the tests then walk content::全部建筑群() or load by path. The bullet
// search below lets the firing test watch for a shot without knowing where bullets are parented.
struct 地图建筑测试 : 游戏测试 {
  地图建筑测试() { content::注册地图区块模板(); }
  /// Whether an enemy bullet is anywhere in the scene.
  bool 有子弹() {
    // A stack holds the objects still to visit, so nesting of any depth is covered without
    // recursion. Empty references are skipped, and the walk ends at the first match.
    std::vector<const eng::Object*> 待查;
    for (const auto& r : e.roots())
      if (const eng::Object* o = r.get()) 待查.push_back(o);
    while (!待查.empty()) {
      const eng::Object* o = 待查.back();
      待查.pop_back();
      if (o->name == "敌人子弹") return true;
      for (const auto& c : o->children())
        if (const eng::Object* k = c.get()) 待查.push_back(k);
    }
    return false;
  }
};

TEST_F(地图建筑测试, EverySetIsATemplateOfMarkedStructuresAtWholeBlockOffsets) {
  ASSERT_GE(content::全部建筑群().size(), 4u);
  std::set<std::string> 种类;
  for (const content::建筑群模板& t : content::全部建筑群()) {
    SCOPED_TRACE(t.路径);
    EXPECT_EQ(t.路径, "地图建筑/" + t.区块类型名 + "/普通建筑/" + t.名称);
    种类.insert(t.区块类型名);
    eng::Object* set = eng::load(t.路径);
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->get<区块建筑生成>(), nullptr);
    ASSERT_GT(set->child_count(), 0u);
    // One required building at offset (0, 0) is enough for a set; the flag is judged only after
    // all its children have been seen.
    bool 峰上必要 = false;
    for (const auto& r : set->children()) {
      const eng::Object* b = r.get();
      SCOPED_TRACE(b->name);
      const auto* 标记 = b->get<区块建筑_建筑属性>();
      ASSERT_NE(标记, nullptr);
      const eng::Vec3 p = b->local_position();
      // The remainder must be exactly 0, which works for negative offsets too: -32 leaves -0,
      // which equals 0, while 24 leaves 8 and fails.
      EXPECT_EQ(std::fmod(p.x, 16.0f), 0);
      EXPECT_EQ(std::fmod(p.y, 16.0f), 0);
      if (p.x == 0 && p.y == 0 && 标记->建筑属性.生成类型 == 单个建筑生成类型::必要的) 峰上必要 = true;
      EXPECT_EQ(b->tag(), "建筑");
      EXPECT_EQ(b->layer(), 物理层::生物);
      const auto* a = b->get<建筑属性>();
      ASSERT_NE(a, nullptr);
      EXPECT_GT(a->生命, 0);
      ASSERT_NE(b->get<eng::Body>(), nullptr);
      EXPECT_TRUE(b->get<eng::Body>()->kinematic) << "a building does not get pushed around";
      ASSERT_NE(b->get<eng::Volume>(), nullptr);
      EXPECT_FALSE(b->get<eng::Volume>()->trigger) << "it blocks the way";
      const auto* s = b->get<eng::SpriteRenderer>();
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(content::色系之(s->color), content::色系::敌方);
      EXPECT_NE(b->find_child("死亡特效"), nullptr);
      // Only structures that carry the tank AI are held to these rules: speed 0 keeps them in
      // place, and a distance limit of 0 or less goes with never being removed for distance.
      if (const auto* ai = b->get<敌人AI_坦克>()) {
        EXPECT_EQ(ai->移动速度, 0);
        EXPECT_LE(ai->过远自动销毁, 0);
        EXPECT_TRUE(ai->子弹);
      }
    }
    EXPECT_TRUE(峰上必要) << "every set stands on the region's peak";
  }
  // Comparing whole sets demands both names and also rejects a third.
  EXPECT_EQ(种类, (std::set<std::string>{"普通区块", "特殊区块1"})) << "regions of either kind can have buildings";
}

TEST_F(地图建筑测试, TheLoadingScenesCopiesRegisterEverySetAndNothingInThemRuns) {
  eng::Object& 根 = e.create("区块建筑");
  content::放置区块建筑(根);
  EXPECT_FALSE(根.active_self());
  eng::Object& 载入物体 = e.create("数据载入");
  // The object is switched off while the component is added and its root assigned, so the loader
  // cannot start before it knows where the sets are. Switching it on afterwards starts it with the
  // field filled.
  载入物体.set_active(false);
  auto* 载入 = 载入物体.add<数据载入>();
  载入->区块建筑 = 根.ref();
  载入物体.set_active(true);
  app.run_frames(1);
  EXPECT_FALSE(载入->加载中);
  for (const content::建筑群模板& t : content::全部建筑群()) {
    SCOPED_TRACE(t.路径);
    EXPECT_NE(根.find_child(t.区块类型名 + "/普通建筑/" + t.名称), nullptr);
    // The two-way choice is enough because the sets use just these two kind names, as the test
    // above requires.
    区块类型 k = t.区块类型名 == "普通区块" ? 区块类型::普通区块 : 区块类型::特殊区块1;
    const 建筑数据* d = 区块建筑生成::区块建筑数据列表.集合(k, 建筑类型::普通建筑)->find(t.名称);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->建筑群.size(), eng::load(t.路径)->child_count());
    EXPECT_TRUE(d->建筑群.contains({0, 0}));
    // Near the start no set fits: the vehicle never begins beside a tower.
    EXPECT_GE(d->生成条件_距离_区块大小单位, 32);
  }
  // Extra frames give a structure that was wrongly awake time to enter the building list. If no
  // list script exists, nothing can have registered, so that passes as well.
  app.run_frames(3);
  EXPECT_TRUE(!生物列表::脚本 || 生物列表::脚本->建筑列表.empty()) << "the set copies stay asleep";
}

TEST_F(地图建筑测试, ATowerFiresAtThePlayerInRangeAndStaysPutWhenLeftFarBehind) {
  eng::Object& p = 创建玩家({0, 0, 0});
  const eng::Object* set = eng::load("地图建筑/特殊区块1/普通建筑/前哨");
  ASSERT_NE(set, nullptr);
  const eng::Object* 塔模板 = set->find_child("哨塔");
  ASSERT_NE(塔模板, nullptr);
  eng::Object* 塔 = e.instantiate(*塔模板, {5, 0, 0}, 0);
  ASSERT_NE(塔, nullptr);
  bool 开火 = false;
  // Checks after every frame and stops at the first bullet, since one that hits or expires between
  // checks would be missed. The limit of 250 frames keeps a silent tower from hanging the test.
  for (int f = 0; f < 250 && !开火; ++f) {
    app.run_frames(1);
    开火 = 有子弹();
  }
  EXPECT_TRUE(开火);
  EXPECT_EQ(塔->position(), (eng::Vec3{5, 0, 0}));
  // Moves the player 400 units from the origin, leaving the tower 395 behind, then waits ten
  // seconds so that a removal for distance or a pursuit would have time to show.
  p.set_position({400, 0, 0});
  app.run_seconds(10);
  ASSERT_TRUE(塔->ref().get() != nullptr) << "a building is not removed for distance";
  EXPECT_EQ(塔->position(), (eng::Vec3{5, 0, 0}));
}

TEST_F(地图建筑测试, EveryBlockKindScattersObjectsThatExist) {
  for (区块类型 t : 全部区块类型) {
    SCOPED_TRACE(区块类型名称(t));
    const eng::Object* b = eng::load(std::string("地图区块/") + std::string(区块类型名称(t)));
    ASSERT_NE(b, nullptr);
    const auto* g = b->get_in_children<随机生成物体>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->par.get(), b) << "the objects go with their block";
    ASSERT_FALSE(g->物体.empty());
    for (const 物体属性& p : g->物体) {
      EXPECT_TRUE(p.物体);
      EXPECT_GT(p.概率, 0);
      // The range must be strictly increasing: {0, 1} passes, while {2, 2} fails.
      EXPECT_LT(p.数量取值区间.x, p.数量取值区间.y);
    }
  }
}

}  // namespace
