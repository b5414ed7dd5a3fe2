/*
 * Turns resource paths into SDL textures and DrawList batches into SDL triangles. A lookup goes to
 * the cache first, then to disk, and stores the outcome, null included, for the next call. The
 * textures belong to the cache and were made by its renderer, so the cache has to be destroyed
 * before that renderer. The geometry and rectangle helpers keep no state; both flip y with
 * screen_h, so a batch and its clip rectangle must be given the same height.
 */
#include "engine/sdl/sdl_render.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/log.h"

namespace eng {

namespace {

// Icons show at a few dozen pixels; drawn at 128 they stay sharp there, shrink
// smoothly, and an SVG's outline is rasterised once, when first asked for.
constexpr int kSvgSize = 128;

SDL_Texture* load_svg(SDL_Renderer* renderer, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // SDL_image 2.6 keeps the parsed image of an SVG that has no size, so a file
  // that is no sized SVG at all is refused before it reaches the rasteriser.
  const size_t root = text.find("<svg");
  if (root == std::string::npos || (text.find("viewBox", root) == std::string::npos &&
                                    text.find("width", root) == std::string::npos)) {
    SDL_SetError("not an SVG picture with a size");
    return nullptr;
  }
  // The stream reads straight from text without copying it, so text has to outlive the
  // rasterising. Closing the stream frees only the wrapper.
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, kSvgSize, kSvgSize);
  SDL_RWclose(rw);
  if (!s) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  return tex;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path content_dir)
    : renderer_(renderer), content_dir_(std::move(content_dir)) {}

TextureCache::~TextureCache() {
  for (auto& [path, t] : cache_)
    if (t) SDL_DestroyTexture(t);
}

int TextureCache::loaded() const {
  return static_cast<int>(std::count_if(cache_.begin(), cache_.end(), [](const auto& e) { return e.second; }));
}

SDL_Texture* TextureCache::get(const std::string& path) {
  auto it = cache_.find(path);
  if (it != cache_.end()) return it->second;
  SDL_Texture* tex = nullptr;
  std::error_code ec;
  std::filesystem::path file = content_dir_ / (path + ".png");
  bool svg = false;
  // With ec passed in, a file system error reads as "not there" and the next candidate is tried,
  // instead of an exception ending the frame.
  if (!std::filesystem::exists(file, ec)) {
    file = content_dir_ / (path + ".svg");
    svg = std::filesystem::exists(file, ec);
    if (!svg) file = content_dir_ / path;  // a path that names its extension
  }
  // A directory of that name passes exists() but not this test, and is reported as not found.
  if (std::filesystem::is_regular_file(file, ec)) {
    tex = svg ? load_svg(renderer_, file) : IMG_LoadTexture(renderer_, file.string().c_str());
    if (!tex) log_error("cannot load image " + file.string() + ": " + IMG_GetError());
  } else {
    log_error("image not found: " + path + " (looked in " + content_dir_.string() + ")");
  }
  if (tex) {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  }
  // Failures are stored too; without the null entry a missing image would search the disk and log
  // again on each draw.
  cache_.emplace(path, tex);
  return tex;
}

void draw_geometry(SDL_Renderer* renderer, const DrawList& list, const DrawGeometry& g, SDL_Texture* texture,
                   int screen_h, std::vector<SDL_Vertex>& scratch) {
  const size_t first = g.first_vertex;
  // The inner min keeps the unsigned subtraction from wrapping: with 10 vertices, first = 12
  // leaves 10 - 10 = 0, and first = 8 with a count of 6 leaves 2, too few for a triangle.
  const size_t count = std::min<size_t>(g.vertex_count, list.vertices.size() - std::min(first, list.vertices.size()));
  if (count < 3) return;
  scratch.resize(count);
  const float h = float(screen_h);
  // Clamped before scaling, so an overbright 1.2 gives 255 instead of wrapping; 0.5 gives 127.5,
  // rounded to 128.
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); };
  for (size_t i = 0; i < count; ++i) {
    const Vertex& v = list.vertices[first + i];
    scratch[i] = SDL_Vertex{{v.pos.x, h - v.pos.y},
                            {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                            {v.uv.x, v.uv.y}};
  }
  // Without indices each three vertices in a row form a triangle, so a leftover is cut off: 8
  // vertices draw 6.
  SDL_RenderGeometry(renderer, texture, scratch.data(), int(count - count % 3), nullptr, 0);
}

// Rounds outwards so that partly covered pixels are kept. With screen_h 720, {10.5, 100.2, 20, 30}
// spans x 10 to 31 and y 589 to 620, giving {10, 589, 21, 31}. A negative size becomes 0.
SDL_Rect to_sdl_rect(const float r[4], int screen_h) {
  const int x0 = int(std::floor(r[0])), x1 = int(std::ceil(r[0] + r[2]));
  const int top = int(std::floor(float(screen_h) - (r[1] + r[3])));
  const int bottom = int(std::ceil(float(screen_h) - r[1]));
  return SDL_Rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

}  // namespace eng
