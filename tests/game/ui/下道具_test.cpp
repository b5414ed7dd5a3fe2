// The slot bar: what each slot shows, taking an entry onto the cursor,
// installing it into the weapon slot under the pointer (a chip anywhere, a
// turret only by its position) and laying it down as a crate otherwise — one
// press acting once — and the slots' highlight while something is held.
#include "game/ui/下道具.h"

#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/physics.h"
#include "engine/core/ui_widgets.h"
#include "game/combat/炮台基础.h"
#include "game/combat/炮台升级芯片_基础.h"
#include "game/combat/武器槽.h"
#include "game/combat/自动寻敌.h"
#include "game/core/字典.h"
#include "game/core/表现端口.h"
#include "game/items/物品掉落.h"
#include "game/items/道具箱.h"
#include "game/player/玩家属性.h"
#include "game/ui/UI管理.h"

namespace {

// Drives the slot bar through a whole pick-up: an entry leaves the player's row, is held in static
// state with a marker, and ends in a weapon slot or as a crate. A test fills 玩家属性::道具组 first, then
// creates the bar, takes an entry with 拿起 and presses in the world with 按下. The results are read
// from 下道具::选中炮台, the marker 下道具::部件, the display port and the crates under the drop container.
// The catalogue holds just three made-up rows, so the tests don't depend on the game's real items.
constexpr int k攻击炮台 = 11;  // level 1 of its family
constexpr int k支援炮台 = 22;
constexpr int k芯片 = 9001;

struct 下道具测试 : 游戏测试 {
  eng::Object* 栏 = nullptr;
  // Parent of the dropped crates; 箱子 finds them among its children.
  eng::Object* 掉落物 = nullptr;

  void SetUp() override {
    准备目录();
    掉落物 = &e.create(物品掉落::掉落物容器);
  }

  /// The test catalogue rows and their templates.
  void 准备目录() {
    eng::define_template("测试/下道具/攻击炮台", [](eng::Builder& b) { b.root().add<炮台基础>(); });
    eng::define_template("测试/下道具/支援炮台", [](eng::Builder& b) { b.root().add<炮台基础>(); });
    eng::define_template("测试/下道具/芯片", [](eng::Builder& b) { b.root().add<炮台升级芯片_基础>(); });
    // A crate needs a template too, since laying an item down builds one from this path.
    eng::define_template(物品掉落::道具箱路径, [](eng::Builder& b) {
      b.root().add<道具箱>();
      b.root().add<eng::Body>();
    });
    行(k攻击炮台, "攻击炮台", "测试/下道具/攻击炮台", 道具种类::炮台, 配件部位::攻击A);
    行(k支援炮台, "支援炮台", "测试/下道具/支援炮台", 道具种类::炮台, 配件部位::支援);
    行(k芯片, "芯片", "测试/下道具/芯片", 道具种类::芯片, 配件部位::通用);
  }

  // Enters one catalogue row. The sprite path is derived from the name, so 芯片 gets
  // "Texture/UI/测试/芯片", which the slot test expects.
  static void 行(int id, const char* name, const char* path, 道具种类 kind, 配件部位 pos) {
    配件类 r;
    r.ID = id;
    r.Name = name;
    r.地址 = path;
    r.图片 = std::string("Texture/UI/测试/") + name;
    r.道具种类 = kind;
    r.部位 = pos;
    字典::道具.insert(id, r);
  }

  /// A bar of n slots, each with its icon, level and name; run one frame so it starts.
  下道具& 创建栏(int n = 4) {
    栏 = &e.create("下道具");
    for (int i = 0; i < n; ++i) {
      eng::Object& g = e.create("格", 栏);
      g.add<eng::UiImage>();
      g.add<eng::UiButton>();
      e.create("Image", &g).add<eng::UiImage>();
      e.create("Text", &g).add<eng::UiText>();
      e.create("名称显示", &g).add<eng::UiText>();
    }
    auto* b = 栏->add<下道具>();
    b->空图片 = "Texture/UI/空";
    app.run_frames(1);
    return *b;
  }
  // The index must be below the n given to 创建栏; it is not checked.
  eng::Object& 格(int i) const { return *栏->children()[i].get(); }
  static std::string 文字(eng::Object& g, const char* 子) { return g.find_child(子)->get<eng::UiText>()->text; }

  /// A weapon slot of position pos on a vehicle tagged "Player", at 位置; started.
  武器槽& 武器槽于(eng::Vec3 位置, 配件部位 pos) {
    // Builds three levels, 载具, 车身 and 槽, which is why the install test destroys the slot's
    // grandparent to remove the vehicle.
    eng::Object& v = 创建("载具", "Player", 位置);
    eng::Object& s = e.create("槽", &e.create("车身", &v));
    s.set_tag("武器槽");
    auto* w = s.add<武器槽>();
    w->部位 = pos;
    // Present but disabled, so no targeting runs during the test.
    s.add<自动寻敌>()->set_enabled(false);
    app.run_frames(1);
    return *w;
  }

  /// Takes slot i's entry onto the cursor as its button would, and lets that frame pass.
  void 拿起(下道具& b, int i) {
    b.安装部件(&格(i));
    app.run_frames(1);
  }
  /// A left press at world point w, one frame.
  void 按下(eng::Vec2 w) {
    // The pointer takes screen coordinates, so the world point goes through the camera first. The
    // release gets a frame of its own, which makes the next call a new press.
    app.mouse_move(e.camera().world_to_screen(w));
    app.press(eng::Key::Mouse0);
    app.run_frames(1);
    app.release(eng::Key::Mouse0);
    app.run_frames(1);
  }
  // Crates already marked for destruction are left out, so the count holds even before the frame
  // that removes them.
  std::vector<道具箱*> 箱子() const {
    std::vector<道具箱*> v;
    for (const auto& c : 掉落物->children())
      if (eng::Object* o = c.get(); o && !o->destroyed_pending())
        if (auto* b = o->get<道具箱>()) v.push_back(b);
    return v;
  }
};

}  // namespace

TEST_F(下道具测试, EachSlotShowsItsEntryAndTheRowTakesTheBarsSize) {
  // Three entries for a bar of five slots: the bar has to lengthen the row with empty entries, and
  // slot 4 must read as empty.
  玩家属性::道具组 = {炮台属性类{k攻击炮台, 0}, 炮台属性类{}, 炮台属性类{k芯片, 1}};
  创建栏(5);
  EXPECT_EQ(玩家属性::道具组.size(), 5u) << "the row is resized to the bar's slots";
  struct Case {
    int 格;
    const char* 名称;
    const char* 图片;
    const char* 等级;
    const char* 显示名;
  };
  const Case cases[] = {
      {0, "11", "Texture/UI/测试/攻击炮台", "Lv.1", "攻击炮台"},
      {1, "0", "Texture/UI/空", "", ""},
      {2, "9001", "Texture/UI/测试/芯片", "Lv.1", "芯片"},
      {4, "0", "Texture/UI/空", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.格);
    eng::Object& g = 格(c.格);
    EXPECT_EQ(g.name, c.名称);
    EXPECT_EQ(g.find_child("Image")->get<eng::UiImage>()->sprite, c.图片);
    EXPECT_EQ(文字(g, "Text"), c.等级);
    EXPECT_EQ(文字(g, "名称显示"), c.显示名);
  }
  // The bar follows the row by itself.
  玩家属性::获得道具(炮台属性类{k支援炮台, 0});
  app.run_frames(1);
  EXPECT_EQ(格(1).name, "22");
  EXPECT_EQ(文字(格(1), "Text"), "Lv.2");
}

TEST_F(下道具测试, TakingAnEntryHoldsItAndLightsTheSlotsUp) {
  玩家属性::道具组 = {炮台属性类{k攻击炮台, 0}};
  下道具& b = 创建栏();
  EXPECT_FALSE(表现::端口().已选中炮台());
  拿起(b, 0);
  EXPECT_EQ(下道具::选中炮台.ID, k攻击炮台);
  EXPECT_TRUE(玩家属性::道具组[0].空());
  EXPECT_EQ(格(0).name, "0");
  EXPECT_TRUE(表现::端口().已选中炮台()) << "the weapon slots show where it may go";
  EXPECT_TRUE(下道具::部件.get()) << "a marker follows the pointer";
  EXPECT_TRUE(箱子().empty()) << "the press that took it does not also place it";

  // Pressing an empty slot while holding must neither drop nor replace the held turret.
  b.安装部件(&格(1));
  EXPECT_EQ(下道具::选中炮台.ID, k攻击炮台) << "an empty slot gives nothing";
}

TEST_F(下道具测试, APressOnNothingLaysTheHeldItemDownOnceAndEndsHolding) {
  玩家属性::道具组 = {炮台属性类{k攻击炮台, 0}};
  下道具& b = 创建栏();
  拿起(b, 0);
  ASSERT_TRUE(下道具::部件.get());
  // A copy of the reference, taken before the press, so the test can still ask whether the marker
  // object itself is gone.
  eng::Ref<eng::Object> 标记 = 下道具::部件;
  按下({4, 3});
  ASSERT_EQ(箱子().size(), 1u) << "one press, one crate";
  EXPECT_EQ(箱子()[0]->ID, k攻击炮台);
  EXPECT_NEAR(箱子()[0]->object().position().x, 4, 0.5f);
  EXPECT_EQ(下道具::选中炮台.ID, 0);
  EXPECT_FALSE(标记.get()) << "the marker goes with the item";
  EXPECT_FALSE(表现::端口().已选中炮台());
  按下({4, 3});
  EXPECT_EQ(箱子().size(), 1u) << "nothing held, nothing dropped";
}

TEST_F(下道具测试, PressesOnAPanelOverTheFieldLeaveTheItemHeld) {
  玩家属性::道具组 = {炮台属性类{k攻击炮台, 0}};
  下道具& b = 创建栏();
  拿起(b, 0);
  eng::Object& 菜单 = e.create("设置菜单");
  // While a panel is open the press belongs to it; after closing, the same press at the same point
  // lays the crate down, so the item was held throughout.
  UI管理::打开UI界面(&菜单);
  按下({4, 3});
  EXPECT_EQ(下道具::选中炮台.ID, k攻击炮台) << "the press was the pause menu's";
  EXPECT_TRUE(箱子().empty());
  UI管理::关闭UI界面();
  按下({4, 3});
  EXPECT_EQ(箱子().size(), 1u);
}

TEST_F(下道具测试, APressOnAWeaponSlotInstallsByPosition) {
  struct Case {
    const char* 说明;
    int ID;
    配件部位 槽部位;
    bool 装上;
  };
  const Case cases[] = {
      {"a turret into a slot of its position", k攻击炮台, 配件部位::攻击A, true},
      {"a turret on a slot of another position comes back as a crate", k攻击炮台, 配件部位::支援, false},
      {"a support turret on an attack slot comes back as a crate", k支援炮台, 配件部位::攻击A, false},
      {"a chip into any slot", k芯片, 配件部位::支援, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    // Cases share one fixture, so the static state is cleared and the catalogue entered again
    // before each of them.
    清空静态();
    准备目录();
    武器槽& w = 武器槽于({10, 10, 0}, c.槽部位);
    // Lets the check after the press tell whether the slot still exists before it is used.
    eng::Ref<武器槽> wr(&w);
    玩家属性::道具组 = {炮台属性类{c.ID, 0}};
    下道具& b = 创建栏();
    拿起(b, 0);
    ASSERT_EQ(下道具::选中炮台.ID, c.ID);
    按下({10.1f, 10});
    ASSERT_TRUE(wr.get());
    EXPECT_EQ(下道具::选中炮台.ID, 0) << "holding ends either way";
    bool 有芯片 = false;
    // A chip leaves its mark as a child object of the slot, whereas a turret is recognised by the
    // slot's 当前武器ID; the two kinds need different evidence.
    for (const auto& ch : w.object().children())
      if (eng::Object* o = ch.get(); o && !o->destroyed_pending()) 有芯片 |= o->get<炮台升级芯片_基础>() != nullptr;
    const bool 装上 = c.ID == k芯片 ? 有芯片 : w.当前武器ID == c.ID;
    EXPECT_EQ(装上, c.装上);
    // The item ends in exactly one place: installed with no crate, or refused with one.
    EXPECT_EQ(箱子().size(), c.装上 ? 0u : 1u);
    if (!c.装上 && !箱子().empty()) {
      EXPECT_EQ(箱子()[0]->ID, c.ID);
      EXPECT_NEAR(箱子()[0]->object().position().x, 10.1f, 0.5f) << "at the pointer";
    }
    // Bar, vehicle and crates go before the next case, otherwise its press could meet an old slot
    // and its crate count would start too high.
    eng::destroy(栏);
    eng::destroy(w.object().parent()->parent());
    for (道具箱* x : 箱子()) eng::destroy(&x->object());
    app.run_frames(1);
  }
}

TEST_F(下道具测试, APartPickupsInstallLetsGoOfTheMarker) {
  玩家属性::道具组 = {炮台属性类{k攻击炮台, 0}};
  下道具& b = 创建栏();
  拿起(b, 0);
  ASSERT_TRUE(下道具::部件.get());
  // Reports an installation through the display port, without any press, and checks only that the
  // marker is released.
  表现::端口().配件已安装();
  EXPECT_FALSE(下道具::部件.get());
}
