// The windowed backend: an SDL2 window and renderer, SDL2_ttf text through a
// glyph atlas, SDL2_mixer audio and SDL2_image textures. Only the app creates
// it; everything else sees eng::Platform.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Vertex;

namespace eng {

class SdlPad;
class SdlText;
class TextureCache;

struct SdlOptions {
  std::string title = "steelswarm";
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool vsync = true;
  /// Frames per second the window never exceeds, whether or not the display
  /// waits for vertical sync (software and virtual displays do not). 0: no cap.
  int max_fps = 60;
  /// Saves and settings. Empty: $XDG_DATA_HOME/steelswarm, else ~/.local/share/steelswarm.
  std::filesystem::path data_dir;
  /// Images are found as <content_dir>/<resource path>.png. Empty: "content" next to the executable.
  std::filesystem::path content_dir;
  std::filesystem::path font_path = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  int font_face = 0;  // face index inside a .ttc collection
  bool audio = true;  // false: the silent device, even when a sound card exists
  /// Let SDL turn touches into mouse events and mouse into touches. Off, so a
  /// finger is never counted twice.
  bool touch_mouse_events = false;
};

class SdlPlatform : public Platform {
 public:
  /// Opens the window. Throws std::runtime_error when there is no video;
  /// a missing font or audio device is logged and the game runs without it.
  explicit SdlPlatform(SdlOptions options = {});
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  bool headless() const override { return false; }
  bool poll(InputFrame& out) override;
  int64_t real_dt_us() override;
  void present(const DrawList& list) override;
  AudioDevice& audio() override { return *audio_; }
  TextMeasure& text_measure() override;
  std::filesystem::path data_dir() override { return data_dir_; }
  void set_resolution(int w, int h, bool fullscreen) override;
  int width() const override;
  int height() const override;
  bool fullscreen() const override;
  void start_text_input() override;
  void stop_text_input() override;
  bool open_url(std::string_view url) override;
  bool screenshot(const std::filesystem::path& file) override;

  /// Counters for tests and the debug overlay.
  struct Stats {
    int64_t frames_presented = 0;
    int64_t glyphs_rendered = 0;  // TTF renders so far; flat once the text on screen was seen
    int atlas_pages = 0;
    int textures_loaded = 0, textures_missing = 0;
    bool audio_device = false;    // false: the silent fallback
  };
  Stats stats() const;
  const SdlOptions& options() const { return opt_; }

 private:
  void shutdown();
  bool ensure_frame_target(int w, int h);
  // Sleeps out what is left of the frame period after a present (max_fps).
  void pace_frame();
  std::filesystem::path resolve_data_dir() const;
  Vec2 to_engine(float x_px, float y_px) const;

  SdlOptions opt_;
  std::filesystem::path data_dir_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // Every frame is drawn into this target and then copied to the window, so
  // the last presented frame can still be read back for a screenshot.
  SDL_Texture* frame_ = nullptr;
  int frame_w_ = 0, frame_h_ = 0;
  bool have_frame_ = false;
  bool warned_no_frame_target_ = false;  // screenshots are off: said once per window
  bool sdl_up_ = false, ttf_up_ = false, img_up_ = false;
  std::unique_ptr<SdlText> text_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<SdlPad> pad_;
  std::unique_ptr<AudioDevice> audio_;
  bool audio_device_ = false;
  uint64_t last_counter_ = 0;
  uint64_t last_present_ = 0;  // performance counter after the last present, for the frame cap
  int64_t frames_ = 0;
  bool first_poll_ = true;
  struct Finger {
    int64_t id;
    Vec2 pos;
  };
  std::vector<Finger> fingers_;  // down now, so focus loss can cancel them
  std::vector<SDL_Vertex> scratch_;
  std::vector<SDL_Rect> clips_;
  float scale_x_ = 1, scale_y_ = 1;  // window points to renderer pixels
};

}  // namespace eng
