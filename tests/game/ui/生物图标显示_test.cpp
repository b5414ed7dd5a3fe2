// Creature icons: attached for creatures that ask for one, the bar over an
// on-screen creature and the pinned icon at the border for an off-screen
// one, hidden in management mode, and gone with the creature's death or
// destruction.
#include "game/ui/生物图标显示.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core/游戏测试夹具.h"
#include "engine/core/ui_widgets.h"
#include "game/core/消息.h"
#include "game/enemies/敌人属性.h"
#include "game/ui/UI管理.h"
#include "game/ui/界面构建.h"

namespace {

constexpr float W = 1280, H = 720;  // the headless screen

struct 生物图标测试 : 游戏测试 {
  void SetUp() override {
    玩家状态::攻击力加成 = 1;  // hits land as dealt
    e.create("游戏系统").add<生物列表>();
    界面::画布("Canvas");
  }

  敌人属性& 敌人(eng::Vec3 pos, 图标显示类型 类型 = 图标显示类型::Boss图标) {
    eng::Object& o = 创建("Boss", "敌人", pos);
    auto* a = o.add<敌人属性>();
    a->图标类型 = 类型;
    a->图标 = "Texture/UI/生物图标/测试";
    return *a;
  }
  eng::Object* 容器() { return e.find(生物图标显示::kContainerPath); }
  size_t 图标数() {
    size_t n = 0;
    if (eng::Object* c = 容器())
      for (auto& ch : c->children())
        if (eng::Object* o = ch.get(); o && !o->destroyed_pending()) ++n;
    return n;
  }
  static bool 图片显示(const 生物图标显示& d) { return d.图标->object().active_in_hierarchy(); }
  static void 命中(敌人属性& a, int 伤害) {
    auto p = std::make_shared<伤害参数类>(伤害, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player);
    eng::send(&a.object(), 消息::生命变化, p);
  }
};

}  // namespace

TEST_F(生物图标测试, OffScreenCreaturesArePinnedToTheBorderTowardThem) {
  struct Case {
    const char* 名;
    eng::Vec2 点;
    eng::Vec2 位置;
    bool 在屏幕内;
  };
  const eng::Vec2 屏幕{W, H};
  const Case cases[] = {
      {"on screen", {700, 400}, {700, 400}, true},
      {"on the edge", {W, 0}, {W, 0}, true},
      {"right", {2000, 360}, {W - 30, 360}, false},
      {"right and up", {1920, 520}, {W - 30, 360 + 160 * 640.0f / 1280}, false},
      {"left", {-500, 200}, {30, 360 - 160 * 640.0f / 1140}, false},
      {"above", {700, 2000}, {640 + 60 * 360.0f / 1640, H - 30}, false},
      {"below", {100, -3000}, {640 - 540 * 360.0f / 3360, 30}, false},
      {"far up a corner keeps the whole icon on screen", {1281, 721}, {W - 30, H - 30}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.名);
    const auto r = 生物图标显示::计算位置(c.点, 屏幕);
    EXPECT_EQ(r.在屏幕内, c.在屏幕内);
    EXPECT_NEAR(r.点.x, c.位置.x, 1e-3f);
    EXPECT_NEAR(r.点.y, c.位置.y, 1e-3f);
  }
  EXPECT_FLOAT_EQ(生物图标显示::计算大小(10, 100), 0.9f);
  EXPECT_FLOAT_EQ(生物图标显示::计算大小(95, 100), 0.2f);
  EXPECT_FLOAT_EQ(生物图标显示::计算大小(10, 0), 0.2f);
  EXPECT_FLOAT_EQ(生物图标显示::血量填充(50, 200), 0.25f);
  EXPECT_FLOAT_EQ(生物图标显示::血量填充(300, 200), 1);
  EXPECT_FLOAT_EQ(生物图标显示::血量填充(50, 0), 0) << "no maximum, an empty bar";
}

TEST_F(生物图标测试, TheIconSitsOverAnOnScreenCreatureAndAtTheBorderForAnOffScreenOne) {
  敌人属性& a = 敌人({5, 2, 0});
  app.run_frames(3);
  auto* d = a.object().get<生物图标显示>();
  ASSERT_NE(d, nullptr) << "a creature with an icon kind gets its icon on entering play";
  eng::Object* ui = d->图标UI.get();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->parent(), 容器());
  EXPECT_EQ(d->血量->color, 生物图标显示::kBoss颜色);
  EXPECT_EQ(d->图标->sprite, "Texture/UI/生物图标/测试");

  // On screen: over the creature, only the bar.
  const eng::Vec2 屏幕点 = eng::camera().world_to_screen({5, 2});
  EXPECT_NEAR(ui->position().x, 屏幕点.x, 1e-3f);
  EXPECT_NEAR(ui->position().y, 屏幕点.y, 1e-3f);
  EXPECT_FALSE(图片显示(*d));
  EXPECT_FLOAT_EQ(d->血量->fill_amount, 1);
  命中(a, 50);
  app.run_frames(1);
  EXPECT_FLOAT_EQ(d->血量->fill_amount, float(a.生命) / float(a.最大生命));

  // Off to the right: at the right border, level with the screen centre, picture shown,
  // at its smallest this far away.
  a.object().set_position({200, 0, 0});
  app.run_frames(1);
  EXPECT_FLOAT_EQ(ui->position().x, W - 30);
  EXPECT_FLOAT_EQ(ui->position().y, H / 2);
  EXPECT_TRUE(图片显示(*d));
  EXPECT_FLOAT_EQ(ui->local_scale().x, 0.2f);

  // Back on screen: the picture hides again.
  a.object().set_position({-3, 1, 0});
  app.run_frames(1);
  EXPECT_FALSE(图片显示(*d));
  EXPECT_NEAR(ui->position().x, eng::camera().world_to_screen({-3, 1}).x, 1e-3f);
}

TEST_F(生物图标测试, AskingForAnIconAttachesOneAndAskingAgainUpdatesIt) {
  敌人属性& a = 敌人({1, 1, 0}, 图标显示类型::无);
  app.run_frames(2);
  EXPECT_EQ(a.object().get<生物图标显示>(), nullptr) << "no icon kind, no icon";
  EXPECT_EQ(图标数(), 0u);

  a.开启图标("Texture/UI/生物图标/友方", 图标显示类型::友方图标);
  a.开启图标("Texture/UI/生物图标/友方2", 图标显示类型::友方图标);
  app.run_frames(1);
  std::vector<生物图标显示*> all;
  a.object().get_all(all);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(图标数(), 1u);
  EXPECT_EQ(all[0]->血量->color, 生物图标显示::k友方颜色);
  EXPECT_EQ(all[0]->图标->sprite, "Texture/UI/生物图标/友方2");

  // A maximum set for the icon wins over the creature's own.
  eng::send(&a.object(), 消息::设置最大血量, 2 * a.生命);
  app.run_frames(1);
  EXPECT_FLOAT_EQ(all[0]->血量->fill_amount, 0.5f);
}

TEST_F(生物图标测试, TheIconGoesWithItsCreature) {
  enum class 结局 { 击杀, 设置生命, 销毁 };
  for (结局 how : {结局::击杀, 结局::设置生命, 结局::销毁}) {
    SCOPED_TRACE(int(how));
    敌人属性& a = 敌人({2, 0, 0});
    app.run_frames(2);
    eng::Ref<eng::Object> ui = a.object().get<生物图标显示>()->图标UI;
    ASSERT_TRUE(ui);
    EXPECT_EQ(图标数(), 1u);
    switch (how) {
      case 结局::击杀: 命中(a, 100000); break;
      case 结局::设置生命: a.设置生命(0, 100); break;
      case 结局::销毁: e.destroy(&a.object()); break;
    }
    app.run_frames(1);
    EXPECT_FALSE(ui);
    EXPECT_EQ(图标数(), 0u);
  }
}

TEST_F(生物图标测试, IconsHideInManagementModeAndWithoutACanvasThereAreNone) {
  敌人属性& a = 敌人({2, 0, 0});
  app.run_frames(2);
  eng::Object* ui = a.object().get<生物图标显示>()->图标UI.get();
  UI管理::是否打开UI = true;
  app.run_frames(1);
  EXPECT_FALSE(ui->active_in_hierarchy());
  UI管理::是否打开UI = false;
  app.run_frames(1);
  EXPECT_TRUE(ui->active_in_hierarchy());

  // A deactivated creature gets no frames: its icon hides rather than stand still.
  a.object().set_active(false);
  app.run_frames(1);
  EXPECT_FALSE(ui->active_in_hierarchy());
  a.object().set_active(true);
  app.run_frames(1);
  EXPECT_TRUE(ui->active_in_hierarchy());

  // A scene without the HUD canvas: the creature plays on without an icon.
  e.destroy(e.find("Canvas"));
  app.run_frames(1);
  敌人属性& b = 敌人({1, 0, 0});
  app.run_frames(3);
  auto* d = b.object().get<生物图标显示>();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->图标UI);
  命中(b, 100000);
  app.run_frames(1);
  EXPECT_EQ(e.find("Canvas"), nullptr);
}
