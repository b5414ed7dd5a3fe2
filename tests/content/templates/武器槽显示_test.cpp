// The weapon slot marker: each slot puts one under the interface panel, with
// its position's name and icon and the mounted turret's name, following
// installs; it sits at its slot with its icon shown in management mode only,
// and ends with its slot. Scenes without the panel get no marker.
#include <string>

#include "content/templates/武器槽显示.h"
#include "content/templates/炮台.h"
#include "engine/core/physics.h"
#include "engine/core/ui_widgets.h"
#include "game/combat/武器槽.h"
#include "game/core/字典.h"
#include "game/ui/UI管理.h"
#include "game/ui/武器槽显示.h"
#include "game/ui/界面构建.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

struct 武器槽显示测试 : 游戏测试 {
  eng::Object* 面板 = nullptr;

  void SetUp() override {
    content::定义_武器槽显示();
    content::定义_炮台();
    字典::加载道具();
    字典::武器槽图标数据[配件部位::攻击A] =
        武器图标数据{配件部位::攻击A, "Texture/UI/武器槽/攻击A", {0.9f, 0.4f, 0.3f, 1}};
  }

  /// Canvas/UI/界面/武器槽显示, as the run scenes' interface has it.
  void 界面面板() {
    eng::Object& canvas = 界面::画布("Canvas");
    eng::Object& ui = e.create("UI", &canvas);
    eng::Object& 界 = e.create("界面", &ui);
    面板 = &e.create("武器槽显示", &界);
  }

  武器槽& 槽(eng::Vec3 位置 = {}) {
    eng::Object& p = 创建玩家();
    p.add<eng::Body>()->kinematic = true;
    eng::Object& 模块 = e.create("攻击模块", &p);
    eng::Object& o = e.create("武器槽1", &模块);
    o.set_tag("武器槽");
    o.set_local_position(位置);
    auto* s = o.add<武器槽>();
    s->部位 = 配件部位::攻击A;
    return *s;
  }

  static std::string 文字(const eng::Object& 标记, const char* child) {
    return 标记.find_child(child)->get<eng::UiText>()->text;
  }
};

TEST_F(武器槽显示测试, AppearsUnderTheInterfacePanelWithTheSlotsNameAndFollowsItsTurret) {
  界面面板();
  武器槽& s = 槽();
  app.run_frames(1);
  ASSERT_TRUE(s.武器槽UI);
  eng::Object& 标记 = *s.武器槽UI;
  武器槽UI显示* 显示 = 标记.get<武器槽UI显示>();
  ASSERT_TRUE(显示);
  EXPECT_EQ(标记.parent(), 面板);
  EXPECT_EQ(显示->槽.get(), &s);
  EXPECT_EQ(文字(标记, "名称"), "攻击A");
  EXPECT_EQ(文字(标记, "炮台名称"), "");
  const auto* 图标 = 标记.find_child("武器图标")->get<eng::UiImage>();
  EXPECT_EQ(图标->sprite, "Texture/UI/武器槽/攻击A");
  EXPECT_EQ(图标->color, (eng::Color{0.9f, 0.4f, 0.3f, 1}));
  EXPECT_EQ(标记.get<eng::UiImage>()->color, 显示->空槽颜色);

  ASSERT_TRUE(s.安装炮台(11));
  EXPECT_EQ(文字(标记, "炮台名称"), "机枪Lv1") << "the label follows at once";
  EXPECT_EQ(标记.get<eng::UiImage>()->color, 显示->已装载颜色);
  ASSERT_TRUE(s.安装炮台(12));
  app.run_frames(1);
  EXPECT_EQ(文字(标记, "炮台名称"), "机枪Lv2");

  // Its button is the marker's press: it becomes the marker pressed last and shows its direction.
  标记.get<eng::UiButton>()->click();
  EXPECT_EQ(武器槽UI显示::上一次激活的UI.get(), 显示);
  EXPECT_TRUE(显示->攻击方向->active_self());

  // It ends with its slot.
  const eng::Ref<eng::Object> 引用 = 标记.ref();
  eng::destroy(&s.object());
  app.run_frames(2);
  EXPECT_FALSE(引用);
}

TEST_F(武器槽显示测试, InManagementModeItSitsAtItsSlotWithItsIconShown) {
  界面面板();
  武器槽& s = 槽({2, 1, 0});
  app.run_frames(1);
  ASSERT_TRUE(s.武器槽UI);
  eng::Object& 标记 = *s.武器槽UI;
  武器槽UI显示* 显示 = 标记.get<武器槽UI显示>();
  ASSERT_TRUE(显示);
  eng::Object& 图标 = *标记.find_child("武器图标");
  eng::Object& 方向 = *显示->攻击方向;
  EXPECT_FALSE(图标.active_self());

  UI管理::是否打开UI = true;
  app.run_frames(1);
  EXPECT_TRUE(图标.active_self());
  const eng::Vec2 p = eng::camera().world_to_screen(s.object().position2());
  EXPECT_EQ(标记.position2(), p);

  方向.set_active(true);
  UI管理::是否打开UI = false;
  app.run_frames(1);
  EXPECT_FALSE(图标.active_self());
  EXPECT_FALSE(方向.active_self());
}

TEST_F(武器槽显示测试, ASceneWithoutTheInterfacePanelGetsNoMarker) {
  武器槽& s = 槽();
  app.run_frames(1);
  EXPECT_FALSE(s.武器槽UI);
  EXPECT_EQ(e.find("武器槽显示"), nullptr) << "nothing left lying at the root";
  EXPECT_TRUE(s.安装炮台(11)) << "the slot works without its marker";
}

}  // namespace
