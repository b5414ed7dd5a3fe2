#include "engine/sdl/sdl_render.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

namespace {

// Icons show at a few dozen pixels; drawn at 128 they stay sharp there, shrink
// smoothly, and an SVG's outline is rasterised once, when first asked for.
constexpr int kSvgSize = 128;

SDL_Texture* load_svg(SDL_Renderer* renderer, const std::filesystem::path& file) {
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, kSvgSize, kSvgSize);
  SDL_RWclose(rw);
  if (!s) return nullptr;
  SDL_Texture* tex = nullptr;
  // A file that parses to nothing has no size; it is as missing as a broken one.
  if (s->w > 0 && s->h > 0) tex = SDL_CreateTextureFromSurface(renderer, s);
  else SDL_SetError("the picture has no size");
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
  if (!std::filesystem::exists(file, ec)) {
    file = content_dir_ / (path + ".svg");
    svg = std::filesystem::exists(file, ec);
    if (!svg) file = content_dir_ / path;  // a path that names its extension
  }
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
  cache_.emplace(path, tex);
  return tex;
}

void draw_geometry(SDL_Renderer* renderer, const DrawList& list, const DrawGeometry& g, SDL_Texture* texture,
                   int screen_h, std::vector<SDL_Vertex>& scratch) {
  const size_t first = g.first_vertex;
  const size_t count = std::min<size_t>(g.vertex_count, list.vertices.size() - std::min(first, list.vertices.size()));
  if (count < 3) return;
  scratch.resize(count);
  const float h = float(screen_h);
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); };
  for (size_t i = 0; i < count; ++i) {
    const Vertex& v = list.vertices[first + i];
    scratch[i] = SDL_Vertex{{v.pos.x, h - v.pos.y},
                            {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                            {v.uv.x, v.uv.y}};
  }
  SDL_RenderGeometry(renderer, texture, scratch.data(), int(count - count % 3), nullptr, 0);
}

SDL_Rect to_sdl_rect(const float r[4], int screen_h) {
  const int x0 = int(std::floor(r[0])), x1 = int(std::ceil(r[0] + r[2]));
  const int top = int(std::floor(float(screen_h) - (r[1] + r[3])));
  const int bottom = int(std::ceil(float(screen_h) - r[1]));
  return SDL_Rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

}  // namespace eng
