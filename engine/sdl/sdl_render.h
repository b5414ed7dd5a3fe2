// Drawing helpers for the windowed backend: textures by resource path and
// DrawList geometry through SDL_RenderGeometry.
#pragma once
#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/draw_list.h"

namespace eng {

/// Textures are looked up by resource path ("Texture/UI/Button") as
/// <content_dir>/<path>.png, else <path>.svg (rasterised to fit 128 x 128),
/// else <path> itself; loaded on first use and kept for the run.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, std::filesystem::path content_dir);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// Null when the image is missing; that is logged once per path.
  SDL_Texture* get(const std::string& path);
  int loaded() const;
  int missing() const { return static_cast<int>(cache_.size()) - loaded(); }

 private:
  SDL_Renderer* renderer_;
  std::filesystem::path content_dir_;
  std::unordered_map<std::string, SDL_Texture*> cache_;  // null: known missing
};

/// Draws one geometry batch; engine y (up from the bottom) becomes SDL y (down from the top).
void draw_geometry(SDL_Renderer* renderer, const DrawList& list, const DrawGeometry& g, SDL_Texture* texture,
                   int screen_h, std::vector<SDL_Vertex>& scratch);

/// An engine rectangle (x, y bottom-left, w, h) as the SDL pixel rectangle it covers.
SDL_Rect to_sdl_rect(const float r[4], int screen_h);

}  // namespace eng
