// The whole catalogue of passive items: every row has its item-bar template,
// the rows with an effect carry their own component, and every description,
// at one unit and at three, reads as finished text the labels can draw.
#include "content/templates/被动道具_效果.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/templates/被动道具.h"
#include "content/templates/被动道具_伴随.h"
#include "content/templates/近战与buff.h"
#include "content/templates/道具箱.h"
#include "engine/core/ui_text.h"
#include "engine/core/ui_widgets.h"
#include "game/allies/友方属性.h"
#include "game/allies/道具_僚机.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/core/触发事件.h"
#include "game/items/道具_备用能源.h"
#include "game/items/道具_回复.h"
#include "game/items/道具_引爆器.h"
#include "game/items/道具_属性加成.h"
#include "game/items/道具_补给掉落.h"
#include "game/items/道具_诱饵.h"
#include "game/items/道具_连击.h"
#include "game/items/能量包.h"
#include "game/items/血包.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

struct 被动道具效果测试 : 游戏测试 {
  void SetUp() override {
    游戏设置::打开调试模式 = true;  // the debug item has its row too
    字典::加载道具();
    content::定义_道具箱();
    content::定义_近战与buff();
    content::定义_被动道具_效果();
    content::定义_被动道具_伴随();
    content::定义_被动道具();
    创建("总线", "Untagged").add<触发事件>();
    创建玩家();
    app.run_frames(1);
  }
};

/// What a finished description never holds: format leftovers, unprintable numbers, a
/// coloured piece with nothing in it, an empty bracket where a value belonged.
void 检查描述(const std::string& 描述) {
  EXPECT_FALSE(描述.empty());
  for (const char* 坏 : {"{", "}", "nan", "inf", "<color=#FF0000></color>", "()", "(%", "+%"})
    EXPECT_EQ(描述.find(坏), std::string::npos) << "\"" << 坏 << "\" in " << 描述;
  // Every tag is one the labels draw as colour: none is left in the shown text.
  const std::string 显示 = eng::ui::strip_rich_text(描述);
  EXPECT_EQ(显示.find('<'), std::string::npos) << 显示;
  EXPECT_EQ(显示.find('>'), std::string::npos) << 显示;
}

using 检查 = std::function<bool(const eng::Object&)>;
template <class C>
检查 带() {
  return [](const eng::Object& t) { return t.get<C>() != nullptr; };
}

}  // namespace

TEST_F(被动道具效果测试, EveryPassiveRowHasATemplateAndAFinishedDescriptionAtOneAndThree) {
  int n = 0;
  for (const auto& [id, row] : 字典::道具) {
    if (row.道具种类 != 道具种类::被动道具) continue;
    ++n;
    SCOPED_TRACE(row.Name);
    const eng::Object* t = eng::load(row.地址);
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->get<被动道具>());
    for (int 数 : {1, 3}) {
      玩家状态::道具数量变化(id, 数 == 1 ? 1 : 2);
      app.run_frames(1);
      eng::Ref<eng::Object>* r = 玩家状态::被动道具追踪.find(id);
      ASSERT_TRUE(r && r->get());
      auto* item = (*r)->get<被动道具>();
      ASSERT_TRUE(item);
      EXPECT_EQ(item->道具数量, 数);
      item->刷新描述();
      // A deployable says nothing of itself: its square's control is its text.
      if (dynamic_cast<道具_僚机*>(item))
        EXPECT_TRUE(item->描述.empty());
      else
        检查描述(item->描述);
    }
    玩家状态::道具数量变化(id, -3);
    app.run_frames(1);
  }
  EXPECT_GE(n, 28);
}

TEST_F(被动道具效果测试, TheRowsWithAnEffectCarryTheirOwnComponent) {
  const std::pair<const char*, 检查> 表[] = {
      {"推进器", 带<道具_推进器>()},     {"装甲板", 带<道具_装甲板>()},   {"武装", 带<道具_武装>()},
      {"维修包", 带<道具_维修包>()},     {"饮血", 带<道具_攻击吸血>()},   {"零件", 带<道具_零件>()},
      {"S", 带<道具_S>()},               {"M", 带<道具_M>()},             {"快速射击", 带<道具_快速射击>()},
      {"玻璃装甲", 带<道具_玻璃装甲>()}, {"重型装甲", 带<道具_重型装甲>()}, {"献血存储", 带<道具_献血存储>()},
      {"作弊属性", 带<道具_作弊属性>()},
      {"引爆器",
       [](const eng::Object& t) {
         auto* c = t.get<道具_引爆器>();
         return c && c->特效.get() && c->特效->name == "引爆器爆炸";
       }},
      {"血包",
       [](const eng::Object& t) {
         auto* c = t.get<道具_血包>();
         return c && c->血包.get() && c->血包->get<::血包>();
       }},
      {"能量包",
       [](const eng::Object& t) {
         auto* c = t.get<道具_能量包>();
         return c && c->能量包.get() && c->能量包->get<::能量包>();
       }},
      {"诱饵",
       [](const eng::Object& t) {
         auto* c = t.get<道具_诱饵>();
         return c && c->诱饵实体.get() && c->诱饵实体->get<友方属性>();
       }},
      {"备用能源", 带<道具_备用能源>()},
  };
  for (const auto& [名, 有] : 表) {
    SCOPED_TRACE(名);
    const eng::Object* t = eng::load(配件类::模板前缀(道具种类::被动道具) + 名);
    ASSERT_TRUE(t);
    EXPECT_TRUE(有(*t));
    EXPECT_TRUE(t->get<eng::UiHover>()) << "the pointer opens the tooltip";
  }
  // The timed-use items show their cooldown, their use and the seconds on the square.
  for (const char* 名 : {"备用能源", "诱饵"}) {
    SCOPED_TRACE(名);
    const eng::Object* t = eng::load(配件类::模板前缀(道具种类::被动道具) + 名);
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->find_child("冷却"));
    EXPECT_EQ(t->find_child("冷却")->get<eng::UiImage>()->fill, eng::UiImage::Fill::Radial360);
    ASSERT_TRUE(t->find_child("使用"));
    EXPECT_FALSE(t->find_child("使用")->active_self());
    ASSERT_TRUE(t->find_child("数值"));
    EXPECT_TRUE(t->find_child("数值")->get<eng::UiText>());
  }
}

TEST_F(被动道具效果测试, TheDecoyLeavesAFriendlyUnitWhereThePlayerStands) {
  玩家状态::Player->set_position({2, 3, 0});
  玩家状态::最大生命 = 1000;
  玩家状态::生命 = 550;
  玩家状态::道具数量变化(10509, 1);
  app.run_frames(1);
  触发事件::脚本->执行_受伤事件(事件_受伤类(std::make_shared<伤害参数类>(
      100, 伤害参数类型::物理伤害, eng::Ref<eng::Object>{}, eng::Ref<eng::Object>{}, eng::Ref<eng::Object>{}, 阵营::敌人)));
  app.run_frames(2);
  eng::Object* 诱饵 = nullptr;
  for (const auto& r : e.roots())
    if (eng::Object* o = r.get(); o && o->get<友方属性>()) 诱饵 = o;
  ASSERT_TRUE(诱饵);
  EXPECT_EQ(诱饵->tag(), "友方");
  EXPECT_EQ(诱饵->position(), (eng::Vec3{2, 3, 0}));
  EXPECT_EQ(玩家状态::玩家道具.find(10509), nullptr) << "its only unit given up";
  app.run_seconds(content::k诱饵寿命 + 0.5);
  bool 还在 = false;
  for (const auto& r : e.roots())
    if (eng::Object* o = r.get(); o && o->get<友方属性>()) 还在 = true;
  EXPECT_FALSE(还在) << "a decoy stands for a while only";
}
