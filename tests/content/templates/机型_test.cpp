// The ten vehicle templates loaded onto the player, and the two selection
// panels built by the main menu's vehicle selection.
#include <string>
#include <vector>

#include "content/scenes/选择机型面板.h"
#include "content/templates/机型.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "engine/core/ui_widgets.h"
#include "game/combat/武器槽.h"
#include "game/combat/自动寻敌.h"
#include "game/core/字典.h"
#include "game/core/文件保存与读取.h"
#include "game/player/加载机型.h"
#include "game/player/技能基础.h"
#include "game/player/操作.h"
#include "game/ui/界面构建.h"
#include "game/ui/选择机型.h"
#include "game/ui/选择机型皮肤.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

// Loads vehicles onto a bare player and operates the vehicle and variant panels, comparing both
// with the dictionary tables. The loading tests set the static vehicle ID, call the loader and run
// a frame before inspecting the player's children. The panel tests build on the same setup, press
// real buttons and watch that static ID, which is how a choice reaches the loader. Setup therefore
// defines the vehicle templates and loads the tables before anything else is created.
struct 机型内容测试 : 游戏测试 {
  void SetUp() override {
    content::定义_机型();
    文件保存与读取::设置数据目录(app.platform().data_dir());
    字典::加载全部();
  }

  // Builds only what loading needs: the tag, a body and the loader. The model, slots and volume
  // must come from the vehicle itself.
  eng::Object& 玩家() {
    eng::Object& p = e.create("Player");
    p.set_tag("Player");
    p.add<eng::Body>();
    p.add<加载机型>();
    return p;
  }

  // Returns row names in child order and skips hidden rows, so comparing the result checks order
  // and visibility together.
  static std::vector<std::string> 活动行(const eng::Object& 列表) {
    std::vector<std::string> out;
    for (const auto& c : 列表.children())
      if (const eng::Object* r = c.get(); r && r->active_self()) out.push_back(r->name);
    return out;
  }
};

TEST_F(机型内容测试, EveryVehicleLoadsItsModelOneVolumeAndItsSlots) {
  // Expected volume shape, number of weapon slots, and how many of those slots have self-aiming
  // enabled.
  struct Case {
    int ID;
    eng::Shape 形;
    size_t 槽;
    size_t 自瞄;
  };
  const Case cases[] = {{1, eng::Shape::Box, 3, 0},   {2, eng::Shape::Box, 5, 0},   {101, eng::Shape::Capsule, 3, 0},
                        {102, eng::Shape::Capsule, 3, 0}, {201, eng::Shape::Box, 4, 4}, {202, eng::Shape::Box, 4, 4},
                        {301, eng::Shape::Box, 6, 4}, {401, eng::Shape::Box, 8, 6}, {501, eng::Shape::Capsule, 3, 0},
                        {601, eng::Shape::Capsule, 5, 5}};
  // A vehicle added to the table without a row here fails at once, before any loading.
  ASSERT_EQ(字典::机型.size(), std::size(cases));
  // One player takes all ten vehicles in turn, so each load must also clear away what the previous
  // vehicle left.
  eng::Object& p = 玩家();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ID);
    ASSERT_TRUE(字典::机型.find(c.ID)->物体);
    加载机型::加载机型ID = c.ID;
    p.get<加载机型>()->加载();
    // Counting waits for a frame, so that objects marked for destruction by the reload are no
    // longer among the children.
    e.frame();
    EXPECT_EQ(操作::操作_模式, 字典::机型.find(c.ID)->操作_模式);
    // Model, attack module and vehicle kind; a fourth child would mean something survived from the
    // vehicle before.
    ASSERT_EQ(p.child_count(), 3u);
    const eng::Object* 模型 = p.find_child("模型");
    const eng::Object* 模块 = p.find_child("攻击模块");
    ASSERT_TRUE(模型 && 模块);
    // The vehicle's kind, with its skill.
    const eng::Object* 机型 = p.find_child("机型");
    ASSERT_TRUE(机型);
    EXPECT_TRUE(机型->get<技能基础>());
    EXPECT_TRUE(模型->get<eng::SpriteRenderer>());
    size_t 槽 = 0, 自瞄 = 0;
    for (const auto& ch : 模块->children()) {
      const eng::Object* o = ch.get();
      ASSERT_TRUE(o);
      EXPECT_EQ(o->tag(), "武器槽");
      ASSERT_TRUE(o->get<武器槽>());
      ++槽;
      // Each slot has the aiming component, and its enabled flag tells the kinds apart: vehicle
      // 301 has 6 slots of which 4 aim themselves.
      if (o->get<自动寻敌>()->enabled()) ++自瞄;
    }
    EXPECT_EQ(槽, c.槽);
    EXPECT_EQ(自瞄, c.自瞄);
    std::vector<eng::Volume*> vs;
    p.get_all<eng::Volume>(vs);
    // Exactly one volume on the player object itself: a leftover box under a new capsule would
    // raise the count to 2.
    ASSERT_EQ(vs.size(), 1u);
    EXPECT_EQ(vs[0]->shape, c.形);
    EXPECT_FALSE(vs[0]->trigger);
  }
}

TEST_F(机型内容测试, InARunTheSlotsJoinTheRunAndMountTheirStartingTurret) {
  eng::Object& p = 玩家();
  // Vehicle 401 has eight slots, the most in the table above.
  加载机型::加载机型ID = 401;
  p.get<加载机型>()->加载();
  e.frame();
  // The scene change event is raised directly, so the slots react as on entering a run while no
  // scene is loaded.
  游戏设置::切换场景事件.raise(2);
  EXPECT_TRUE(p.active_self());
  e.frame();
  e.frame();
  const auto 槽组 = 武器槽::存活武器槽(武器槽::主武器槽);
  EXPECT_EQ(槽组.size(), 8u);
  const 武器槽* 主炮 = p.find_child("攻击模块/武器槽1")->get<武器槽>();
  // The ID alone could be set without a turret, so the mounted object is checked as well.
  EXPECT_EQ(主炮->当前武器ID, 251);
  EXPECT_TRUE(主炮->当前武器);
}

// Adds the two panels to the vehicle setup. The icon table is static and is emptied before the
// panels are built, so entries found later were made during the test. The panels' static script
// references are read only after the panels are placed, and all three pointers are asserted
// because the tests follow them unchecked.
struct 选择面板测试 : 机型内容测试 {
  加载与选择机型* 机型 = nullptr;
  选择机型皮肤* 皮肤 = nullptr;
  eng::Object* 未解锁 = nullptr;
  void SetUp() override {
    机型内容测试::SetUp();
    字典::武器槽图标数据.clear();
    eng::Object& canvas = 界面::画布("Canvas");
    content::放置选择机型面板(canvas);
    机型 = 加载与选择机型::脚本.get();
    皮肤 = 选择机型皮肤::脚本.get();
    未解锁 = canvas.find_child("载具未解锁");
    ASSERT_TRUE(机型 && 皮肤 && 未解锁);
  }
  // The row must exist, as the result of the search is dereferenced directly.
  eng::Object& 行(eng::Object& 列表, const std::string& id) { return *列表.find_child(id); }
  static float 进度(const eng::Object& 条) { return 条.find_child("进度")->get<eng::UiImage>()->fill_amount; }
};

TEST_F(选择面板测试, BasePanelListsSevenBasesWithTheLockOnTheInsectKingOnly) {
  机型->打开UI();
  EXPECT_TRUE(机型->anim->get_bool("机型选择UI"));
  EXPECT_TRUE(机型->面板->active_self());
  eng::Object& 列表 = *机型->列表;
  // Of the ten vehicles, 2, 102 and 202 are missing here because they are variants, listed in the
  // second panel under their base.
  EXPECT_EQ(活动行(列表), (std::vector<std::string>{"1", "101", "201", "301", "401", "501", "601"}));
  for (const auto& c : 列表.children()) {
    const eng::Object& r = *c.get();
    EXPECT_EQ(r.find_child("锁定")->active_self(), r.name == "501") << r.name;
    EXPECT_EQ(r.find_child("Image")->get<eng::UiImage>()->sprite, "Texture/UI/机型/" + r.name);
  }
  EXPECT_EQ(列表.find_child("501/名称/Text")->get<eng::UiText>()->text, "虫王");
  机型->关闭UI();
  EXPECT_FALSE(机型->anim->get_bool("机型选择UI"));
}

TEST_F(选择面板测试, PressingAVehicleOpensItsVariantsOrItsUnlockCondition) {
  struct Case {
    int 基础;
    std::vector<std::string> 变体;
  };
  机型->打开UI();
  // The order matters: two variants, then one, then two again, so a row left visible from the
  // previous base would show up in the list.
  for (const Case& c : {Case{1, {"1", "2"}}, Case{301, {"301"}}, Case{101, {"101", "102"}}}) {
    SCOPED_TRACE(c.基础);
    // Clicking the row's button goes through the panel's wiring.
    行(*机型->列表, std::to_string(c.基础)).get<eng::UiButton>()->click();
    EXPECT_EQ(加载机型::加载机型ID, c.基础);
    EXPECT_TRUE(皮肤->anim->get_bool("皮肤选择UI"));
    EXPECT_EQ(活动行(*皮肤->列表), c.变体);
    EXPECT_TRUE(行(*皮肤->列表, c.变体[0]).find_child("选中显示")->active_self());
    EXPECT_EQ(皮肤->名称->text, 字典::机型.find(c.基础)->Name);
  }
  EXPECT_FALSE(未解锁->active_self());

  // Locked: the base 501 and the variant 2 show their condition and change nothing else.
  加载机型::加载机型ID = 101;
  行(*机型->列表, "501").get<eng::UiButton>()->click();
  // The pressed row is remembered even though it is locked; the ID to load, checked below, must
  // stay at 101.
  EXPECT_EQ(机型->选中载具, 501);
  EXPECT_TRUE(未解锁->active_self());
  EXPECT_EQ(未解锁->find_child("标题")->get<eng::UiText>()->text, "载具未解锁");
  ASSERT_NE(未解锁->find_child("遮罩"), nullptr) << "modal: the clicks beside the box are taken";
  EXPECT_TRUE(未解锁->find_child("遮罩")->get<eng::UiImage>()->raycast_target);
  EXPECT_EQ(未解锁->find_child("内容")->get<eng::UiText>()->text, "解锁条件:在梦魇模式中使用毒来击败虫王.");
  EXPECT_EQ(加载机型::加载机型ID, 101);
  // The box is closed by hand so that the later check proves the second press opened it again.
  未解锁->set_active(false);
  皮肤->打开UI(1);
  行(*皮肤->列表, "2").get<eng::UiButton>()->click();
  EXPECT_EQ(皮肤->选中ID, 2);
  EXPECT_TRUE(未解锁->active_self());
  // Opening the variants of base 1 moved the ID from 101 to 1; pressing the locked variant 2
  // leaves it there.
  EXPECT_EQ(加载机型::加载机型ID, 1);
  EXPECT_TRUE(行(*皮肤->列表, "1").find_child("选中显示")->active_self());
}

TEST_F(选择面板测试, DetailsShowStatBarsAndSlotsByPosition) {
  // Bars are expected as fill amounts from 0 to 1. The speed bar is a tenth of the speed shown:
  // 9.5 fills 0.95.
  struct Case {
    int ID;
    float 生命, 能量生成, 移速;
    std::string 移速文字;
    std::vector<std::string> 槽行;  // position, count, self-aiming
  };
  // Slot rows agree with the vehicle table: 401 gives 1 + 1 + 6 = 8 slots, 6 of them self-aiming.
  const Case cases[] = {
      {501, 1.0f, 0.10f, 0.8f, "8", {"攻击A x2 ", "医疗 x1 "}},
      {401, 0.5f, 0.25f, 0.7f, "7", {"通用 x1 ", "攻击A x1 ", "攻击A x6 自瞄"}},
      {201, 0.2f, 0.20f, 0.95f, "9.5", {"攻击A x4 自瞄"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ID);
    // The details are filled by choosing a variant directly, without opening either panel.
    皮肤->选择机型(c.ID);
    EXPECT_EQ(加载机型::加载机型ID, c.ID);
    EXPECT_FLOAT_EQ(进度(*皮肤->生命), c.生命);
    EXPECT_FLOAT_EQ(进度(*皮肤->能量), 0.1f);
    EXPECT_FLOAT_EQ(进度(*皮肤->能量生成), c.能量生成);
    EXPECT_FLOAT_EQ(进度(*皮肤->移速), c.移速);
    EXPECT_FLOAT_EQ(进度(*皮肤->攻击), 0.2f);
    EXPECT_EQ(皮肤->移速->find_child("Text")->get<eng::UiText>()->text, c.移速文字);
    std::vector<std::string> 槽行;
    for (const auto& ch : 皮肤->炮台列表->children()) {
      const eng::Object& r = *ch.get();
      // Hidden rows are skipped, since the list may hold more rows than this vehicle shows.
      if (!r.active_self()) continue;
      // The joining space stays when the slot does not aim itself, which is why expected texts
      // such as "医疗 x1 " end in a blank.
      槽行.push_back(r.find_child("名称")->get<eng::UiText>()->text + " " +
                     r.find_child("Text")->get<eng::UiText>()->text + " " +
                     (r.find_child("自瞄")->active_self() ? "自瞄" : ""));
      const std::string 名 = r.find_child("名称")->get<eng::UiText>()->text;
      const 武器图标数据* icon = nullptr;
      // The row shows only a name, so the position is found backwards, by comparing that name with
      // the name of each position in the table.
      for (const auto& [部位, d] : 字典::武器槽图标数据)
        if (名 == 选择机型皮肤::部位名称(部位)) icon = &d;
      ASSERT_TRUE(icon);
      EXPECT_EQ(r.find_child("图标")->get<eng::UiImage>()->sprite, icon->图标);
    }
    EXPECT_EQ(槽行, c.槽行);
  }
  // The slot icon table got an entry for every position.
  EXPECT_EQ(字典::武器槽图标数据.size(), 5u);
}

}  // namespace

// Finds the panels by full path from the scene root, which depends on the fixture naming its
// canvas "Canvas".
TEST_F(选择面板测试, BothVehiclePanelsAreOpaqueAndModal) {
  for (const char* 路径 : {"Canvas/选择机型/面板", "Canvas/选择机型皮肤/面板"}) {
    SCOPED_TRACE(路径);
    eng::Object* 面板 = e.find(路径);
    ASSERT_NE(面板, nullptr);
    eng::Object* 遮罩 = 面板->find_child("遮罩");
    eng::Object* 底 = 面板->find_child("底");
    ASSERT_NE(遮罩, nullptr);
    ASSERT_NE(底, nullptr);
    EXPECT_TRUE(遮罩->get<eng::UiImage>()->raycast_target) << "the menu behind takes no clicks";
    // The width must exceed 5760 units, three times 1920.
    EXPECT_GT(遮罩->get<eng::UiRect>()->size.x, 1920 * 3) << "covers any window shape";
    EXPECT_EQ(底->get<eng::UiImage>()->color.a, 1.0f) << "nothing shows through";
    EXPECT_EQ(面板->child(0), 遮罩) << "drawn first, under the box";
  }
}
