// The item codex: which items it lists, how a found item and an unknown one
// read, and the free crate a found item's button hands out.
#include "game/ui/左道具.h"

#include <algorithm>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/physics.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/core/道具解锁.h"
#include "game/items/物品掉落.h"
#include "game/items/道具箱.h"

namespace {

// Builds the codex panel over the game's own item catalogue and checks its entries, its pages and
// the crate a button gives. The unlocked set is static and is filled before the panel is created,
// so the entries are built from it. Catalogue, unlocked set and player's materials are shared
// static state, while crates are found under the drop container. Entries are looked up by their ID
// as an object name.
struct 左道具测试 : 游戏测试 {
  eng::Object* 列表 = nullptr;
  eng::Object* 掉落物 = nullptr;

  void SetUp() override {
    字典::加载道具();
    eng::define_template(物品掉落::道具箱路径, [](eng::Builder& b) {
      b.root().add<道具箱>();
      b.root().add<eng::Body>();
    });
    掉落物 = &e.create(物品掉落::掉落物容器);
  }

  // The one entry "0" is the pattern for the listed ones. The panel is wired while inactive, so
  // list and page size are set before it starts. The default of 100 is large enough for the whole
  // list, which the first test relies on when it counts the visible entries.
  左道具& 创建图鉴(int 每页 = 100) {
    eng::Object& 面板 = e.create("道具图鉴");
    面板.set_active(false);
    列表 = &e.create("列表", &面板);
    eng::Object& 条 = e.create("0", 列表);
    条.add<eng::UiButton>();
    e.create("Image", &条).add<eng::UiImage>();
    for (const char* n : {"名称", "描述", "价格"}) e.create(n, &条).add<eng::UiText>();
    auto* t = 面板.add<左道具>();
    t->列表 = 列表->ref();
    t->每页数量 = 每页;
    面板.set_active(true);
    return *t;
  }
  eng::Object* 条目(int ID) const { return 列表->find_child(std::to_string(ID)); }
  static std::string 文字(eng::Object& o, const char* 子) { return o.find_child(子)->get<eng::UiText>()->text; }
  std::vector<道具箱*> 箱子() const {
    std::vector<道具箱*> v;
    for (const auto& c : 掉落物->children())
      if (eng::Object* o = c.get(); o && !o->destroyed_pending())
        if (auto* b = o->get<道具箱>()) v.push_back(b);
    return v;
  }
};

}  // namespace

TEST_F(左道具测试, ListsPassiveItemsAndFirstLevelTurretsInCatalogueOrder) {
  const std::vector<int> ids = 左道具::列出ID();
  // Above 10000 every ID may appear; below, only those ending in 1. So 201 passes (201 % 10 = 1)
  // and 12 does not (12 % 10 = 2).
  for (int id : ids) EXPECT_TRUE(id > 10000 || id % 10 == 1) << id;
  for (int id : {1, 11, 201, 1001, 1011, 10001, 10219, 10612}) EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  for (int id : {2, 12, 14, 1002}) EXPECT_EQ(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  创建图鉴();
  int 显示 = 0;
  for (const auto& c : 列表->children()) 显示 += c->active_self();
  EXPECT_EQ(显示, static_cast<int>(ids.size()));
}

TEST_F(左道具测试, AFoundItemReadsInFullAndAnUnknownOneStaysDark) {
  道具解锁::已解锁道具 = {10001, 11};
  创建图鉴();
  struct Case {
    int ID;
    bool 已知;
  };
  // One ID above 10000 and one turret ID for each state, so both kinds are tested found and
  // unknown.
  const Case cases[] = {{10001, true}, {11, true}, {10002, false}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ID);
    eng::Object* o = 条目(c.ID);
    ASSERT_TRUE(o);
    const 配件类& row = *字典::道具.find(c.ID);
    EXPECT_EQ(文字(*o, "名称"), c.已知 ? row.Name : std::string("未知"));
    EXPECT_EQ(文字(*o, "价格"), c.已知 ? std::to_string(row.所需材料数) : std::string());
    if (!c.已知) EXPECT_EQ(文字(*o, "描述"), "你还没拾取到");
    else EXPECT_NE(文字(*o, "描述"), "你还没拾取到");
    auto* img = o->find_child("Image")->get<eng::UiImage>();
    // The sprite is the same either way; only the tint hides an unknown item.
    EXPECT_EQ(img->sprite, row.图片);
    EXPECT_EQ(img->color.r, c.已知 ? 1.0f : 0.0f) << "white when found, black when not";
    EXPECT_EQ(o->get<eng::UiButton>()->interactable, c.已知);
  }
}

TEST_F(左道具测试, AFoundItemsButtonDropsOneFreeCrateNearThePlayer) {
  道具解锁::已解锁道具 = {10001};
  eng::Object& p = 创建玩家({20, 30, 0});
  (void)p;
  左道具& t = 创建图鉴();
  玩家状态::材料 = 500;
  t.购买配件(条目(10001));
  ASSERT_EQ(箱子().size(), 1u);
  EXPECT_EQ(箱子()[0]->ID, 10001);
  // The crate is scattered around the player: less than 6 units to the right, up to 6 to the left,
  // and likewise 4 up and down, with the upper bounds excluded.
  const eng::Vec3 d = 箱子()[0]->object().position() - eng::Vec3{20, 30, 0};
  EXPECT_TRUE(d.x >= -6 && d.x < 6 && d.y >= -4 && d.y < 4) << d.x << "," << d.y;
  EXPECT_EQ(玩家状态::材料, 500) << "nothing is charged";
  // Calls the handler directly, past the disabled button, so the handler itself has to refuse an
  // unknown item.
  t.购买配件(条目(10002));
  EXPECT_EQ(箱子().size(), 1u) << "an unknown item hands out nothing";
}

TEST_F(左道具测试, PagesShowTheirShareOfTheList) {
  左道具& t = 创建图鉴(20);
  const int n = static_cast<int>(左道具::列出ID().size());
  // Division rounded up: 41 items would give (41 + 19) / 20 = 3 pages, the last one holding 41 -
  // 40 = 1.
  EXPECT_EQ(t.页数(), (n + 19) / 20);
  // The argument is a step, not a page number, and the result is held within the pages: 99 ends on
  // the last one, -99 back on page 0.
  t.翻页(99);
  EXPECT_EQ(t.当前页, t.页数() - 1);
  int 显示 = 0;
  for (const auto& c : 列表->children()) 显示 += c->active_self();
  EXPECT_EQ(显示, n - 20 * (t.页数() - 1));
  t.翻页(-99);
  EXPECT_EQ(t.当前页, 0);
}
