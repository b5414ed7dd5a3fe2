// The run HUD on a mode scene's canvas: the status block shows the player's
// numbers, sits on screen below the mode bar and clear of the touch sticks
// at every supported resolution, and the creature icons and the turret
// label have their places under "UI/状态显示".
#include "content/scenes/HUD.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/core/游戏测试夹具.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/炮台名称显示.h"
#include "game/ui/玩家状态显示.h"
#include "game/ui/生物图标显示.h"
#include "game/ui/界面构建.h"

namespace {

struct HUD测试 : 游戏测试 {
  eng::Object& 画布 = 界面::画布("Canvas");
  std::string 文字(const char* path) {
    eng::Object* o = e.find(std::string("Canvas/UI/状态显示/玩家状态/") + path);
    return o ? o->get<eng::UiText>()->text : "<missing>";
  }
};

}  // namespace

TEST_F(HUD测试, TheStatusBlockShowsThePlayersNumbers) {
  content::放置HUD(画布);
  玩家状态::最大生命 = 300;
  玩家状态::生命 = 300;
  玩家状态::最大能量 = 100;
  玩家状态::能量 = 100;
  玩家状态::能量生成 = 12;
  玩家状态::材料 = 75;
  玩家状态::困难等级 = 3;
  玩家状态::城市威胁度 = 20;
  app.run_frames(6);
  EXPECT_EQ(文字("生命条/Text"), "300 / 300");
  EXPECT_EQ(文字("能量条/Text"), "100 / 100");
  EXPECT_EQ(文字("能量条/能量生成"), "+12");
  EXPECT_EQ(文字("材料"), "75");
  EXPECT_EQ(文字("难度"), "3级");
  EXPECT_FLOAT_EQ(e.find("Canvas/UI/状态显示/玩家状态/威胁条/威胁")->get<eng::UiImage>()->fill_amount, 0.2f);

  EXPECT_NE(e.find(生物图标显示::kContainerPath), nullptr);
  EXPECT_NE(炮台名称显示::物体名称显示UI.get(), nullptr);
  EXPECT_FALSE(炮台名称显示::物体名称显示UI->显示中()) << "the turret label waits for management mode";
}

TEST_F(HUD测试, TheBlockStaysOnScreenBelowTheModeBarAtEveryResolution) {
  content::放置HUD(画布);
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{1920, 1080}, Case{1280, 720}, Case{800, 480}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    app.platform().set_resolution(c.w, c.h, false);
    app.run_frames(2);
    const float s = std::min(c.w / 1920.0f, c.h / 1080.0f);  // the canvas keeps the reference rectangle in view
    eng::Object* 块 = e.find("Canvas/UI/状态显示/玩家状态");
    const eng::ScreenRect r = 块->get<eng::UiRect>()->screen_rect();
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.y + r.h, c.h - 90 * s + 0.5f) << "below the 90-high mode bar";
    EXPECT_GE(r.y, (300 + 150) * s) << "above the left touch stick";
    EXPECT_LE(r.x + r.w, c.w / 2.0f) << "in the left half, clear of the centred messages' middle";
    // Every piece of the block, labels included, lies inside it.
    std::vector<eng::UiRect*> parts;
    块->get_all_in_children(parts);
    for (eng::UiRect* p : parts) {
      const eng::ScreenRect q = p->screen_rect();
      SCOPED_TRACE(p->object().name);
      EXPECT_GE(q.x, r.x - 0.5f);
      EXPECT_LE(q.x + q.w, r.x + r.w + 0.5f);
      EXPECT_GE(q.y, r.y - 0.5f);
      EXPECT_LE(q.y + q.h, r.y + r.h + 0.5f);
    }
  }
}

TEST_F(HUD测试, AnExistingUiLayerIsSharedNotDoubled) {
  eng::Object& ui = e.create("UI", &画布);
  ui.add<eng::UiRect>()->stretch();
  e.create("界面", &ui);
  content::放置HUD(画布);
  int n = 0;
  for (auto& ch : 画布.children())
    if (ch.get() && ch->name == "UI") ++n;
  EXPECT_EQ(n, 1);
  EXPECT_NE(e.find("Canvas/UI/界面"), nullptr);
  EXPECT_NE(e.find("Canvas/UI/状态显示/玩家状态"), nullptr);
}
