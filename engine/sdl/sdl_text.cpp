/*
 * Lays out UTF-8 text and draws it as textured quads from per-size glyph atlases. Measuring and
 * drawing share one path: code points become items with advances, items are split into lines, and
 * drawing then turns each line into vertices batched by atlas page. Both overwrite the same item
 * and line buffers, so a layout lasts only until the next call. Glyph bitmaps are made when first
 * drawn; measuring needs just their metrics.
 */
#include "engine/core/utf8.h"
#include "engine/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

namespace {

char32_t next_code_point(const std::string& s, size_t& i) { return utf8_next(s, i); }

/// Ideographs and other wide scripts may break between any two characters.
bool breaks_anywhere(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFF60) || cp >= 0x20000;
}

SDL_Color to_sdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::filesystem::path font_path, int face_index)
    : renderer_(renderer), font_path_(std::move(font_path)), face_index_(face_index) {
  if (!std::filesystem::exists(font_path_)) {
    log_error("font not found: " + font_path_.string() + " (text will not be drawn)");
    font_ok_ = false;
  }
}

SdlText::~SdlText() {
  for (auto& [size, f] : faces_) {
    for (Page& p : f.pages) SDL_DestroyTexture(p.texture);
    if (f.font) TTF_CloseFont(f.font);
  }
}

int SdlText::atlas_pages() const {
  int n = 0;
  for (const auto& [size, f] : faces_) n += static_cast<int>(f.pages.size());
  return n;
}

SdlText::Face* SdlText::face(int size) {
  if (!font_ok_ || size <= 0) return nullptr;
  // Clamping comes before the lookup, so sizes 300 and 256 share one face and one atlas.
  size = std::min(size, kMaxFontSize);
  auto it = faces_.find(size);
  if (it != faces_.end()) return &it->second;
  TTF_Font* font = TTF_OpenFontIndex(font_path_.string().c_str(), size, face_index_);
  if (!font) {
    log_error("cannot open font " + font_path_.string() + ": " + TTF_GetError());
    // One failed open turns text off for every size, which also keeps the error from being logged
    // each frame.
    font_ok_ = false;
    return nullptr;
  }
  // Map nodes do not move, so the returned pointer stays valid when other sizes are added.
  Face& f = faces_[size];
  f.font = font;
  f.line_skip = TTF_FontLineSkip(font);
  return &f;
}

SdlText::Glyph& SdlText::glyph(Face& f, char32_t cp) {
  // A code point whose metrics fail is still stored, with advance 0, and is not asked for again.
  auto [it, added] = f.glyphs.try_emplace(cp);
  if (added) {
    int minx, maxx, miny, maxy, advance = 0;
    if (TTF_GlyphMetrics32(f.font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) it->second.advance = advance;
  }
  return it->second;
}

void SdlText::render(Face& f, char32_t cp, Glyph& g) {
  // Set before the early returns below, so a blank or failed glyph keeps page -1 and is not tried
  // again on each draw.
  g.rendered = true;
  ++glyphs_rendered_;
  // Rendered in white because the vertex colour multiplies the texture; one bitmap then serves
  // text of any colour.
  SDL_Surface* s = TTF_RenderGlyph32_Blended(f.font, cp, SDL_Color{255, 255, 255, 255});
  if (!s) return;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return;
    s = c;
  }
  // Keep only the inked part of the bitmap; the surface starts at the pen
  // position (or left of it for overhanging glyphs) and at the line top.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if (row[x] >> 24) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
  }
  // No pixel had any alpha, as with a space: the glyph takes up no atlas room and only its advance
  // counts.
  if (x1 < 0) {
    SDL_FreeSurface(s);
    return;
  }
  int minx = 0, maxx, miny, maxy, adv;
  TTF_GlyphMetrics32(f.font, cp, &minx, &maxx, &miny, &maxy, &adv);
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;

  // Shelf packing with a one-pixel gap so neighbours never bleed.
  if (f.pages.empty()) f.pages.emplace_back();
  Page* p = &f.pages.back();
  // The row is full, so a new shelf opens below the tallest glyph of this one. At shelf_x 1000 a
  // glyph 24 wide needs 1025 and moves down.
  if (p->shelf_x + w + 1 > kPageSize) {
    p->shelf_y += p->shelf_h + 1;
    p->shelf_x = 0;
    p->shelf_h = 0;
  }
  // A new page starts with its cursor at 0, 0. Earlier pages are not searched for leftover room.
  if (p->shelf_y + h + 1 > kPageSize) {
    f.pages.emplace_back();
    p = &f.pages.back();
  }
  if (!p->texture) {
    p->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!p->texture) {
      log_error(std::string("cannot create a glyph atlas page: ") + SDL_GetError());
      // Removing the page keeps the rule that every page left in the list has a texture, which the
      // destructor and draw() use without checking.
      f.pages.pop_back();
      SDL_FreeSurface(s);
      return;
    }
    // A new texture has undefined content, so the gaps between glyphs are made transparent here.
    std::vector<Uint32> clear(size_t(kPageSize) * kPageSize, 0);
    SDL_UpdateTexture(p->texture, nullptr, clear.data(), kPageSize * 4);
    SDL_SetTextureBlendMode(p->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p->texture, SDL_ScaleModeNearest);
  }
  SDL_Rect dst{p->shelf_x, p->shelf_y, w, h};
  // Points at the first inked pixel; passing the full surface's pitch below lets the upload step
  // over the cropped margins.
  const Uint8* src = static_cast<const Uint8*>(s->pixels) + y0 * s->pitch + x0 * 4;
  SDL_UpdateTexture(p->texture, &dst, src, s->pitch);
  p->shelf_x += w + 1;
  p->shelf_h = std::max(p->shelf_h, h);
  SDL_FreeSurface(s);

  // An index is stored, not a pointer, because the page vector may reallocate as it grows.
  g.page = static_cast<int>(p - f.pages.data());
  g.src = dst;
  g.dx = std::min(0, minx) + x0;
  g.dy = y0;
}

void SdlText::add_items(Face& f, const std::string& utf8, Color color) {
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = next_code_point(utf8, i);
    if (cp == '\r') continue;
    float adv = cp == '\n' ? 0.0f : float(glyph(f, cp).advance);
    items_.push_back(Item{cp, color, adv});
  }
}

void SdlText::break_lines(float wrap_width) {
  lines_.clear();
  size_t begin = 0;
  // Runs one past the last item to close the final paragraph. Empty text therefore gives one line,
  // and "a\n" gives two, the second empty.
  for (size_t i = 0; i <= items_.size(); ++i) {
    if (i == items_.size() || items_[i].cp == '\n') {
      lay_paragraph(begin, i, wrap_width);
      begin = i + 1;
    }
  }
}

void SdlText::lay_paragraph(size_t begin, size_t end, float wrap_width) {
  if (begin == end) {
    lines_.push_back(Line{begin, end, 0});
    return;
  }
  // A break is allowed after a space and on either side of a wide character, so Latin text next to
  // ideographs can wrap without a space.
  auto can_break_after = [&](size_t j) {
    return items_[j].cp == ' ' || breaks_anywhere(items_[j].cp) ||
           (j + 1 < end && breaks_anywhere(items_[j + 1].cp));
  };
  size_t start = begin;
  while (start < end) {
    float pen = 0;
    // With wrap width 50 and advances of 10, "abc defg" reaches 'e' at pen 50, goes back to the
    // break after the space, and leaves "defg" for the next line. Requiring j > start gives each
    // line at least one item, so the outer loop ends even when a single glyph is too wide.
    size_t stop = end, last_ok = start;
    for (size_t j = start; j < end; ++j) {
      Item& it = items_[j];
      // Spaces may hang past the edge; anything else starts a new line,
      // at the last break opportunity, or right here for one long word.
      if (wrap_width > 0 && j > start && it.cp != ' ' && pen + it.advance > wrap_width) {
        stop = last_ok > start ? last_ok : j;
        break;
      }
      it.x = pen;
      pen += it.advance;
      if (can_break_after(j)) last_ok = j + 1;
    }
    // Trailing spaces are left out of the width, so they do not shift centred or right-aligned
    // lines.
    float width = 0;
    for (size_t k = start; k < stop; ++k)
      if (items_[k].cp != ' ') width = items_[k].x + items_[k].advance;
    lines_.push_back(Line{start, stop, width});
    start = stop;
    while (start < end && items_[start].cp == ' ') ++start;  // a wrapped line starts at a word
  }
}

Vec2 SdlText::measure(const std::string& utf8, int font_size) {
  Face* f = face(font_size);
  if (!f) {
    // No font: roughly the headless estimate, so layout keeps its shape.
    const float em = float(std::max(font_size, 0));
    int lines = 1;
    float line = 0, widest = 0;
    for (size_t i = 0; i < utf8.size();) {
      char32_t cp = next_code_point(utf8, i);
      if (cp == '\n') widest = std::max(widest, line), line = 0, ++lines;
      else if (cp != '\r') line += cp >= 0x1100 ? em : 0.55f * em;
    }
    return {std::max(widest, line), float(lines) * 1.2f * em};
  }
  items_.clear();
  add_items(*f, utf8, Color{});
  // Width 0 turns wrapping off: the result is the size of the text broken at newlines alone.
  break_lines(0);
  float widest = 0;
  for (const Line& l : lines_) widest = std::max(widest, l.width);
  return {widest, float(lines_.size() * f->line_skip)};
}

void SdlText::draw(const DrawText& text, int screen_h) {
  Face* f = face(text.font_size);
  if (!f) return;
  items_.clear();
  for (const TextRun& run : text.runs) add_items(*f, run.text, run.color);
  break_lines(text.wrap ? text.w : 0);

  const float line_h = float(f->line_skip);
  const float block_h = line_h * float(lines_.size());
  const float box_top = float(screen_h) - (text.y + text.h);  // SDL y of the box's top edge
  // With a box 100 high and three lines of 30, Middle moves the block down 5 and Bottom 10. A
  // taller block gives a negative offset and sticks out of the box.
  float top = box_top;
  if (text.valign == TextVAlign::Middle) top += (text.h - block_h) * 0.5f;
  if (text.valign == TextVAlign::Bottom) top += text.h - block_h;

  for (size_t li = 0; li < lines_.size(); ++li) {
    const Line& line = lines_[li];
    float left = text.x;
    if (text.align == TextAlign::Center) left += (text.w - line.width) * 0.5f;
    if (text.align == TextAlign::Right) left += text.w - line.width;
    // Whole pixels keep the nearest-sampled glyphs crisp.
    const float lx = std::round(left), ly = std::round(top + line_h * float(li));
    for (size_t k = line.begin; k < line.end; ++k) {
      const Item& it = items_[k];
      Glyph& g = glyph(*f, it.cp);
      if (!g.rendered) render(*f, it.cp, g);
      if (g.page < 0) continue;
      // Batches are indexed by this face's page numbers and shared by all sizes, which works
      // because each draw empties them at the end.
      if (batches_.size() <= size_t(g.page)) batches_.resize(size_t(g.page) + 1);
      const float x0 = lx + it.x + float(g.dx), y0 = ly + float(g.dy);
      const float x1 = x0 + float(g.src.w), y1 = y0 + float(g.src.h);
      const float u0 = float(g.src.x) / kPageSize, v0 = float(g.src.y) / kPageSize;
      const float u1 = float(g.src.x + g.src.w) / kPageSize, v1 = float(g.src.y + g.src.h) / kPageSize;
      const SDL_Color c = to_sdl(it.color);
      const SDL_Vertex a{{x0, y0}, c, {u0, v0}}, b{{x1, y0}, c, {u1, v0}};
      const SDL_Vertex d{{x0, y1}, c, {u0, v1}}, e{{x1, y1}, c, {u1, v1}};
      auto& out = batches_[size_t(g.page)];
      out.insert(out.end(), {a, b, e, a, e, d});
    }
  }
  // One draw call per page used; clear() keeps the capacity for the next text.
  for (size_t p = 0; p < batches_.size(); ++p) {
    if (batches_[p].empty()) continue;
    if (p < f->pages.size())
      SDL_RenderGeometry(renderer_, f->pages[p].texture, batches_[p].data(), int(batches_[p].size()), nullptr, 0);
    batches_[p].clear();
  }
}

}  // namespace eng
