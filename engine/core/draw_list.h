// What a frame shows, built by the engine core and drawn by a backend.
// Coordinates are screen pixels with the origin bottom-left and y up; the
// backend flips y. Commands are drawn in order (back to front).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct Vertex {
  Vec2 pos;
  Color color;
  Vec2 uv;  // only read for textured geometry
};

/// Triangles, optionally textured by an image found by resource path
/// ("Texture/UI/..."); an image the backend cannot find draws nothing.
struct DrawGeometry {
  std::string texture;  // empty: plain coloured triangles
  uint32_t first_vertex = 0, vertex_count = 0;  // into DrawList::vertices, 3 per triangle
};

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

/// A run of text with one colour; "\n" breaks lines.
struct TextRun {
  std::string text;  // UTF-8
  Color color;
};

struct DrawText {
  std::vector<TextRun> runs;
  float x = 0, y = 0, w = 0, h = 0;  // box, (x, y) = bottom-left corner
  int font_size = 24;                 // pixels
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = false;                  // wrap at w
};

struct DrawCommand {
  enum Kind : uint8_t { Geometry, Text, ClipPush, ClipPop } kind = Geometry;
  uint32_t index = 0;  // into geometry or texts
  float clip[4] = {0, 0, 0, 0};  // ClipPush: x, y, w, h
};

struct DrawList {
  Color clear_color{0.08f, 0.09f, 0.11f, 1};
  std::vector<Vertex> vertices;
  std::vector<DrawGeometry> geometry;
  std::vector<DrawText> texts;
  std::vector<DrawCommand> commands;

  void clear() { vertices.clear(); geometry.clear(); texts.clear(); commands.clear(); }
  /// Starts (or extends, when the texture matches the last command) a geometry batch.
  void add_triangle(const std::string& texture, const Vertex& a, const Vertex& b, const Vertex& c);
  void add_quad(const std::string& texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void add_text(DrawText t);
};

/// Measures text the way the backend will draw it. The headless backend
/// estimates from the font size, so layout is the same shape in both.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  /// Width and height in pixels of a single-colour string (lines split at "\n").
  virtual Vec2 measure(const std::string& utf8, int font_size) = 0;
};

}  // namespace eng
