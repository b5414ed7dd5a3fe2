/*
 * Opens one window through SDL and serves the engine from it: events become an InputFrame, a draw
 * list becomes pixels, and text, textures, sound and the controller are handed to helper objects.
 * The constructor brings the subsystems up in dependency order and shutdown() takes them down
 * again. In a frame, poll() gathers input in the engine's y-up pixel coordinates, and present()
 * replays the draw list into an off-screen texture, copies that to the window and waits if a frame
 * limit is set. screenshot() later reads the same texture, so it depends on an earlier present().
 */
#include "engine/sdl/sdl_platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_pad.h"
#include "engine/sdl/sdl_render.h"
#include "engine/sdl/sdl_text.h"

// Leak checks name a system library's own leaks by the library's name on the
// allocation stack (scripts/lsan.supp), read when the process ends. The GL
// driver behind SDL's renderer is loaded at run time and unloaded again when
// SDL shuts down; what it kept in its own statics then reads as a leak from an
// unknown module that no suppression can name, and every window test fails on
// it. Address-sanitizer builds therefore never unload a library. (This file is
// in every program that opens a window, so the definition always takes effect.)
#if defined(__SANITIZE_ADDRESS__)
#define STEELSWARM_KEEP_LIBRARIES_LOADED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STEELSWARM_KEEP_LIBRARIES_LOADED 1
#endif
#endif
#ifdef STEELSWARM_KEEP_LIBRARIES_LOADED
#include <dlfcn.h>
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

namespace eng {

namespace {

// Letters, digits and F1 to F12 are mapped by offset, so Key must list each of these runs without
// gaps and in SDL's order: SDLK_c is two past SDLK_a and becomes Key::A + 2. An unmapped key gives
// Key::None, which poll() drops.
Key map_key(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(int(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(int(Key::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(int(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return Key::None;
  }
}

Key map_button(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return Key::Mouse0;
    case SDL_BUTTON_RIGHT: return Key::Mouse1;
    case SDL_BUTTON_MIDDLE: return Key::Mouse2;
    default: return Key::None;
  }
}

// Clamps before scaling, because a value outside 0..1 would not fit a Uint8. It rounds to nearest:
// 0.5 gives 127.5, stored as 128.
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }

// Prefers a content folder beside the executable, so the game can be started from any directory;
// otherwise the relative path is looked up from the working directory. The error_code overload
// makes a failed lookup count as "not there" instead of throwing.
std::filesystem::path default_content_dir() {
  std::filesystem::path dir = "content";
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path next_to_exe = std::filesystem::path(base) / "content";
    SDL_free(base);
    std::error_code ec;
    if (std::filesystem::is_directory(next_to_exe, ec)) dir = next_to_exe;
  }
  return dir;
}

}  // namespace

// A destructor does not run when its constructor throws, so each failure after SDL_Init calls
// shutdown() itself before throwing. Failures of fonts, images, controller or audio are not fatal
// here.
SdlPlatform::SdlPlatform(SdlOptions options) : opt_(std::move(options)) {
  // Stops SDL from inventing mouse events from touches and touches from mouse events, so one press
  // is not reported twice.
  if (!opt_.touch_mouse_events) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  }
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");  // show the candidate list for Chinese input
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  sdl_up_ = true;
  // Without a display SDL falls back to drivers that draw nowhere, at full
  // speed, in software: refuse, unless they were asked for by name.
  if (const char* driver = SDL_GetCurrentVideoDriver()) {
    // Copied because the message below is built after shutdown() has closed SDL.
    const std::string d = driver;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((d == "offscreen" || d == "dummy") && !(asked && d == asked)) {
      shutdown();
      throw std::runtime_error("no display found (SDL fell back to its '" + d + "' video driver)");
    }
  }
  // A game controller is optional: without the subsystem there is just none.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  pad_ = std::make_unique<SdlPad>();
  if (TTF_Init() == 0) ttf_up_ = true;
  else log_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  // IMG_Init returns the set of formats it has ready, so the PNG bit is tested instead of
  // comparing with zero.
  img_up_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!img_up_) log_error(std::string("cannot start SDL_image: ") + IMG_GetError());

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (opt_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(opt_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, opt_.width), std::max(1, opt_.height), flags);
  if (!window_) {
    // The error text is taken before shutdown(), whose own SDL calls could replace it.
    std::string err = std::string("cannot open the window: ") + SDL_GetError();
    shutdown();
    throw std::runtime_error(err);
  }
  Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (opt_.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, rflags);
  if (!renderer_) {
    log_warning(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer_) {
    std::string err = std::string("cannot create a renderer: ") + SDL_GetError();
    shutdown();
    throw std::runtime_error(err);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // SDL starts with text input on; the game turns it on only for input fields.
  SDL_StopTextInput();

  data_dir_ = resolve_data_dir();
  // Both the text drawer and the texture cache are given the renderer, so they can only be made
  // once it exists, and shutdown() drops them before destroying it.
  text_ = std::make_unique<SdlText>(renderer_, opt_.font_path, opt_.font_face);
  textures_ = std::make_unique<TextureCache>(
      renderer_, opt_.content_dir.empty() ? default_content_dir() : opt_.content_dir);
  if (opt_.audio) audio_ = MixerAudio::open();
  // Recorded before the silent fallback is put in; after that audio_ is non-null either way and
  // stats() could not tell the two apart.
  audio_device_ = audio_ != nullptr;
  if (!audio_) audio_ = std::make_unique<SilentAudio>();
  // Started last, so the first frame time does not include the start-up work above.
  last_counter_ = SDL_GetPerformanceCounter();
}

SdlPlatform::~SdlPlatform() { shutdown(); }

// Releases in reverse order of dependency: textures before their renderer, the renderer before its
// window, and the libraries last. Pointers and flags are reset along the way, so the call also
// works on a half-built object, and a second call finds nothing left to release.
void SdlPlatform::shutdown() {
  audio_.reset();  // closes the mixer while SDL is still up
  pad_.reset();
  text_.reset();
  textures_.reset();
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = nullptr;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (img_up_) IMG_Quit();
  if (ttf_up_) TTF_Quit();
  if (sdl_up_) SDL_Quit();
  img_up_ = ttf_up_ = sdl_up_ = false;
}

// The configured folder wins, then XDG_DATA_HOME, then HOME, then a folder under the working
// directory. A relative XDG_DATA_HOME is ignored, as the XDG specification asks. If the folder
// cannot be created the path is still returned, so later writes there may fail.
std::filesystem::path SdlPlatform::resolve_data_dir() const {
  std::filesystem::path dir = opt_.data_dir;
  if (dir.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) dir = std::filesystem::path(xdg) / "steelswarm";
    else if (home && *home) dir = std::filesystem::path(home) / ".local" / "share" / "steelswarm";
    else dir = "steelswarm-data";
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) log_error("cannot create the data folder " + dir.string() + ": " + ec.message());
  return dir;
}

// SDL counts rows down from the top, the engine up from the bottom. In a 720 pixel high output,
// row 0 becomes 719 and row 719 becomes 0.
Vec2 SdlPlatform::to_engine(float x_px, float y_px) const {
  return {x_px, float(height() - 1) - y_px};
}

bool SdlPlatform::poll(InputFrame& out) {
  out.clear();
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // Mouse events come in window units but the engine works in output pixels, and these differ on
  // high-density displays. A 1280 wide window with a 2560 wide output has scale 2, so mouse x 100
  // becomes 200. Refreshed on each poll because a resize or a move to another display can change
  // it.
  scale_x_ = float(ow) / float(std::max(ww, 1));
  scale_y_ = float(oh) / float(std::max(wh, 1));

  // SDL sends motion only when the pointer moves, so a pointer already resting over the window has
  // to be asked for once.
  if (first_poll_) {
    first_poll_ = false;
    if (SDL_GetMouseFocus() == window_) {
      int mx, my;
      SDL_GetMouseState(&mx, &my);
      out.has_mouse = true;
      out.mouse = to_engine(float(mx) * scale_x_, float(my) * scale_y_);
    }
  }
  auto mouse_at = [&](int x, int y) {
    out.has_mouse = true;
    out.mouse = to_engine(float(x) * scale_x_, float(y) * scale_y_);
  };
  // Reports one touch event and keeps fingers_ as the list of fingers now down, with their last
  // positions. Only a down event adds an entry; motion of an unlisted finger is reported but not
  // tracked.
  auto finger = [&](const SDL_TouchFingerEvent& f, bool down, bool up) {
    // Finger coordinates are 0..1 across the window.
    float px = std::clamp(f.x * float(ow), 0.0f, float(ow - 1));
    // The clamp keeps the far edge on the last pixel: y 1.0 in a 720 high output would be 720, one
    // past the end, and becomes 719.
    float py = std::clamp(f.y * float(oh), 0.0f, float(oh - 1));
    Vec2 pos = to_engine(px, py);
    out.touches.push_back(InputFrame::TouchEvent{int64_t(f.fingerId), pos, down, up});
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& x) { return x.id == f.fingerId; });
    if (up) {
      if (it != fingers_.end()) fingers_.erase(it);
    } else if (it != fingers_.end()) {
      it->pos = pos;
    } else if (down) {
      fingers_.push_back(Finger{int64_t(f.fingerId), pos});
    }
  };

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // The controller sees each event first; what it handles is not looked at again below.
    if (pad_ && pad_->handle(e, out)) continue;
    switch (e.type) {
      case SDL_QUIT: out.quit = true; break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Auto-repeat is dropped, so a held key gives one down and one up.
        if (e.key.repeat) break;
        Key k = map_key(e.key.keysym.sym);
        if (k != Key::None) out.keys.push_back({k, e.type == SDL_KEYDOWN});
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Mouse events made from a touch are skipped, since the finger events already carry that
        // touch.
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        mouse_at(e.button.x, e.button.y);
        Key k = map_button(e.button.button);
        if (k != Key::None) out.keys.push_back({k, e.type == SDL_MOUSEBUTTONDOWN});
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) mouse_at(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // The precise value keeps the part-steps of touchpads and smooth wheels. With flipped
        // ("natural") scrolling SDL reports the opposite sign, so it is turned back, and several
        // wheel events in one frame add up.
        float dy = e.wheel.preciseY;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
        out.wheel += dy;
        break;
      }
      case SDL_TEXTINPUT: out.text += e.text.text; break;
      case SDL_FINGERDOWN: finger(e.tfinger, true, false); break;
      case SDL_FINGERMOTION: finger(e.tfinger, false, false); break;
      case SDL_FINGERUP: finger(e.tfinger, false, true); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.resized = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Fingers lifted while another window has focus never report up.
          for (const Finger& f : fingers_) out.touches.push_back({f.id, f.pos, true, true});
          fingers_.clear();
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        have_frame_ = false;  // the target's pixels are gone; it is recreated on the next present
        if (frame_) SDL_DestroyTexture(frame_);
        frame_ = nullptr;
        break;
      default: break;
    }
  }
  if (pad_) pad_->read(out);
  // The size is read after the queue is empty, so several resizes in one frame report only the
  // final one.
  if (out.resized) {
    out.width = width();
    out.height = height();
  }
  return !out.quit;
}

// Time since the previous call, so it should be called once per frame: a second call would get
// only the remainder. Multiplying before dividing keeps the precision: 166667 ticks of a 10 MHz
// counter give 16666 microseconds, with the fraction cut off.
int64_t SdlPlatform::real_dt_us() {
  const uint64_t now = SDL_GetPerformanceCounter();
  const uint64_t ticks = now - last_counter_;
  last_counter_ = now;
  return int64_t(ticks * 1000000u / std::max<uint64_t>(SDL_GetPerformanceFrequency(), 1));
}

// Makes frame_ match the output size. A new texture has no picture yet, so have_frame_ stays false
// until present() fills it. On false, present() draws straight to the window; creation is tried
// again next frame, but the warning is logged once.
bool SdlPlatform::ensure_frame_target(int w, int h) {
  if (frame_ && frame_w_ == w && frame_h_ == h) return true;
  if (frame_) SDL_DestroyTexture(frame_);
  have_frame_ = false;
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!frame_) {
    if (!warned_no_frame_target_) log_warning(std::string("no render target, screenshots are off: ") + SDL_GetError());
    warned_no_frame_target_ = true;
    return false;
  }
  // The copy to the window must replace pixels; blending would let the frame's own alpha darken or
  // tint the result.
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  frame_w_ = w;
  frame_h_ = h;
  return true;
}

// Commands run in list order, so later ones cover earlier ones. Each command's index points into
// the list for its kind, and an index out of range is skipped.
void SdlPlatform::present(const DrawList& list) {
  int w = 1, h = 1;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const bool target = ensure_frame_target(w, h);
  if (target) SDL_SetRenderTarget(renderer_, frame_);
  // Pushes left unpopped by an earlier list must not clip this one.
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  const Color& cc = list.clear_color;
  SDL_SetRenderDrawColor(renderer_, byte(cc.r), byte(cc.g), byte(cc.b), byte(cc.a));
  SDL_RenderClear(renderer_);

  bool clipped_out = false;  // inside an empty clip: nothing can show
  for (const DrawCommand& cmd : list.commands) {
    switch (cmd.kind) {
      case DrawCommand::Geometry: {
        if (clipped_out || cmd.index >= list.geometry.size()) break;
        const DrawGeometry& g = list.geometry[cmd.index];
        SDL_Texture* tex = nullptr;
        if (!g.texture.empty() && !(tex = textures_->get(g.texture))) break;  // missing image: draw nothing
        draw_geometry(renderer_, list, g, tex, h, scratch_);
        break;
      }
      case DrawCommand::Text:
        if (!clipped_out && cmd.index < list.texts.size()) text_->draw(list.texts[cmd.index], h);
        break;
      case DrawCommand::ClipPush: {
        SDL_Rect r = to_sdl_rect(cmd.clip, h);
        // Nested clips only ever narrow.
        if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &r, &r)) r = SDL_Rect{0, 0, 0, 0};
        clips_.push_back(r);
        // An empty clip, such as x 0..100 crossed with 200..300, sets a flag that skips drawing
        // until the matching pop. Clips nested inside it come out empty too.
        clipped_out = r.w <= 0 || r.h <= 0;
        SDL_RenderSetClipRect(renderer_, &clips_.back());
        break;
      }
      case DrawCommand::ClipPop:
        // A pop without a push is ignored. The flag is then worked out again from the enclosing
        // clip, which may itself be empty.
        if (!clips_.empty()) clips_.pop_back();
        clipped_out = !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
        SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
        break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (target) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    have_frame_ = true;
  }
  SDL_RenderPresent(renderer_);
  ++frames_;
  pace_frame();
}

// Sleeps away what is left of the frame period. With a 1 GHz counter and a limit of 60, the period
// is 16666666 ticks; if 10 ms have passed, 6.67 ms remain and the delay is 6 ms. Rounding down
// means a frame may come up to a millisecond early. The first frame has nothing to measure from
// and does not wait.
void SdlPlatform::pace_frame() {
  if (opt_.max_fps <= 0) return;
  const uint64_t freq = std::max<uint64_t>(SDL_GetPerformanceFrequency(), 1);
  const uint64_t period = freq / uint64_t(opt_.max_fps);
  uint64_t now = SDL_GetPerformanceCounter();
  if (last_present_ != 0 && now - last_present_ < period) {
    const uint64_t wait_ms = (period - (now - last_present_)) * 1000 / freq;
    if (wait_ms > 0) SDL_Delay(Uint32(wait_ms));
    now = SDL_GetPerformanceCounter();
  }
  // Taken after the sleep, so the next period starts from when this frame really ended.
  last_present_ = now;
}

TextMeasure& SdlPlatform::text_measure() { return *text_; }

void SdlPlatform::set_resolution(int w, int h, bool fullscreen) {
  // The windowed size is kept for when full screen is left again.
  if (w > 0 && h > 0) SDL_SetWindowSize(window_, w, h);
  SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int SdlPlatform::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlPlatform::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

bool SdlPlatform::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlPlatform::start_text_input() { SDL_StartTextInput(); }
void SdlPlatform::stop_text_input() { SDL_StopTextInput(); }

bool SdlPlatform::open_url(std::string_view url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    log_warning("refusing to open a non-web address: " + std::string(url));
    return false;
  }
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    log_warning("cannot open " + std::string(url) + ": " + SDL_GetError());
    return false;
  }
  return true;
}

// Saves the last presented frame from frame_, because a window's own back buffer is undefined
// after presenting. Fails when nothing was presented since the texture was made, or when render
// targets are unavailable.
bool SdlPlatform::screenshot(const std::filesystem::path& file) {
  if (!have_frame_ || !frame_) {
    log_warning("no frame to take a screenshot of");
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, frame_w_, frame_h_, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  // SDL_RenderReadPixels reads the current target, so frame_ is bound for the read and the window
  // is restored right after, whether or not the read worked.
  SDL_SetRenderTarget(renderer_, frame_);
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  if (ok) ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  if (!ok) log_error("cannot save screenshot " + file.string() + ": " + SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}

SdlPlatform::Stats SdlPlatform::stats() const {
  Stats s;
  s.frames_presented = frames_;
  s.glyphs_rendered = text_->glyphs_rendered();
  s.atlas_pages = text_->atlas_pages();
  s.textures_loaded = textures_->loaded();
  s.textures_missing = textures_->missing();
  s.audio_device = audio_device_;
  return s;
}

}  // namespace eng
