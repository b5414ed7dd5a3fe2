// Screenshots of the game in a real window at 1280 × 720: the main menu, a
// run's status block a few seconds in, and the death panel. Each picture is
// kept in the build folder's "screenshots" and must show something, with
// readable (high-contrast) text where the text belongs.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/sdl/sdl_platform.h"
#include "game/core/伤害参数类.h"
#include "game/core/游戏设置.h"
#include "game/player/玩家状态.h"
#include "game/ui/UI管理.h"
#include "game/ui/死亡菜单.h"
#include "tests/game/core/运行重置守卫.h"

namespace {

namespace fs = std::filesystem;

bool have_display() {
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (d && *d) || (w && *w);
}

fs::path shot_dir() {
  fs::path d = STEELSWARM_SCREENSHOT_DIR;
  fs::create_directories(d);
  return d;
}

fs::path data_dir(const char* name) {
  fs::path d = fs::temp_directory_path() / ("steelswarm-shot-" + std::string(name) + "-" + std::to_string(getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

/// Runs the game executable in a window; its exit code.
int run_game(const std::string& args, const fs::path& png, const char* name) {
  fs::remove(png);
  const std::string cmd = std::string(STEELSWARM_BIN) + " --offline --window 1280x720 " + args + " --screenshot '" +
                          png.string() + "' --data-dir '" + data_dir(name).string() + "' >/dev/null 2>&1";
  const int st = std::system(cmd.c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

/// A screenshot read back as RGB.
class Picture {
 public:
  explicit Picture(const fs::path& file) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) return;
    s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(raw);
  }
  ~Picture() {
    if (s_) SDL_FreeSurface(s_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool ok() const { return s_ != nullptr; }
  int w() const { return s_->w; }
  int h() const { return s_->h; }
  const uint8_t* at(int x, int y) const { return static_cast<const uint8_t*>(s_->pixels) + y * s_->pitch + x * 3; }
  static int luma(const uint8_t* p) { return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000; }

  /// Distinct colours over the whole picture (every 4th pixel).
  size_t colours() const {
    std::set<uint32_t> c;
    for (int y = 0; y < h(); y += 4)
      for (int x = 0; x < w(); x += 4) {
        const uint8_t* p = at(x, y);
        c.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
      }
    return c.size();
  }

  /// Text in a box (top-left origin, pixels): glyph pixels stand out from the box's
  /// background by at least `step` in brightness, and there are enough of them.
  struct Contrast {
    int background = 0;  // the most common brightness
    int glyph_pixels = 0;
    int spread = 0;      // brightest minus darkest
  };
  Contrast contrast(int x0, int y0, int x1, int y1, int step = 90) const {
    int hist[256] = {};
    int lo = 255, hi = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const int l = luma(at(x, y));
        ++hist[l];
        lo = std::min(lo, l);
        hi = std::max(hi, l);
      }
    Contrast c;
    c.background = int(std::max_element(hist, hist + 256) - hist);
    for (int l = 0; l < 256; ++l)
      if (std::abs(l - c.background) >= step) c.glyph_pixels += hist[l];
    c.spread = hi - lo;
    return c;
  }
  /// Pixels of the box within `tol` of a colour.
  int count(int x0, int y0, int x1, int y1, int r, int g, int b, int tol = 30) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const uint8_t* p = at(x, y);
        if (std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol) ++n;
      }
    return n;
  }

 private:
  SDL_Surface* s_ = nullptr;
};

struct TextBox {
  const char* what;
  int x0, y0, x1, y1;
  int min_glyph_pixels;
};

void expect_text(const Picture& p, const TextBox& b) {
  SCOPED_TRACE(b.what);
  const Picture::Contrast c = p.contrast(b.x0, b.y0, b.x1, b.y1);
  EXPECT_GE(c.spread, 120) << "text stands out from its background";
  EXPECT_GE(c.glyph_pixels, b.min_glyph_pixels);
  // Text, not a filled block: the background still covers most of the box.
  EXPECT_LT(c.glyph_pixels, (b.x1 - b.x0) * (b.y1 - b.y0) * 2 / 3);
}

class Screenshot : public testing::Test {
 protected:
  运行重置守卫 守卫;
  void SetUp() override {
    if (!have_display()) GTEST_SKIP() << "no display";
  }
  // The process goes on with other windows: no run is to start from their main menus.
  void TearDown() override { content::apply_run_settings({}); }
};

TEST_F(Screenshot, MainMenu) {
  const fs::path png = shot_dir() / "main_menu.png";
  ASSERT_EQ(run_game("--seconds 2", png, "menu"), 0);
  Picture p(png);
  ASSERT_TRUE(p.ok());
  ASSERT_EQ(p.w(), 1280);
  ASSERT_EQ(p.h(), 720);
  EXPECT_GT(p.colours(), 40u);
  // The title, the first mode button and the quit button.
  for (const TextBox& b : {TextBox{"title", 440, 50, 840, 170, 3000}, TextBox{"冒险模式", 280, 280, 480, 330, 400},
                           TextBox{"退出游戏", 830, 600, 985, 640, 200}})
    expect_text(p, b);
}

TEST_F(Screenshot, RunStatusBlock) {
  const fs::path png = shot_dir() / "run_hud.png";
  ASSERT_EQ(run_game("--mode 1 --vehicle 201 --seconds 5", png, "hud"), 0);
  Picture p(png);
  ASSERT_TRUE(p.ok());
  EXPECT_GT(p.colours(), 40u);
  for (const TextBox& b : {TextBox{"mode bar", 440, 5, 840, 55, 800}, TextBox{"life and energy", 15, 70, 370, 140, 600},
                           TextBox{"materials and threat", 15, 140, 370, 210, 300}})
    expect_text(p, b);
  // The life bar is full at the start: a long red run in its row.
  EXPECT_GT(p.count(80, 80, 290, 100, 219, 56, 51, 40), 3000);
}

TEST_F(Screenshot, DeathPanel) {
  const fs::path png = shot_dir() / "death_panel.png";
  fs::remove(png);
  {
    eng::SdlOptions o;
    o.width = 1280;
    o.height = 720;
    o.vsync = false;
    o.audio = false;
    o.data_dir = data_dir("death");
    o.content_dir = content::content_dir(nullptr);
    eng::SdlPlatform platform(o);
    content::register_all();
    eng::Engine engine(platform, 1);
    content::RunSettings rs;
    rs.offline = true;
    rs.mode = 1;
    rs.vehicle = 201;
    content::apply_run_settings(rs);
    ASSERT_TRUE(engine.load_scene(0));
    auto run_until = [&](auto done, double seconds) {
      const double end = engine.time().unscaled_now() + seconds;
      while (!done() && engine.time().unscaled_now() < end) engine.frame();
      return done();
    };
    ASSERT_TRUE(run_until([&] { return engine.scene_name() == "无尽模式" && 玩家状态::脚本; }, 20));
    run_until([] { return false; }, 1.5);
    // The run ends: the vehicle is destroyed.
    玩家状态::生命变化_最终(伤害参数类(999999, 伤害参数类型::腐蚀伤害, {}, {}, {}, 阵营::敌人));
    ASSERT_TRUE(run_until(
        [] { return 死亡菜单::脚本 && UI管理::当前面板.get() == &死亡菜单::脚本.get()->object(); }, 5));
    // The panel grows in over a moment.
    run_until([] { return false; }, 1.5);
    ASSERT_TRUE(platform.screenshot(png));
  }
  Picture p(png);
  ASSERT_TRUE(p.ok());
  EXPECT_GT(p.colours(), 20u);
  // The panel's title in the title colour, and its two buttons' labels.
  EXPECT_GT(p.count(380, 200, 900, 290, 255, 214, 89, 40), 1500) << "\"战车已被击毁\"";
  for (const TextBox& b : {TextBox{"title", 380, 200, 900, 290, 1500}, TextBox{"restart", 395, 430, 610, 500, 300},
                           TextBox{"main menu", 670, 430, 885, 500, 300}})
    expect_text(p, b);
}

}  // namespace
