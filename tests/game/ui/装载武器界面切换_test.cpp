// The vehicle switcher: the player and the summoned units in a ring, the
// count text, the shown vehicle's slot markers and the status panel; the
// list is rebuilt when management mode opens and gone units are dropped.
#include "game/ui/装载武器界面切换.h"

#include <gtest/gtest.h>

#include "game/allies/友方属性.h"
#include "game/core/生物登记表.h"
#include "game/ui/UI管理.h"
#include "tests/game/ui/管理界面夹具.h"

namespace {

// Adds the switcher and some summoned units to the management fixture, whose text helpers it
// reuses.
struct 切换测试 : 管理界面测试 {
  装载武器界面切换* 切换 = nullptr;

  装载武器界面切换& 建切换() {
    eng::Object& o = e.create("装载武器界面切换");
    eng::Object& 内容 = e.create("内容", &o);
    // Only the child starts hidden. The component sits on the outer object, which stays active, so
    // it keeps getting frames and can notice management mode opening.
    内容.set_active(false);
    auto* s = o.add<装载武器界面切换>();
    s->文本 = 文字子(内容, "文本").ref();
    s->图标 = e.create("图标", &内容).ref();
    s->图标->add<eng::UiImage>();
    s->左按钮 = e.create("左", &内容).ref();
    s->左按钮->add<eng::UiButton>();
    s->右按钮 = e.create("右", &内容).ref();
    s->右按钮->add<eng::UiButton>();
    eng::Object& 状态 = e.create("载具状态显示", &内容);
    // The tests reach these parts by name. Both bars have an Image and a Text, and the energy bar
    // also carries the 生成 text.
    for (const char* n : {"血量", "能量"}) {
      eng::Object& 条 = e.create(n, &状态);
      e.create("Image", &条).add<eng::UiImage>();
      文字子(条, "Text");
    }
    文字子(*状态.find_child("能量"), "生成");
    s->载具状态UI = 状态.ref();
    切换 = s;
    return *s;
  }

  // The picture path ends in the unit's name, so a test can tell from the sprite which unit is
  // shown.
  eng::Object& 召唤物(const char* 名) {
    eng::Object& u = 创建(名, "友方");
    u.add<生物登记>()->UI展示图片 = std::string("Texture/UI/召唤/") + 名;
    return u;
  }
};

TEST_F(切换测试, PressingRightCyclesThroughThePlayerAndItsUnits) {
  e.create("UI管理").add<UI管理>();
  eng::Object& p = 创建玩家();
  生物登记表::初始化();
  召唤物("甲");
  召唤物("乙");
  eng::Object& 走了 = 召唤物("丙");
  建切换();
  // One frame passes with the third unit alive, and another after its destruction lets it go, so
  // opening the switcher later has to cope with a unit that has left.
  app.run_frames(1);
  eng::destroy(&走了);
  app.run_frames(1);
  EXPECT_FALSE(切换->已打开());

  UI管理::是否打开UI = true;
  玩家状态::生命 = 500;
  玩家状态::最大生命 = 2000;
  // The list is filled on the frame that sees the flag: the player plus the two remaining units
  // make three entries, hence "1/3".
  app.run_frames(1);
  ASSERT_TRUE(切换->已打开());
  EXPECT_TRUE(切换->object().find_child("内容")->active_self());
  EXPECT_EQ(生物登记表::生物表[生物类型::召唤物].size(), 2u) << "the gone unit left the registry";
  auto 文字 = [&] { return 文本(切换->文本); };
  EXPECT_EQ(文字(), "1/3");
  EXPECT_EQ(装载武器界面切换::当前物体.get(), &p);
  const std::vector<std::string> 期望{"2/3", "3/3", "1/3"};
  for (const std::string& t : 期望) {
    切换->按下_右按钮();
    EXPECT_EQ(文字(), t);
  }
  切换->按下_左按钮();
  EXPECT_EQ(文字(), "3/3") << "left from the first wraps to the last";
  // 乙 was created after 甲 and comes last, so units follow the player in creation order.
  EXPECT_EQ(切换->图标->get<eng::UiImage>()->sprite, "Texture/UI/召唤/乙");
  切换->按下_右按钮();
  EXPECT_EQ(装载武器界面切换::当前物体.get(), &p);
  eng::Object& 血量 = *切换->载具状态UI->find_child("血量");
  EXPECT_EQ(文本(血量, "Text"), "500/2000");
  // 500 / 2000 = 0.25.
  EXPECT_FLOAT_EQ(血量.find_child("Image")->get<eng::UiImage>()->fill_amount, 0.25f);
  EXPECT_EQ(文本(*切换->载具状态UI->find_child("能量"), "生成"), "+10");

  UI管理::是否打开UI = false;
  app.run_frames(1);
  EXPECT_FALSE(切换->已打开());
  EXPECT_FALSE(切换->object().find_child("内容")->active_self());
  EXPECT_TRUE(切换->物体目录.empty());
}

TEST_F(切换测试, AnAlliedUnitShowsItsOwnLifeAndEnergy) {
  e.create("UI管理").add<UI管理>();
  创建玩家();
  玩家状态::最大生命 = 150;
  生物登记表::初始化();
  eng::Object& u = e.create("僚机");
  u.set_active(false);
  auto* a = u.add<友方属性>();
  // Set while the unit is inactive. The test gives the unit no maximum, so the 1700 expected below
  // has to come from the unit's own code.
  a->生命 = 200;
  u.add<生物登记>()->UI展示图片 = "Texture/UI/生物图标/喷气战斗机";
  u.set_active(true);
  建切换();
  app.run_frames(2);
  // Written after two frames, so the unit's start-up cannot overwrite them. 850 / 1700 gives the
  // half-full bar; the rate of -6 shows its own minus sign, where a positive rate gets a plus.
  a->生命 = 850;
  a->能量 = 400;
  a->能量生成 = -6;
  UI管理::是否打开UI = true;
  app.run_frames(1);
  切换->按下_右按钮();
  EXPECT_EQ(装载武器界面切换::当前物体.get(), &u);
  eng::Object& 状态 = *切换->载具状态UI;
  EXPECT_EQ(文本(*状态.find_child("血量"), "Text"), "850/1700");
  EXPECT_FLOAT_EQ(状态.find_child("血量")->find_child("Image")->get<eng::UiImage>()->fill_amount, 0.5f);
  EXPECT_EQ(文本(*状态.find_child("能量"), "Text"), "400/1000");
  EXPECT_EQ(文本(*状态.find_child("能量"), "生成"), "-6");
}

}  // namespace
