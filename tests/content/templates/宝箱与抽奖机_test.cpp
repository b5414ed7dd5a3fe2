// The chest and lottery machine templates: the block chest and one chest per
// grade with its trigger switched off until the chest's first second, the
// machine with its prize sprite, stake and effect; a special block sets up a
// chest and a machine of its own, and the HUD has both panels, off screen.
#include "content/templates/宝箱与抽奖机.h"

#include <string>

#include "content/scenes/HUD.h"
#include "content/templates/地图区块.h"
#include "engine/core/physics.h"
#include "engine/core/ui_controls.h"
#include "engine/core/ui_graphics.h"
#include "game/core/字典.h"
#include "game/items/宝箱.h"
#include "game/items/抽奖机.h"
#include "engine/core/particles.h"
#include "engine/core/sprite.h"
#include "game/world/区块类型.h"
#include "game/world/地图区块_抽奖机刷新.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

struct 宝箱模板测试 : 游戏测试 {
  宝箱模板测试() {
    content::定义_宝箱与抽奖机();
    content::注册地图区块模板();
  }
};

TEST_F(宝箱模板测试, EveryGradeHasAnUnconfiguredChest) {
  for (宝箱等级类型 g : {宝箱等级类型::低级, 宝箱等级类型::普通, 宝箱等级类型::史诗, 宝箱等级类型::传说}) {
    SCOPED_TRACE(宝箱等级名称(g));
    eng::Object* t = eng::load(content::k宝箱等级模板前缀 + 宝箱等级名称(g));
    ASSERT_NE(t, nullptr);
    const auto* b = t->get<宝箱>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->类型, g);
    EXPECT_FALSE(b->已配置);
    const auto* v = t->get<eng::Volume>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->trigger);
  }
  ASSERT_NE(eng::load(content::k宝箱模板), nullptr);
  EXPECT_NE(eng::load(content::k宝箱模板)->get<宝箱>(), nullptr);
  eng::Object* m = eng::load(content::k抽奖机模板);
  ASSERT_NE(m, nullptr);
  const auto* j = m->get<抽奖机>();
  ASSERT_NE(j, nullptr);
  EXPECT_TRUE(j->需求图片渲染器);
  EXPECT_TRUE(j->获得图片渲染器);
  EXPECT_TRUE(j->特效);
}

TEST_F(宝箱模板测试, ASpecialBlockPlacesAMachineAndOrdinaryOnesNone) {
  for (区块类型 t : 全部区块类型) {
    const std::string path = std::string("地图区块/") + std::string(区块类型名称(t));
    SCOPED_TRACE(path);
    const auto* m = eng::load(path)->get_in_children<地图区块_抽奖机刷新>();
    if (t == 区块类型::普通区块) {
      EXPECT_EQ(m, nullptr);
      continue;
    }
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->抽奖机);
    EXPECT_EQ(m->刷新数量, 1);
  }
}

TEST_F(宝箱模板测试, TheHudHasBothPanelsOffScreen) {
  字典::加载自定义按键();
  eng::Object& 画布 = e.create("Canvas");
  content::放置HUD(画布);
  for (const char* path : {宝箱::信息显示路径, 抽奖机::信息显示路径}) {
    SCOPED_TRACE(path);
    eng::Object* p = e.find(path);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->get_in_children<eng::UiButton>(), nullptr);
    EXPECT_NE(p->find_child("描述"), nullptr);
  }
  EXPECT_NE(e.find(std::string(宝箱::信息显示路径) + "/花费"), nullptr);
  EXPECT_NE(e.find(std::string(抽奖机::信息显示路径) + "/需求"), nullptr);
  EXPECT_NE(e.find(std::string(抽奖机::信息显示路径) + "/获得"), nullptr);
  EXPECT_EQ(e.find(宝箱::信息显示路径)->local_position(), 宝箱::关闭位置);
  ASSERT_TRUE(宝箱::找到面板());
  EXPECT_EQ(e.find(std::string(宝箱::信息显示路径) + "/描述")->get<eng::UiText>()->text, "解锁(F)");
}

}  // namespace
