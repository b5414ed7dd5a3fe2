// The turret name label: pointing at a mounted turret in management mode
// shows its catalogue name over it; pointing away, the turret going, or
// leaving management mode hides it; outside management mode it never shows.
#include "game/ui/炮台名称显示.h"

#include <gtest/gtest.h>

#include <string>

#include "../core/游戏测试夹具.h"
#include "engine/core/ui_widgets.h"
#include "game/combat/武器槽.h"
#include "game/core/字典.h"
#include "game/ui/UI管理.h"
#include "game/ui/界面构建.h"

namespace {

constexpr int kID = 11;  // a turret of the catalogue

struct 炮台名称测试 : 游戏测试 {
  炮台名称显示* 标签 = nullptr;
  eng::Object* 炮台 = nullptr;

  void SetUp() override {
    字典::加载道具();
    eng::Object& canvas = 界面::画布("Canvas");
    eng::Object& o = 界面::矩形(canvas, "炮台名称显示", 界面::中心, {0, 0}, {300, 50});
    界面::文字(o, "Text", "", 界面::中心, {0, 0}, {300, 50}, 30);
    标签 = o.add<炮台名称显示>();
  }

  /// A main slot on the player at 位置 with a turret object named after its ID.
  eng::Object& 装上炮台(eng::Vec3 位置, int ID = kID) {
    eng::Object& p = 创建玩家();
    eng::Object& 模块 = e.create("攻击模块", &p);
    eng::Object& s = e.create("武器槽1", &模块);
    s.set_tag("武器槽");
    s.set_local_position(位置);
    auto* slot = s.add<武器槽>();
    eng::Object& t = e.create(std::to_string(ID), &s);
    slot->当前武器 = t.ref();
    slot->当前武器ID = ID;
    炮台 = &t;
    return t;
  }
  void 指向(eng::Vec2 world) {
    app.mouse_move(eng::camera().world_to_screen(world));
    app.run_frames(1);
  }
  std::string 文字() const { return 标签->object().find_child("Text")->get<eng::UiText>()->text; }
  bool 藏起() const { return 标签->object().local_position() == 炮台名称显示::kHidden; }
};

}  // namespace

TEST_F(炮台名称测试, PointingAtATurretInManagementModeShowsItsName) {
  装上炮台({2, 1, 0});
  app.run_frames(1);
  const std::string 名称 = 字典::道具.find(kID)->Name;

  // Outside management mode the label never shows.
  指向({2, 1});
  EXPECT_FALSE(标签->显示中());
  EXPECT_TRUE(藏起());

  UI管理::是否打开UI = true;
  app.run_frames(1);
  EXPECT_TRUE(标签->显示中());
  EXPECT_EQ(标签->当前ID(), kID);
  EXPECT_EQ(文字(), 名称);
  const eng::Vec2 屏幕点 = eng::camera().world_to_screen({2, 1});
  EXPECT_NEAR(标签->object().position().x, 屏幕点.x, 1e-3f);
  EXPECT_NEAR(标签->object().position().y, 屏幕点.y, 1e-3f);

  // Pointing away hides it; pointing back shows it again.
  指向({6, -3});
  EXPECT_FALSE(标签->显示中());
  EXPECT_TRUE(藏起());
  指向({2.2f, 1.1f});
  EXPECT_TRUE(标签->显示中());

  // Leaving management mode hides it.
  UI管理::是否打开UI = false;
  app.run_frames(1);
  EXPECT_FALSE(标签->显示中());
  EXPECT_TRUE(藏起());
}

TEST_F(炮台名称测试, TheLabelHidesWhenItsTurretGoesAndIgnoresUnknownIDs) {
  装上炮台({-1, 0, 0});
  UI管理::是否打开UI = true;
  指向({-1, 0});
  ASSERT_TRUE(标签->显示中());
  e.destroy(炮台);
  app.run_frames(2);
  EXPECT_FALSE(标签->显示中());
  EXPECT_TRUE(藏起());

  炮台名称显示::显示(999999, {0, 0, 0});
  EXPECT_FALSE(标签->显示中()) << "not in the catalogue";
  炮台名称显示::显示(kID, {0, 0, 0});
  EXPECT_TRUE(标签->显示中());
  炮台名称显示::不显示();
  EXPECT_TRUE(藏起());

  // Without a label nothing happens.
  e.destroy(&标签->object());
  app.run_frames(1);
  EXPECT_FALSE(炮台名称显示::物体名称显示UI);
  炮台名称显示::显示(kID, {0, 0, 0});
  炮台名称显示::不显示();
}
