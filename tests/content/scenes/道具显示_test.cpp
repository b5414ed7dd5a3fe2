// The item bar, its tooltip, the slot bar and the codex on a mode scene's
// canvas: where they are, that they share the management panel with the
// panel's own parts, and that they stay on screen at every resolution.
#include "content/scenes/道具显示.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "content/scenes/HUD.h"
#include "content/scenes/面板.h"
#include "content/templates/被动道具.h"
#include "game/core/字典.h"
#include "game/player/玩家状态.h"
#include "game/ui/UI管理.h"
#include "engine/core/ui_widgets.h"
#include "game/items/道具基础.h"
#include "game/ui/下道具.h"
#include "game/ui/左道具.h"
#include "game/ui/界面构建.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

// Checks the item bar, slot bar, tooltip and codex through path lookups, screen rectangles and a
// simulated pointer. The canvas is a member, so it is built after the base fixture and before the
// test body. Each test places the HUD and then the panels on it, and runs frames before it looks
// at them. Screen rectangles are in pixels with y growing upward.
struct 道具显示测试 : 游戏测试 {
  eng::Object& 画布 = 界面::画布("Canvas");
};

}  // namespace

TEST_F(道具显示测试, TheHudPlacesTheBarsTheTooltipAndTheCodex) {
  content::放置HUD(画布);
  content::放置面板(画布);
  app.run_frames(2);
  EXPECT_NE(e.find(道具基础::道具栏路径), nullptr);
  eng::Object* 说明 = e.find(道具基础::道具说明路径);
  ASSERT_NE(说明, nullptr);
  EXPECT_NE(说明->find_child("名称"), nullptr);
  EXPECT_NE(说明->find_child("描述"), nullptr);
  EXPECT_FLOAT_EQ(说明->get<eng::UiImage>()->color.a, 1) << "opaque";
  eng::Object* 栏 = e.find("Canvas/UI/状态显示/下道具");
  ASSERT_NE(栏, nullptr);
  EXPECT_TRUE(栏->get<下道具>());
  EXPECT_EQ(栏->children().size(), 4u);
  eng::Object* 图鉴 = e.find("Canvas/道具图鉴");
  ASSERT_NE(图鉴, nullptr);
  EXPECT_TRUE(图鉴->get<左道具>());

  // The children are counted because a lookup by path yields a single object and would hide a
  // second "界面" beside the first.
  int n = 0;
  for (auto& ch : e.find("Canvas/UI")->children())
    if (ch.get() && ch->name == "界面") ++n;
  EXPECT_EQ(n, 1) << "the management panel takes in the item bar";
  eng::Object* 界 = e.find("Canvas/UI/界面");
  // Later siblings are drawn over earlier ones, so the tooltip's parent has to be the last child.
  EXPECT_EQ(界->children().back().get(), e.find("Canvas/UI/界面/道具显示")) << "the tooltip draws on top";
}

TEST_F(道具显示测试, BarsStayOnScreenAtEveryResolution) {
  content::放置HUD(画布);
  content::放置面板(画布);
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{800, 480}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    app.platform().set_resolution(w, h, false);
    app.run_frames(2);
    // The smaller ratio decides the scale, so the layout fits both ways. At 800 × 480 the ratios
    // are 0.417 and 0.444, so s is 0.417 and the 90 units kept free at the top become 37.5 pixels.
    const float s = std::min(w / 1920.0f, h / 1080.0f);
    for (const char* p : {"Canvas/UI/界面/道具显示/被动道具", "Canvas/UI/状态显示/下道具", "Canvas/道具图鉴"}) {
      SCOPED_TRACE(p);
      const eng::ScreenRect r = e.find(p)->get<eng::UiRect>()->screen_rect();
      EXPECT_GE(r.x, -0.5f);
      EXPECT_LE(r.x + r.w, w + 0.5f);
      EXPECT_GE(r.y, -0.5f);
      EXPECT_LE(r.y + r.h, h + 0.5f);
    }
    const eng::ScreenRect bar = e.find("Canvas/UI/界面/道具显示/被动道具")->get<eng::UiRect>()->screen_rect();
    const eng::ScreenRect 状态 = e.find("Canvas/UI/状态显示/玩家状态")->get<eng::UiRect>()->screen_rect();
    EXPECT_GE(bar.x, 状态.x + 状态.w) << "right of the status block";
    EXPECT_LE(bar.y + bar.h, h - 90 * s + 0.5f) << "below the mode bar";
  }
}

TEST_F(道具显示测试, ThePointerOverAHeldItemOpensItsTooltipAndLeavingClosesIt) {
  字典::加载道具();
  content::定义_被动道具();
  content::放置HUD(画布);
  content::放置面板(画布);
  app.run_frames(1);
  玩家状态::道具数量变化(10001, 2);
  eng::Object* 界 = e.find("Canvas/UI/界面");
  ASSERT_NE(界, nullptr);
  UI管理::打开UI界面(界);
  app.run_frames(30);  // the panel opens over 0.2 s
  eng::Object* 道具 = e.find("Canvas/UI/界面/道具显示/被动道具/推进器");
  ASSERT_NE(道具, nullptr);
  EXPECT_EQ(道具->find_child("数量")->get<eng::UiText>()->text, "2");
  EXPECT_EQ(道具->find_child("道具")->get<eng::UiImage>()->sprite, 字典::道具.find(10001)->图片) << "its icon";
  eng::Object* 说明 = e.find(道具基础::道具说明路径);
  // Taken once the panel is open but before the pointer moves, so a later difference comes from
  // the hover and not from the opening.
  const eng::Vec3 关闭 = 说明->position();

  app.mouse_move(道具->get<eng::UiRect>()->screen_position());
  app.run_frames(2);
  EXPECT_EQ(说明->find_child("名称")->get<eng::UiText>()->text, "推进器");
  EXPECT_NE(说明->position(), 关闭);
  const eng::ScreenRect 框 = 说明->get<eng::UiRect>()->screen_rect();
  const eng::ScreenRect 格 = 道具->get<eng::UiRect>()->screen_rect();
  // With y upward, the tooltip's top edge must not lie above the slot's bottom edge.
  EXPECT_LE(框.y + 框.h, 格.y) << "the tooltip opens below the item, leaving it in sight";
  EXPECT_GE(框.x, 0);

  app.mouse_move({5, 5});
  app.run_frames(2);
  // Leaving the item moves the tooltip to a fixed hidden position, so its place, not its active
  // flag, tells whether it is closed.
  EXPECT_EQ(说明->position(), 道具基础::隐藏位置);
  UI管理::关闭UI界面();
}
