// Resolution, full screen and quality level as the settings menu uses them.
#include "ui_fixture.h"

using namespace uitest;

TEST_F(Ui, ScreenSettingsReachThePlatform) {
  EXPECT_EQ(screen::width(), 1280);
  EXPECT_EQ(screen::height(), 720);
  screen::set_resolution(800, 480, true);
  EXPECT_EQ(app.platform().width(), 800);
  EXPECT_EQ(screen::height(), 480);
  EXPECT_TRUE(screen::fullscreen());
  screen::set_resolution(0, 100, false);  // not a size: ignored
  EXPECT_EQ(screen::width(), 800);
  EXPECT_TRUE(screen::fullscreen());

  struct QualityCase {
    int set, got;
  };
  EXPECT_EQ(screen::quality_level(), 2);
  for (QualityCase c : {QualityCase{4, 4}, QualityCase{0, 0}, QualityCase{9, screen::kMaxQualityLevel},
                        QualityCase{-3, 0}}) {
    screen::set_quality_level(c.set);
    EXPECT_EQ(screen::quality_level(), c.got) << c.set;
  }
  EXPECT_EQ(screen::quality_names(), (std::vector<std::string>{"低", "中", "高"}));
}

TEST(UiScreen, QualityLevelBelongsToItsEngine) {
  {
    HeadlessApp first;
    screen::set_quality_level(5);
  }
  HeadlessApp second;  // may reuse the first one's memory
  EXPECT_EQ(screen::quality_level(), 2);
}
