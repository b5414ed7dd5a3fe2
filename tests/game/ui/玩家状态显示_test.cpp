// The player's status block: bar fills gliding toward the player's numbers
// (empty with no maximum), the numbers that follow the bars, energy
// generation, materials, and difficulty and threat with their colours.
#include "game/ui/玩家状态显示.h"

#include <gtest/gtest.h>

#include <string>

#include "../core/游戏测试夹具.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/界面构建.h"

namespace {

struct 玩家状态显示测试 : 游戏测试 {
  玩家状态显示* 显示 = nullptr;
  eng::UiImage* 血 = nullptr;
  eng::UiImage* 能 = nullptr;
  eng::UiImage* 威 = nullptr;

  /// A block as the HUD lays it out: each bar's number is the child "Text" of the bar's
  /// parent and the energy generation the child "能量生成" there; those are found by name.
  void 建立() {
    eng::Object& canvas = 界面::画布("Canvas");
    eng::Object& 块 = 界面::矩形(canvas, "玩家状态", 界面::左上, {300, -200}, {500, 200});
    eng::Object& 生命条 = 界面::矩形(块, "生命条", 界面::上, {0, -20}, {300, 40});
    血 = &界面::图片(生命条, "血量", 界面::中心, {0, 0}, {300, 40}, {1, 0, 0, 1});
    界面::文字(生命条, "Text", "", 界面::中心, {0, 0}, {300, 40}, 24);
    eng::Object& 能量条 = 界面::矩形(块, "能量条", 界面::上, {0, -70}, {300, 40});
    能 = &界面::图片(能量条, "能量", 界面::中心, {0, 0}, {300, 40}, {0, 1, 1, 1});
    界面::文字(能量条, "Text", "", 界面::中心, {0, 0}, {300, 40}, 24);
    界面::文字(能量条, "能量生成", "", 界面::右, {50, 0}, {100, 40}, 24);
    威 = &界面::图片(块, "威胁", 界面::上, {0, -120}, {300, 20}, {1, 1, 1, 1});
    显示 = 块.add<玩家状态显示>();
    显示->血量 = 血;
    显示->能量 = 能;
    显示->威胁 = 威;
    显示->材料 = &界面::文字(块, "材料", "", 界面::上, {0, -150}, {300, 40}, 24);
    显示->难度 = &界面::文字(块, "难度", "", 界面::上, {0, -180}, {300, 40}, 24);
  }
  std::string 文字(const char* path) { return e.find(path)->get<eng::UiText>()->text; }
};

}  // namespace

TEST_F(玩家状态显示测试, BarsGlideTowardThePlayersNumbersAndStayEmptyWithoutAMaximum) {
  struct Case {
    const char* 名;
    float 当前;
    int 值, 最大;
    float 生命, 能量;  // the fill one frame on, for life and for energy
  };
  const Case cases[] = {
      {"none left", 0.3f, 0, 150, 0, 0},
      {"below zero", 0.3f, -5, 150, 0, 0},
      {"exactly full", 0.3f, 150, 150, 1, 1},
      {"a tenth of the gap", 1, 75, 150, 0.95f, 0.95f},
      {"rising", 0.2f, 120, 150, 0.26f, 0.26f},
      {"above the maximum", 0.2f, 300, 150, 0.28f, 1},
      {"zero maximum", 0.5f, 100, 0, 0, 0},
      {"negative maximum", 0.5f, 100, -10, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.名);
    EXPECT_NEAR(玩家状态显示::生命填充(c.当前, c.值, c.最大), c.生命, 1e-5f);
    EXPECT_NEAR(玩家状态显示::能量填充(c.当前, c.值, c.最大), c.能量, 1e-5f);
  }
  EXPECT_EQ(玩家状态显示::数值文本(0.95f, 150), "142 / 150");
  EXPECT_EQ(玩家状态显示::数值文本(1, 2000), "2000 / 2000");
  EXPECT_EQ(玩家状态显示::数值文本(0, 0), "0 / 0");
  EXPECT_EQ(玩家状态显示::能量生成文本(10), "+10");
  EXPECT_EQ(玩家状态显示::能量生成文本(0), "0");
  EXPECT_EQ(玩家状态显示::能量生成文本(-3), "-3");
}

TEST_F(玩家状态显示测试, DifficultyAndThreatRedden) {
  struct Case {
    int 等级;
    int g;
  };
  // g = (255 − 5 × level) wrapped into 0–255.
  for (const Case c : {Case{1, 250}, Case{0, 255}, Case{51, 0}, Case{52, 251}, Case{-1, 4}}) {
    SCOPED_TRACE(c.等级);
    EXPECT_EQ(玩家状态显示::难度颜色(c.等级), eng::Color::rgb8(255, c.g, c.g));
  }
  EXPECT_EQ(玩家状态显示::难度文本(3), "3级");
  EXPECT_EQ(玩家状态显示::威胁颜色(0), eng::Color::rgb8(255, 255, 255));
  EXPECT_EQ(玩家状态显示::威胁颜色(50), eng::Color::rgb8(255, 128, 128));
  EXPECT_EQ(玩家状态显示::威胁颜色(100), eng::Color::rgb8(255, 0, 0));
  EXPECT_EQ(玩家状态显示::威胁颜色(-50), eng::Color::rgb8(255, 126, 126));
}

TEST_F(玩家状态显示测试, TheBlockShowsThePlayersNumbers) {
  建立();
  玩家状态::最大生命 = 150;
  玩家状态::生命 = 150;
  玩家状态::最大能量 = 100;
  玩家状态::能量 = 40;
  玩家状态::能量生成 = 10;
  玩家状态::材料 = 1234;
  玩家状态::困难等级 = 4;
  玩家状态::城市威胁度 = 50;
  app.run_frames(2);
  EXPECT_EQ(血->fill_amount, 1);
  EXPECT_EQ(文字("Canvas/玩家状态/生命条/Text"), "150 / 150");
  EXPECT_GT(能->fill_amount, 0);
  EXPECT_LT(能->fill_amount, 0.4f) << "energy glides up from empty";
  EXPECT_EQ(文字("Canvas/玩家状态/能量条/能量生成"), "+10");
  EXPECT_EQ(文字("Canvas/玩家状态/材料"), "1234");
  EXPECT_EQ(文字("Canvas/玩家状态/难度"), "4级");
  EXPECT_EQ(e.find("Canvas/玩家状态/难度")->get<eng::UiText>()->color, eng::Color::rgb8(255, 235, 235));
  EXPECT_FLOAT_EQ(威->fill_amount, 0.5f);
  EXPECT_EQ(威->color, eng::Color::rgb8(255, 128, 128));

  // A hit: the bar falls a tenth of the gap per frame and the number follows the bar.
  玩家状态::生命 = 75;
  app.run_frames(1);
  EXPECT_NEAR(血->fill_amount, 0.95f, 1e-5f);
  EXPECT_EQ(文字("Canvas/玩家状态/生命条/Text"), "142 / 150");
  app.run_frames(200);
  EXPECT_NEAR(血->fill_amount, 0.5f, 1e-3f);
  EXPECT_NEAR(能->fill_amount, 0.4f, 1e-3f);
  EXPECT_EQ(文字("Canvas/玩家状态/能量条/Text"), "39 / 100") << "int(fill × max) of a bar just below 0.4";

  // Death and an empty maximum both empty the bars at once.
  玩家状态::生命 = 0;
  玩家状态::最大能量 = 0;
  app.run_frames(1);
  EXPECT_EQ(血->fill_amount, 0);
  EXPECT_EQ(能->fill_amount, 0);
  EXPECT_EQ(文字("Canvas/玩家状态/生命条/Text"), "0 / 150");
  EXPECT_EQ(文字("Canvas/玩家状态/能量条/Text"), "0 / 0");

  // Difficulty and threat follow within a tenth of a second.
  玩家状态::困难等级 = 52;
  玩家状态::城市威胁度 = 0;
  app.run_seconds(0.1);
  EXPECT_EQ(文字("Canvas/玩家状态/难度"), "52级");
  EXPECT_EQ(e.find("Canvas/玩家状态/难度")->get<eng::UiText>()->color, eng::Color::rgb8(255, 251, 251));
  EXPECT_EQ(威->fill_amount, 0);
}
