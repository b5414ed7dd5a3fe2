// The achievements in the game as content places them: the system with the
// four achievements on the systems object, the main menu's page listing them
// earned and unearned, and a nightmare run with the fighter that reaches
// difficulty 20 and so earns its achievement, shows the pop-up and unlocks the
// fighter's variant in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "engine/headless/headless_app.h"
#include "game/achievements/成就系统.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/enemies/困难提升.h"
#include "game/player/加载机型.h"
#include "game/player/玩家状态.h"
#include "game/ui/成就面板.h"
#include "game/ui/选择机型.h"
#include "game/ui/选择机型皮肤.h"
#include "tests/game/core/运行重置守卫.h"

namespace {

using 名称 = 成就类::成就名称类型;

struct 成就内容 : ::testing::Test {
  运行重置守卫 守卫;
  eng::HeadlessApp app;
  eng::Engine& e = app.engine();
  成就内容() {
    content::RunSettings rs;
    rs.offline = true;
    content::apply_run_settings(rs);
    content::register_all();
  }
  ~成就内容() override { content::apply_run_settings({}); }
  void 到主菜单() {
    ASSERT_TRUE(e.load_scene(0));
    for (int i = 0; i < 100 && e.scene_index() != 1; ++i) app.run_frames(1);
    ASSERT_EQ(e.scene_name(), "主菜单");
  }
  /// The page's shown rows: title and state.
  std::vector<std::pair<std::string, std::string>> 页面行() const {
    std::vector<std::pair<std::string, std::string>> out;
    const eng::Object* list = e.find("Canvas/成就面板/面板/列表");
    if (!list) return out;
    for (const auto& c : list->children())
      if (const eng::Object* r = c.get(); r && r->active_self())
        out.emplace_back(r->find_child("标题")->get<eng::UiText>()->text,
                         r->find_child("状态")->get<eng::UiText>()->text);
    return out;
  }
  std::string 读(const char* 名) const {
    std::ifstream in(e.platform().data_dir() / "Save" / 名, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

}  // namespace

TEST_F(成就内容, TheMenusPageListsTheFourAchievementsEarnedAndNot) {
  到主菜单();
  ASSERT_NE(成就系统::脚本.get(), nullptr) << "the boot scene placed the system";
  EXPECT_EQ(成就系统::脚本->object().name, "游戏系统");
  ASSERT_NE(e.find("Canvas/成就"), nullptr);
  e.find("Canvas/成就")->get<eng::UiButton>()->click();
  app.run_frames(2);
  EXPECT_TRUE(e.find("Canvas/成就面板/面板")->active_in_hierarchy());
  using 行 = std::pair<std::string, std::string>;
  EXPECT_EQ(页面行(), (std::vector<行>{{"我比你更毒呢", "未获得"},
                                       {"墨翁也无法触及的高度", "未获得"},
                                       {"冠军", "未获得"},
                                       {"成就_奔跑吧风暴雨燕", "未获得"}}));
  EXPECT_EQ(e.find("Canvas/成就面板/面板/统计")->get<eng::UiText>()->text, "已获得 0 / 4");
  e.find("Canvas/成就面板/面板/关闭")->get<eng::UiButton>()->click();
  app.run_frames(2);
  EXPECT_FALSE(e.find("Canvas/成就面板/面板")->active_in_hierarchy());

  成就系统::脚本->完成成就(名称::冠军);
  e.find("Canvas/成就")->get<eng::UiButton>()->click();
  app.run_frames(2);
  EXPECT_EQ(页面行()[2], (行{"冠军", "已获得"}));
  EXPECT_EQ(页面行().size(), 4u) << "the rows are made once";
  EXPECT_EQ(e.find("Canvas/成就面板/面板/统计")->get<eng::UiText>()->text, "已获得 1 / 4");
}

TEST_F(成就内容, ANightmareRunWithTheFighterReachingDifficultyTwentyUnlocksItsVariant) {
  // The difficulty is the level that counts (the HUD's threat level): it rises with time
  // at every level and at once when the field is cleared. A fighter left alone does not
  // live that long, so the script keeps it alive and gives each level one second.
  到主菜单();
  ASSERT_FALSE(字典::机型.find(102)->解锁);
  e.find("Canvas/模式选择/模式5")->get<eng::UiButton>()->click();
  ASSERT_NE(选择机型皮肤::脚本.get(), nullptr);
  选择机型皮肤::脚本->打开UI(101);
  选择机型皮肤::脚本->开始游戏();
  for (int i = 0; i < 100 && e.scene_name() != "无尽梦魇"; ++i) app.run_frames(1);
  ASSERT_EQ(e.scene_name(), "无尽梦魇");
  ASSERT_EQ(加载机型::加载机型ID, 101);
  困难提升* 提升 = e.find("刷怪系统")->get<困难提升>();
  ASSERT_NE(提升, nullptr);
  提升->困难提升时间.assign(提升->困难提升时间.size(), 1.0f);
  for (int i = 0; i < 5000 && 玩家状态::困难等级 < 20; ++i) {
    玩家状态::生命 = 玩家状态::最大生命;
    app.run_frames(1);
  }
  ASSERT_EQ(玩家状态::困难等级, 20);
  EXPECT_TRUE(成就系统::查找(名称::成就_奔跑吧风暴雨燕)->完成状态);
  EXPECT_FALSE(成就系统::查找(名称::墨翁也无法触及的高度)->完成状态);
  EXPECT_TRUE(字典::机型.find(102)->解锁);
  const eng::Object* 弹出 = e.find("成就画布/成就弹出列表");
  ASSERT_NE(弹出, nullptr);
  ASSERT_EQ(弹出->children().size(), 1u);
  EXPECT_EQ(弹出->children()[0]->find_child("Text")->get<eng::UiText>()->text, "成就_奔跑吧风暴雨燕");

  // In the data folder: the achievement and the unlock.
  const auto 成就 = nlohmann::json::parse(读("成就.json"));
  EXPECT_EQ(成就, nlohmann::json::parse(R"([{"id":1,"b":false},{"id":2,"b":false},{"id":3,"b":false},{"id":4,"b":true}])"));
  const auto zj = nlohmann::json::parse(读("zj.json"));
  EXPECT_NE(std::find(zj.begin(), zj.end(), 102), zj.end()) << zj.dump();
}
