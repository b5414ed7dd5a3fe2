// The energy shield turrets: each level is a general-position turret with a
// shield child, and installing one by its catalogue ID mounts a shield that
// takes the player's side and absorbs enemy hits.
#include <memory>
#include <string>

#include "content/templates/炮台.h"
#include "content/templates/炮台_补充.h"
#include "engine/core/physics.h"
#include "game/allies/护盾基础.h"
#include "game/combat/子弹属性.h"
#include "game/combat/武器槽.h"
#include "game/combat/炮台基础.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

struct 护盾炮台测试 : 游戏测试 {
  void SetUp() override {
    content::定义_炮台_补充();
    字典::加载道具();
  }

  /// The player's vehicle with one slot of the given position under "攻击模块".
  武器槽& 槽(配件部位 部位) {
    eng::Object& p = 创建玩家();
    p.add<eng::Body>()->kinematic = true;
    eng::Object& 模块 = e.create("攻击模块", &p);
    eng::Object& o = e.create("武器槽1", &模块);
    o.set_tag("武器槽");
    auto* s = o.add<武器槽>();
    s->部位 = 部位;
    return *s;
  }
};

TEST_F(护盾炮台测试, EachLevelIsAGeneralTurretCarryingAShieldOnAChild) {
  struct Case {
    int ID;
    const char* 名;
    const char* 图片;
    int 所需材料数;
  };
  const Case cases[] = {{131, "能量护盾Lv1", "Texture/UI/炮台图片/14", 25000},
                        {132, "能量护盾Lv2", "Texture/UI/炮台图片/45", 150000}};
  const 护盾基础* 上一级 = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.名);
    const 配件类* row = 字典::道具.find(c.ID);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->部位, 配件部位::通用);
    EXPECT_EQ(row->图片, c.图片);
    EXPECT_EQ(row->所需材料数, c.所需材料数);
    eng::Object* t = eng::load(row->地址);
    ASSERT_NE(t, nullptr);
    const 炮台基础* base = t->get<炮台基础>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(row->描述, "消耗能量: " + std::to_string(base->能量消耗));
    EXPECT_EQ(t->get<护盾基础>(), nullptr) << "the shield lives on a child";
    const eng::Object* 盾 = t->find_child("护盾");
    ASSERT_NE(盾, nullptr);
    const 护盾基础* p = 盾->get<护盾基础>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->阵营, 阵营::Player);
    ASSERT_TRUE(p->护盾);
    EXPECT_EQ(p->护盾->parent(), 盾) << "its bubble is a child it can hide";
    ASSERT_TRUE(p->coll);
    EXPECT_TRUE(p->coll->trigger);
    if (上一级) {
      EXPECT_GT(p->最大护盾, 上一级->最大护盾);
      EXPECT_GT(p->护盾回复, 上一级->护盾回复);
      EXPECT_GT(p->coll->radius, 上一级->coll->radius);
    }
    上一级 = p;
  }
  EXPECT_FALSE(字典::道具升级.contains(131)) << "the two levels form no merge chain";
}

TEST_F(护盾炮台测试, InstallingByIDMountsAShieldThatAbsorbsEnemyHits) {
  武器槽& s = 槽(配件部位::通用);
  app.run_frames(1);
  ASSERT_TRUE(s.可安装(131));
  ASSERT_TRUE(s.安装炮台(131));
  eng::Object* 炮台 = s.当前武器.get();
  ASSERT_NE(炮台, nullptr);
  EXPECT_EQ(炮台->name, "131");
  eng::Object* 盾物体 = 炮台->find_child("护盾");
  ASSERT_NE(盾物体, nullptr);
  护盾基础* 盾 = 盾物体->get<护盾基础>();
  app.run_frames(60);
  EXPECT_EQ(盾物体->tag(), "友方护盾");
  EXPECT_EQ(盾->当前护盾, 2 * 盾->护盾回复) << "two regeneration steps in 1.2 s";
  EXPECT_TRUE(盾->coll->enabled());

  // An enemy hit on it is routed to the shield, not to the player behind it.
  eng::Object& 弹 = 创建("敌弹", "Untagged", {0, 1, 0});
  auto* a = 弹.add<子弹属性>();
  eng::send(&弹, 消息::设置子弹伤害,
            std::make_shared<伤害参数类>(5, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::敌人));
  const int 前 = 盾->当前护盾;
  EXPECT_TRUE(a->判断攻击(盾物体, 弹.position(), 3));
  EXPECT_EQ(盾->当前护盾, 前 - 5);

  // The second level replaces the first in the same slot.
  eng::Ref<eng::Object> 旧 = 炮台->ref();
  ASSERT_TRUE(s.安装炮台(132));
  app.run_frames(2);
  EXPECT_FALSE(旧);
  ASSERT_TRUE(s.当前武器);
  EXPECT_EQ(s.当前武器ID, 132);
  const eng::Object* 新盾 = s.当前武器->find_child("护盾");
  ASSERT_NE(新盾, nullptr);
  EXPECT_EQ(新盾->get<护盾基础>()->最大护盾, 3000);
}

TEST_F(护盾炮台测试, AShieldDoesNotFitAnAttackSlot) {
  武器槽& s = 槽(配件部位::攻击A);
  app.run_frames(1);
  EXPECT_FALSE(s.可安装(131));
  EXPECT_FALSE(s.可安装(132));
}

}  // namespace
