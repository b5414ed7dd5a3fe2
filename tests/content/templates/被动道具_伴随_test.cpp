// The templates of the items with companion objects: each row's item-bar
// object carries its own component and what it works with, the deployables
// exist (the α wingman with its flight, attributes and machine gun; the
// parts recycler with its drop table), the companions wear the player's
// colours, and the control on a deployable's square deploys a unit.
#include "content/templates/被动道具_伴随.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/templates/友方单位.h"
#include "content/templates/阵营配色.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "engine/core/ui_controls.h"
#include "game/allies/友方属性.h"
#include "game/allies/道具_僚机.h"
#include "game/allies/道具_僚机_僚机行动.h"
#include "game/allies/道具_长老之旗.h"
#include "game/combat/子弹_追踪火箭.h"
#include "game/combat/武器槽.h"
#include "game/combat/近战伤害.h"
#include "game/core/字典.h"
#include "game/items/物品掉落.h"
#include "game/items/道具_灵魂收割.h"
#include "game/items/道具_追击火箭.h"
#include "game/items/道具_零件回收机.h"
#include "game/items/道具_高温装甲.h"
#include "game/items/道具_齿轮.h"
#include "game/items/道具控制按钮.h"
#include "game/player/玩家状态.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

// Checks the companion items from their catalogue rows down to the objects they put into the
// world. The fixture loads the catalogue before it registers the content, and its helpers turn an
// item ID into a template and a template into its control. The first three tests inspect templates
// only, by ID or by path. The last one follows the live route: a granted item appears in the
// tracker, its control is clicked, and a unit stands among the scene's root objects while the item
// is gone.
struct 伴随模板测试 : 游戏测试 {
  void SetUp() override {
    字典::加载道具();
    content::register_all();
  }
  // The ID must have a catalogue row, since the result of the search is dereferenced at once.
  static const eng::Object* 模板(int ID) { return eng::load(字典::道具.find(ID)->地址); }
  // Gives null unless the control child exists, has a button and has the control component, so one
  // assertion on the result covers all three.
  static const 道具控制按钮* 控制(const eng::Object& t) {
    const eng::Object* c = t.find_child(content::k道具控制);
    return c && c->get<eng::UiButton>() ? c->get<道具控制按钮>() : nullptr;
  }
};

// Walks the object and its descendants depth first and appends to out without clearing it, so the
// caller passes an empty vector. The local vector is needed because get_all fills non-const
// pointers while out holds const ones.
void 收集(const eng::Object& o, std::vector<const eng::SpriteRenderer*>& out) {
  std::vector<eng::SpriteRenderer*> 图;
  o.get_all(图);
  out.insert(out.end(), 图.begin(), 图.end());
  for (const auto& r : o.children())
    if (const eng::Object* c = r.get()) 收集(*c, out);
}

}  // namespace

TEST_F(伴随模板测试, EachRowsItemCarriesItsComponentAndWhatItWorksWith) {
  struct Case {
    int ID;
    // An ASSERT that fails inside one of these functions returns from that function only, so the
    // loop still goes on to the remaining rows.
    std::function<void(const eng::Object&)> 查;
  };
  const Case cases[] = {
      {10202,
       [](const eng::Object& t) {
         auto* g = t.get<道具_齿轮>();
         ASSERT_TRUE(g);
         ASSERT_TRUE(g->齿轮组.get());
         ASSERT_TRUE(g->齿轮样式.get());
         EXPECT_TRUE(g->齿轮样式->get<道具_齿轮_动作>());
         EXPECT_TRUE(g->齿轮样式->get<近战伤害>()) << "a gear hits what it touches";
         EXPECT_TRUE(g->齿轮样式->find_child("显示"));
       }},
      {10204,
       [](const eng::Object& t) {
         auto* r = t.get<道具_追击火箭>();
         ASSERT_TRUE(r);
         ASSERT_TRUE(r->子弹_火箭.get());
         EXPECT_TRUE(r->子弹_火箭->get<子弹_追踪火箭>());
         EXPECT_GT(r->伤害, 0);
       }},
      {10211,
       [](const eng::Object& t) {
         auto* s = t.get<道具_灵魂收割>();
         ASSERT_TRUE(s);
         ASSERT_TRUE(s->释放目标.get());
         EXPECT_TRUE(s->释放目标->get<子弹_追踪火箭>());
       }},
      {10502,
       [](const eng::Object& t) {
         auto* h = t.get<道具_高温装甲>();
         ASSERT_TRUE(h);
         ASSERT_TRUE(h->攻击模块物体.get());
         EXPECT_TRUE(h->攻击模块物体->get<道具_高温装甲_近战伤害>());
         ASSERT_TRUE(h->攻击模块物体->get<eng::Volume>());
         EXPECT_TRUE(h->攻击模块物体->get<eng::Volume>()->trigger);
         EXPECT_GE(h->攻击模块物体->child_count(), 1u) << "the aura's first child grows with it";
       }},
      {10510,
       [](const eng::Object& t) {
         auto* b = t.get<道具_长老之旗>();
         ASSERT_TRUE(b);
         ASSERT_TRUE(b->生成物.get());
         EXPECT_TRUE(b->生成物->get<近战伤害>());
         EXPECT_TRUE(b->冷却.get());
         ASSERT_TRUE(伴随模板测试::控制(t));
         EXPECT_EQ(伴随模板测试::控制(t)->消息名, "使用道具");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ID);
    const eng::Object* t = 模板(c.ID);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->find_child("道具")) << "the common square";
    EXPECT_TRUE(t->find_child("数量"));
    // Both lookups must land on the same object; a separate 道具基础 component found first would fail
    // here.
    EXPECT_EQ(t->get<被动道具>(), t->get<道具基础>()) << "one item component on the square";
    c.查(*t);
  }
}

TEST_F(伴随模板测试, EachDeployableRowDeploysItsUnit) {
  struct Case {
    int ID;
    const char* 部署物;
  };
  const Case cases[] = {{10601, content::kα战机},
                        {10602, content::k喷气战斗机},
                        {10611, content::k防御塔},
                        {10612, content::k零件回收机}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ID);
    const eng::Object* t = 模板(c.ID);
    ASSERT_TRUE(t);
    auto* d = t->get<道具_僚机>();
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->僚机.get());
    // Compares addresses: the item has to refer to the registered template itself, and a lookalike
    // with the same contents would not do.
    EXPECT_EQ(d->僚机.get(), eng::load(c.部署物));
    ASSERT_TRUE(控制(*t));
    // The control names its action by a string. Deployables use this one, while the flag in row
    // 10510 uses "使用道具".
    EXPECT_EQ(控制(*t)->消息名, "生成僚机");
  }
  const eng::Object* α = eng::load(content::kα战机);
  ASSERT_TRUE(α);
  EXPECT_TRUE(α->get<道具_僚机_僚机行动>());
  ASSERT_TRUE(α->get<友方属性>());
  EXPECT_EQ(α->get<友方属性>()->图标类型, 图标显示类型::友方图标);
  ASSERT_TRUE(α->get<eng::Body>());
  EXPECT_TRUE(α->get<eng::Body>()->kinematic);
  ASSERT_TRUE(α->get<eng::Volume>());
  EXPECT_TRUE(α->get<eng::Volume>()->trigger);
  EXPECT_TRUE(α->find_child("死亡特效"));
  // The path descends one child per segment, so the slot must sit under the attack module and not
  // directly under the unit.
  const eng::Object* 槽 = α->find_child("攻击模块/武器槽1");
  ASSERT_TRUE(槽);
  ASSERT_TRUE(槽->get<武器槽>());
  EXPECT_EQ(槽->get<武器槽>()->类型, 武器槽类型::僚机武器);
  EXPECT_EQ(槽->get<武器槽>()->初始炮台ID, content::k友方机枪Lv1);

  const eng::Object* 回收 = eng::load(content::k零件回收机);
  ASSERT_TRUE(回收);
  ASSERT_TRUE(回收->get<道具_零件回收机>());
  EXPECT_GT(回收->get<道具_零件回收机>()->获得道具频率, 0);
  ASSERT_TRUE(回收->get<物品掉落>());
  EXPECT_FALSE(回收->get<物品掉落>()->掉落内容.empty());
  EXPECT_FALSE(回收->get<物品掉落>()->是否销毁) << "the recycler stays where it is set down";
}

TEST_F(伴随模板测试, CompanionsWearThePlayersColours) {
  for (const char* 路径 : {content::k齿轮, content::k高温光环, content::k灵魂, content::k伴随追击火箭,
                           content::k长老之旗爆炸, content::kα战机, content::k零件回收机}) {
    SCOPED_TRACE(路径);
    const eng::Object* t = eng::load(路径);
    ASSERT_TRUE(t);
    std::vector<const eng::SpriteRenderer*> 图;
    收集(*t, 图);
    ASSERT_FALSE(图.empty());
    int 我方 = 0;
    for (const auto* s : 图) {
      // One enemy-coloured sprite anywhere in the tree fails the template. A sprite of neither
      // side is let through, which is why the count after the loop also asks for at least one in
      // the player's colours.
      EXPECT_NE(content::色系之(s->color), content::色系::敌方);
      if (content::色系之(s->color) == content::色系::我方) ++我方;
    }
    EXPECT_GT(我方, 0);
  }
}

TEST_F(伴随模板测试, TheControlOnADeployablesSquareDeploysAUnit) {
  eng::Object& 系统 = e.create("游戏系统");
  系统.add<生物列表>();
  系统.add<触发事件>();
  // Stands off the origin on purpose of the distance check below: (2, 1) is about 2.24 from (0,
  // 0), so a unit left at the origin would miss the 0.5 limit.
  创建玩家({2, 1, 0});
  玩家状态::道具数量变化(10601, 1);
  // The item's square has to exist before its control can be looked up, hence the frames between
  // the grant and the search.
  app.run_frames(2);
  const eng::Ref<eng::Object>* r = 玩家状态::被动道具追踪.find(10601);
  ASSERT_TRUE(r && r->get());
  eng::Object* 控制 = (*r)->find_child(content::k道具控制);
  ASSERT_TRUE(控制);
  控制->get<eng::UiButton>()->click();
  app.run_frames(1);
  // Searches the tracker again instead of reusing r, because the entry r pointed to should be gone
  // by now. One unit was granted and one deployed, which leaves none.
  EXPECT_EQ(玩家状态::被动道具追踪.find(10601), nullptr) << "the only unit was deployed";
  eng::Object* w = nullptr;
  // Only root objects are searched, so a unit parented to the player or to the item's square would
  // not be found. The component test keeps out an object that merely shares the name.
  for (const auto& o : e.roots())
    if (o.get() && o->name == "α战机" && o->get<道具_僚机_僚机行动>()) w = o.get();
  ASSERT_TRUE(w);
  EXPECT_LT((w->position2() - eng::Vec2{2, 1}).length(), 0.5f) << "set down on the player, now backing off";
  EXPECT_EQ(w->tag(), "友方");
}
