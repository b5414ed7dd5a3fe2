// Text for the windowed backend: one glyph atlas per font size. Each glyph is
// rendered by SDL_ttf once, packed into an atlas page, and from then on text is
// drawn as coloured textured quads, so a damage number costs no font rendering.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/draw_list.h"

namespace eng {

class SdlText : public TextMeasure {
 public:
  /// Sizes are opened from the font file on first use; without a font the
  /// measure falls back to the font-size estimate and drawing does nothing.
  SdlText(SDL_Renderer* renderer, std::filesystem::path font_path, int face_index);
  ~SdlText() override;
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  /// Width of the widest line and lines x line skip, as draw() lays it out.
  Vec2 measure(const std::string& utf8, int font_size) override;
  /// Draws into the current target; screen_h flips engine y to SDL y.
  void draw(const DrawText& text, int screen_h);

  bool has_font() const { return font_ok_; }
  int64_t glyphs_rendered() const { return glyphs_rendered_; }
  int atlas_pages() const;

 private:
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxFontSize = 256;  // keeps one glyph well inside a page

  struct Glyph {
    int advance = 0;
    bool rendered = false;  // bitmap packed (or found empty)
    int page = -1;          // -1: nothing to draw (space)
    SDL_Rect src{};
    int dx = 0, dy = 0;     // bitmap offset from the pen position and the line top
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    int shelf_x = 0, shelf_y = 0, shelf_h = 0;  // shelf packer cursor
  };
  struct Face {
    TTF_Font* font = nullptr;
    int line_skip = 0;
    bool kerning = false;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<Page> pages;
  };
  struct Item {
    char32_t cp;
    Color color;
    float advance;
    float x = 0;  // within its line
  };
  struct Line {
    size_t begin, end;
    float width;
  };

  Face* face(int size);
  Glyph& glyph(Face& f, char32_t cp);
  void render(Face& f, char32_t cp, Glyph& g);
  /// Appends the code points of a run to items_ with their advances.
  void add_items(Face& f, const std::string& utf8, Color color);
  /// Splits items_ into lines_ at "\n", and at wrap_width when it is > 0.
  void break_lines(float wrap_width);
  void lay_paragraph(size_t begin, size_t end, float wrap_width);

  SDL_Renderer* renderer_;
  std::filesystem::path font_path_;
  int face_index_;
  bool font_ok_ = true;
  std::map<int, Face> faces_;
  std::vector<Item> items_;
  std::vector<Line> lines_;
  std::vector<std::vector<SDL_Vertex>> batches_;  // per atlas page, reused
  int64_t glyphs_rendered_ = 0;
};

}  // namespace eng
