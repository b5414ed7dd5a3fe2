// The main menu's about panel: its button opens the credits of the icons
// over the menu, every sample icon it shows is one the content ships, and
// "关闭" closes it again.
#include "content/scenes/关于面板.h"

#include <filesystem>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/界面构建.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

struct 关于面板测试 : 游戏测试 {
  eng::Object* 画布 = nullptr;
  void SetUp() override {
    画布 = &界面::画布("Canvas");
    content::放置关于面板(*画布);
    e.frame();
  }
  static eng::UiButton* 按钮(eng::Object& 父, const char* path) {
    eng::Object* o = 父.find_child(path);
    return o ? o->get<eng::UiButton>() : nullptr;
  }
};

TEST_F(关于面板测试, TheButtonOpensTheCreditsAndCloseHidesThem) {
  eng::Object* 根 = e.find("关于画布/关于");
  ASSERT_NE(根, nullptr);
  EXPECT_FALSE(根->active_self());
  eng::UiButton* 打开 = 按钮(*画布, "关于");
  ASSERT_NE(打开, nullptr);
  打开->click();
  EXPECT_TRUE(根->active_self());

  std::vector<eng::UiText*> 文字;
  根->get_all_in_children(文字, true);
  std::string 全文;
  for (eng::UiText* t : 文字) 全文 += t->text + "\n";
  for (const char* 必有 : {"GameIcons", "game-icons.net", "CC BY 3.0", "@iconify-json/game-icons 1.2.4"})
    EXPECT_NE(全文.find(必有), std::string::npos) << 必有;

  std::vector<eng::UiImage*> 图;
  根->get_all_in_children(图, true);
  int 图标 = 0;
  for (eng::UiImage* i : 图) {
    if (i->sprite.empty()) continue;
    ++图标;
    EXPECT_TRUE(std::filesystem::is_regular_file(content::content_dir(nullptr) / (i->sprite + ".svg"))) << i->sprite;
  }
  EXPECT_GE(图标, 4);

  eng::UiButton* 关闭 = 按钮(*根, "面板/关闭");
  ASSERT_NE(关闭, nullptr);
  关闭->click();
  EXPECT_FALSE(根->active_self());
}

}  // namespace
