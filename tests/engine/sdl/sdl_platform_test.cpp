// Windowed backend tests. They open a real window, so they need a display
// (CI runs them under xvfb-run) and skip without one.
#include "engine/sdl/sdl_platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace eng {
namespace {

// A variable that is set but empty counts as unset. SDL's offscreen driver needs no display
// server, so it passes even without one.
bool have_display() {
  auto set = [](const char* v) { const char* s = std::getenv(v); return s && *s; };
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::string(driver) == "offscreen") return true;
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Gives each test a new platform of 640 by 360 with sound and vsync off, and its own folders below
// the test directory. A test fills a draw list, calls shoot() and reads pixels with at(). The
// fixture owns the platform and the surfaces that shoot() returns.
class SdlPlatformTest : public testing::Test {
 protected:
  void SetUp() override {
    // The skip leaves SetUp at once, so p_ stays null. The test body then does not run, but
    // TearDown still does.
    if (!have_display()) GTEST_SKIP() << "no display";
    dir_ = std::filesystem::path(testing::TempDir()) / "sdl_platform_test";
    std::filesystem::create_directories(dir_);
    SdlOptions o;
    o.title = "display test";
    o.width = 640;
    o.height = 360;
    o.vsync = false;
    o.audio = false;
    o.data_dir = dir_ / "data";
    // This folder is only named here. Tests that need pictures create it and fill it before they
    // present a list that uses them.
    o.content_dir = dir_ / "content";
    p_ = std::make_unique<SdlPlatform>(o);
  }

  /// Presents a list and returns its screenshot as RGB24 pixels.
  SDL_Surface* shoot(const DrawList& list, const char* name) {
    // Order matters: a screenshot needs a presented frame.
    p_->present(list);
    auto file = dir_ / name;
    EXPECT_TRUE(p_->screenshot(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (!loaded) return nullptr;
    // Whatever pixel format the saved picture loads with, at() reads three bytes per pixel, so the
    // surface is converted first.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    // The fixture keeps the surface and frees it in TearDown, so a caller may read it until the
    // test ends but must not free it.
    surfaces_.push_back(rgb);
    return rgb;
  }

  // Also runs after a skipped SetUp; the list is then empty, and resetting a null pointer does
  // nothing.
  void TearDown() override {
    for (SDL_Surface* s : surfaces_) SDL_FreeSurface(s);
    p_.reset();
  }

  std::filesystem::path dir_;
  std::unique_ptr<SdlPlatform> p_;
  std::vector<SDL_Surface*> surfaces_;
};

struct Rgb {
  int r, g, b;
};

/// Pixel at engine coordinates (origin bottom-left).
Rgb at(SDL_Surface* s, int x, int y_up) {
  // Surface rows run from the top down, engine coordinates from the bottom up. With 360 rows, y_up
  // 0 is row 359 and y_up 359 is row 0. Neither coordinate is checked, so callers must stay inside
  // the picture.
  const int y = s->h - 1 - y_up;
  // Rows are stepped by the pitch, because a row may be padded beyond width * 3 bytes.
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
  return {p[0], p[1], p[2]};
}

void quad(DrawList& l, float x, float y, float w, float h, Color c) {
  // The corners go round from the bottom left over the bottom right and top right to the top left.
  // Each has the same colour, so the quad is filled evenly.
  l.add_quad("", {{x, y}, c, {}}, {{x + w, y}, c, {}}, {{x + w, y + h}, c, {}}, {{x, y + h}, c, {}});
}

TEST_F(SdlPlatformTest, DrawsQuadsAndChineseText) {
  EXPECT_EQ(p_->width(), 640);
  EXPECT_EQ(p_->height(), 360);
  DrawList list;
  list.clear_color = Color::rgb8(10, 20, 30);
  // Covers x 40 to 140 and y 40 to 100. The probe at (90, 70) is its centre, and the one at (90,
  // 120) lies 20 pixels above its top edge. If y were not flipped, both would read differently.
  quad(list, 40, 40, 100, 60, Color::rgb8(255, 0, 0));  // bottom-left corner of the screen
  DrawText t;
  t.runs = {{"中文测试", Color(1, 1, 1)}};
  // The box spans x 200 to 500 and y 200 to 280, the same ranges the pixel loop below walks
  // through.
  t.x = 200, t.y = 200, t.w = 300, t.h = 80;
  t.font_size = 32;
  t.align = TextAlign::Center;
  list.add_text(t);
  SDL_Surface* s = shoot(list, "quad_and_text.png");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->w, 640);
  ASSERT_EQ(s->h, 360);

  // The quad is where engine coordinates put it: y up from the bottom.
  Rgb in = at(s, 90, 70);
  EXPECT_EQ(in.r, 255);
  EXPECT_EQ(in.g, 0);
  Rgb above = at(s, 90, 120);
  EXPECT_EQ(above.r, 10);
  EXPECT_EQ(above.b, 30);

  // Text: many light pixels, with anti-aliased shades, only inside the box.
  int light = 0;
  std::set<int> shades;
  for (int y = 200; y < 280; ++y)
    for (int x = 200; x < 500; ++x) {
      Rgb c = at(s, x, y);
      if (c.r > 128 && c.g > 128 && c.b > 128) ++light;
      // The background's red is 10, so a limit of 40 keeps it out. More than ten different reds
      // can only come from softened glyph edges, since the text has one colour.
      if (c.r > 40) shades.insert(c.r);
    }
  EXPECT_GT(light, 300);
  EXPECT_GT(shades.size(), 10u);
  int outside = 0;
  // One full row, 20 pixels above the top of the text box, must show nothing brighter than the
  // background.
  for (int x = 0; x < 640; ++x) outside += at(s, x, 300).r > 40;
  EXPECT_EQ(outside, 0);

  Vec2 size = p_->text_measure().measure("中文测试", 32);
  // Four characters at size 32 give 128; the margin of 8 leaves room for the metrics of the font
  // in use.
  EXPECT_NEAR(size.x, 128, 8);  // four ideographs about one em each
  EXPECT_GT(size.y, 32);
}

TEST_F(SdlPlatformTest, GlyphsAreRenderedOnceAndThenReused) {
  DrawList list;
  DrawText t;
  t.runs = {{"伤害 123", Color(1, 0.8f, 0.2f)}, {"\n暴击!", Color(1, 0, 0)}};
  t.x = 10, t.y = 10, t.w = 400, t.h = 200;
  list.add_text(t);
  p_->present(list);
  // The first present has to render the glyphs. This count is the baseline that the repeated
  // presents and the measuring must not raise.
  const int64_t first = p_->stats().glyphs_rendered;
  EXPECT_GT(first, 0);
  for (int i = 0; i < 5; ++i) p_->present(list);
  // Measuring the same text is metrics only.
  p_->text_measure().measure("伤害 123", 24);
  EXPECT_EQ(p_->stats().glyphs_rendered, first);
  // One present before the loop and five in it.
  EXPECT_EQ(p_->stats().frames_presented, 6);
  EXPECT_GE(p_->stats().atlas_pages, 1);
}

TEST_F(SdlPlatformTest, ClipsAndMissingTexturesDrawNothingOutside) {
  DrawList list;
  list.clear_color = Color(0, 0, 0);
  DrawCommand push;
  push.kind = DrawCommand::ClipPush;
  // Left, bottom, width and height, so the clip lets through x and y from 100 to 150. The green
  // quad covers the whole window, and what shows of it is the clip alone.
  float clip[4] = {100, 100, 50, 50};
  std::copy(clip, clip + 4, push.clip);
  list.commands.push_back(push);
  quad(list, 0, 0, 640, 360, Color(0, 1, 0));
  // The clip must be lifted before the next quad. That one starts at x 300, so under the old clip
  // it would be invisible whether or not its texture existed.
  DrawCommand pop;
  pop.kind = DrawCommand::ClipPop;
  list.commands.push_back(pop);
  const Color white(1, 1, 1);
  list.add_quad("Texture/Nowhere/Missing", {{300, 0}, white, {0, 1}}, {{400, 0}, white, {1, 1}},
                {{400, 100}, white, {1, 0}}, {{300, 100}, white, {0, 0}});
  SDL_Surface* s = shoot(list, "clip.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(at(s, 120, 120).g, 255);  // inside the clip
  EXPECT_EQ(at(s, 90, 120).g, 0);     // left of it
  EXPECT_EQ(at(s, 120, 160).g, 0);    // above it
  EXPECT_EQ(at(s, 350, 50).r, 0);     // the missing texture drew nothing
  // The failed lookup is counted, which tells a texture that was not found from a quad that was
  // never processed.
  EXPECT_EQ(p_->stats().textures_missing, 1);
}

TEST_F(SdlPlatformTest, TexturesLoadByResourcePath) {
  // A 2x2 image: top row red, bottom row blue; uv (0, 0) is the image's top-left.
  std::filesystem::create_directories(dir_ / "content" / "Texture");
  SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 24, SDL_PIXELFORMAT_RGB24);
  auto* px = static_cast<Uint8*>(img->pixels);
  for (int x = 0; x < 2; ++x) {
    Uint8* top = px + x * 3;
    // The second row starts one pitch further on, which may be more than the 6 bytes its two
    // pixels take.
    Uint8* bottom = px + img->pitch + x * 3;
    top[0] = 255, top[1] = 0, top[2] = 0;
    bottom[0] = 0, bottom[1] = 0, bottom[2] = 255;
  }
  // The platform already exists when the file is written, so pictures have to be looked up when
  // they are drawn, not when the platform starts. The draw list names the path without its
  // extension.
  ASSERT_EQ(IMG_SavePNG(img, (dir_ / "content" / "Texture" / "Flag.png").string().c_str()), 0);
  SDL_FreeSurface(img);

  DrawList list;
  const Color white(1, 1, 1);
  // The bottom corners carry v = 1 and the top ones v = 0, so the image stands upright although y
  // runs upwards on screen.
  list.add_quad("Texture/Flag", {{100, 100}, white, {0, 1}}, {{300, 100}, white, {1, 1}},
                {{300, 300}, white, {1, 0}}, {{100, 300}, white, {0, 0}});
  SDL_Surface* s = shoot(list, "texture.png");
  ASSERT_NE(s, nullptr);
  // Each image pixel is stretched to 100 by 100. The probes lie 20 pixels inside the upper and
  // lower edges, well away from the seam at y 200 where filtering may mix the colours. The loose
  // limits below allow for some blending.
  Rgb top = at(s, 200, 280), bottom = at(s, 200, 120);
  EXPECT_GT(top.r, 200);
  EXPECT_LT(top.b, 60);
  EXPECT_GT(bottom.b, 200);
  EXPECT_LT(bottom.r, 60);
  EXPECT_EQ(p_->stats().textures_loaded, 1);
}

TEST_F(SdlPlatformTest, SvgPicturesLoadByResourcePathAndBrokenOnesDrawNothing) {
  // The icons are outlines: top half red, bottom half blue, as an SVG under the
  // resource path; a PNG of the same path would win, an unreadable or sizeless SVG
  // draws nothing (and leaves nothing behind).
  const auto dir = dir_ / "content" / "Texture" / "UI";
  std::filesystem::create_directories(dir);
  // The ASSERT inside returns from this lambda only, so after a failed open the test itself
  // carries on.
  auto write = [&](const char* name, const char* text) {
    FILE* f = std::fopen((dir / name).string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
  };
  // The icon has no width or height, so its size has to come from the viewBox. The two rectangles
  // split it at 256, the middle. Sizeless.svg has neither kind of size.
  write("Icon.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\">"
        "<rect width=\"512\" height=\"256\" fill=\"#ff0000\"/>"
        "<rect y=\"256\" width=\"512\" height=\"256\" fill=\"#0000ff\"/></svg>");
  write("Broken.svg", "not a picture");
  write("Sizeless.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect fill=\"#ffffff\"/></svg>");

  DrawList list;
  list.clear_color = Color(0, 0, 0);
  const Color white(1, 1, 1);
  list.add_quad("Texture/UI/Icon", {{100, 100}, white, {0, 1}}, {{300, 100}, white, {1, 1}},
                {{300, 300}, white, {1, 0}}, {{100, 300}, white, {0, 0}});
  list.add_quad("Texture/UI/Broken", {{400, 100}, white, {0, 1}}, {{500, 100}, white, {1, 1}},
                {{500, 200}, white, {1, 0}}, {{400, 200}, white, {0, 0}});
  list.add_quad("Texture/UI/Sizeless", {{400, 220}, white, {0, 1}}, {{500, 220}, white, {1, 1}},
                {{500, 320}, white, {1, 0}}, {{400, 320}, white, {0, 0}});
  SDL_Surface* s = shoot(list, "svg.png");
  ASSERT_NE(s, nullptr);
  Rgb top = at(s, 200, 280), bottom = at(s, 200, 120);
  EXPECT_GT(top.r, 200);
  EXPECT_LT(top.b, 60);
  EXPECT_GT(bottom.b, 200);
  EXPECT_LT(bottom.r, 60);
  // At x 450, y 150 lies in the broken picture's quad and y 270 in the sizeless one's. Both must
  // still show the black clear colour, where a placeholder or a plain white quad would not.
  for (int y : {150, 270}) {
    Rgb broken = at(s, 450, y);
    EXPECT_EQ(broken.r + broken.g + broken.b, 0) << y;
  }
  EXPECT_EQ(p_->stats().textures_loaded, 1);
  // One for the broken picture and one for the sizeless one: a file that exists but cannot be used
  // counts as missing.
  EXPECT_EQ(p_->stats().textures_missing, 2);
}

TEST_F(SdlPlatformTest, EventsBecomeEngineInput) {
  InputFrame f;
  // A new window can put events of its own in the queue, and the exact counts below would include
  // them.
  p_->poll(f);  // drain start-up events

  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_f;
  SDL_PushEvent(&e);
  // SDL_Event is a union, so it is cleared between events to keep fields of the previous type from
  // showing through in the next.
  e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 10;
  e.motion.y = 20;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.x = 10;
  e.button.y = 20;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 42;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_TEXTINPUT;
  std::strcpy(e.text.text, "中");
  SDL_PushEvent(&e);

  // A single poll takes all five queued events. Keys and mouse buttons share one list in order of
  // arrival, so the F key comes first and the right button second.
  ASSERT_TRUE(p_->poll(f));
  ASSERT_EQ(f.keys.size(), 2u);
  EXPECT_EQ(f.keys[0].key, Key::F);
  EXPECT_TRUE(f.keys[0].down);
  EXPECT_EQ(f.keys[1].key, Key::Mouse1);
  ASSERT_TRUE(f.has_mouse);
  EXPECT_EQ(f.mouse, (Vec2{10, 360 - 1 - 20}));  // y flipped to bottom-up
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].finger_id, 42);
  EXPECT_TRUE(f.touches[0].down);
  // SDL gives finger positions as fractions of the window: 0.5 * 640 = 320, and 0.25 * 360 = 90
  // from the top, which is 269 from the bottom.
  EXPECT_EQ(f.touches[0].position, (Vec2{320, 360 - 1 - 90}));
  EXPECT_EQ(f.text, "中");

  e = {};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  EXPECT_FALSE(p_->poll(f));
  EXPECT_TRUE(f.quit);
}

TEST_F(SdlPlatformTest, RefusesNonWebAddressesAndKeepsTime) {
  EXPECT_FALSE(p_->open_url("file:///etc/passwd"));
  EXPECT_FALSE(p_->open_url("steam://run/1"));
  EXPECT_GE(p_->real_dt_us(), 0);
  // SetUp creates only the parent folder, so the platform has to make the data folder itself.
  EXPECT_TRUE(std::filesystem::is_directory(p_->data_dir()));
  EXPECT_FALSE(p_->headless());
  // Audio is off in this fixture: the silent device still keeps time.
  ClipData c;
  c.samples.assign(4410, 0);
  ASSERT_TRUE(p_->audio().add_clip("beep", c));
  VoiceId v = p_->audio().play("beep", 1, 0, false);
  EXPECT_TRUE(p_->audio().playing(v));
  // Five updates of 0.02 s add 0.1 s of device time, by which the 4410 samples must have run out.
  // The time passed in counts, not the time the test takes.
  for (int i = 0; i < 5; ++i) p_->audio().update(0.02);
  EXPECT_FALSE(p_->audio().playing(v));
  EXPECT_FALSE(p_->stats().audio_device);
}

TEST(SdlPlatformScreenshotTest, NothingPresentedMeansNoScreenshot) {
  if (!have_display()) GTEST_SKIP() << "no display";
  SdlOptions o;
  o.width = 320, o.height = 200, o.audio = false, o.vsync = false;
  o.data_dir = std::filesystem::path(testing::TempDir()) / "sdl_shot_data";
  SdlPlatform p(o);
  EXPECT_FALSE(p.screenshot(std::filesystem::path(testing::TempDir()) / "never.png"));
}

TEST(SdlMixerTest, VoicesAreMixerChannelsWithStaleIdsStopped) {
  if (!have_display()) GTEST_SKIP() << "no display";
  // The dummy driver mixes without a sound card, so the mixer path runs anywhere.
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // A copy is needed, because the pointer from getenv may no longer be valid once setenv changes
  // the variable.
  const std::string saved = driver ? driver : "";
  // The driver has to be chosen before the platform is built, since that is when the sound device
  // is opened. The old value is put back right afterwards, so that later tests in the same process
  // do not inherit the dummy driver.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlOptions o;
  o.width = 320, o.height = 200, o.vsync = false;
  o.data_dir = std::filesystem::path(testing::TempDir()) / "sdl_mixer_data";
  SdlPlatform p(o);
  if (driver) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(p.stats().audio_device);
  AudioDevice& a = p.audio();

  // Ten seconds: long enough that nothing ends while the test runs.
  ClipData c;
  c.rate = 22050;
  c.channels = 2;
  // 22050 frames * 2 channels * 10 s makes 441000 samples.
  c.samples.assign(size_t(22050) * 2 * 10, 0);
  ASSERT_TRUE(a.add_clip("drone", c));
  EXPECT_NEAR(a.clip_seconds("drone"), 10.0, 0.01);
  EXPECT_EQ(a.play("nothing", 1, 0, false), -1);

  VoiceId first = a.play("drone", 0.5f, -1.0f, false);
  ASSERT_GE(first, 0);
  EXPECT_TRUE(a.playing(first));
  a.set_voice(first, 1.0f, 0.5f);
  a.stop(first);
  EXPECT_FALSE(a.playing(first));
  // The freed channel is taken again; the old id must not read as the new voice.
  VoiceId second = a.play("drone", 1, 0, true);
  ASSERT_GE(second, 0);
  EXPECT_NE(second, first);
  EXPECT_TRUE(a.playing(second));
  EXPECT_FALSE(a.playing(first));
  a.stop(first);  // stopping a stale id leaves the new voice alone
  EXPECT_TRUE(a.playing(second));

  std::vector<VoiceId> all{second};
  // Starts voices until the device refuses one with a negative id. The list already holds
  // `second`, so the loop adds 47 to reach 48. The clip is long enough that none ends and frees a
  // channel meanwhile.
  for (VoiceId v; (v = a.play("drone", 1, 0, false)) >= 0;) all.push_back(v);
  EXPECT_EQ(int(all.size()), 48);
  EXPECT_EQ(a.voices_playing(), 48);

  // Files go through the mixer's own loader.
  auto wav = std::filesystem::path(testing::TempDir()) / "mixer_click.wav";
  // 16-bit mono at 44100 Hz takes 88200 bytes per second, and a quarter of that is 22050 bytes.
  std::vector<Uint8> silence(44100 * 2 / 4, 0);  // 0.25 s
  SDL_RWops* out = SDL_RWFromFile(wav.string().c_str(), "wb");
  ASSERT_NE(out, nullptr);
  auto w32 = [&](Uint32 v) { SDL_WriteLE32(out, v); };
  auto w16 = [&](Uint16 v) { SDL_WriteLE16(out, v); };
  SDL_RWwrite(out, "RIFF", 1, 4), w32(36 + Uint32(silence.size())), SDL_RWwrite(out, "WAVEfmt ", 1, 8);
  // The format block in its fixed order: block size, PCM, one channel, sample rate, bytes per
  // second, bytes per frame, bits per sample. The comma operator runs the writes from left to
  // right, so the fields land in this order.
  w32(16), w16(1), w16(1), w32(44100), w32(88200), w16(2), w16(16);
  SDL_RWwrite(out, "data", 1, 4), w32(Uint32(silence.size()));
  SDL_RWwrite(out, silence.data(), 1, silence.size());
  // Closing writes out what is still buffered, so it has to come before the mixer opens the file.
  SDL_RWclose(out);
  EXPECT_TRUE(a.load_clip_file("click", wav));
  EXPECT_NEAR(a.clip_seconds("click"), 0.25, 0.01);
  EXPECT_FALSE(a.load_clip_file("gone", wav.parent_path() / "no_such_sound.wav"));
}

}  // namespace
}  // namespace eng
