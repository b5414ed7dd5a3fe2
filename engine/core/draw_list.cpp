#include "engine/core/draw_list.h"

#include <utility>

namespace eng {

void DrawList::add_triangle(const std::string& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  // Consecutive triangles with one texture become one backend draw call; the
  // batch must also end where this triangle starts (it always does unless the
  // vertex array was edited by hand).
  if (!commands.empty() && commands.back().kind == DrawCommand::Geometry) {
    DrawGeometry& g = geometry[commands.back().index];
    if (g.texture == texture && g.first_vertex + g.vertex_count == first) {
      g.vertex_count += 3;
      return;
    }
  }
  DrawCommand cmd;
  cmd.kind = DrawCommand::Geometry;
  cmd.index = static_cast<uint32_t>(geometry.size());
  geometry.push_back(DrawGeometry{texture, first, 3});
  commands.push_back(cmd);
}

void DrawList::add_quad(const std::string& texture, const Vertex& a, const Vertex& b, const Vertex& c,
                        const Vertex& d) {
  // a b c d go round the quad; split along the a-c diagonal.
  add_triangle(texture, a, b, c);
  add_triangle(texture, a, c, d);
}

void DrawList::add_text(DrawText t) {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Text;
  cmd.index = static_cast<uint32_t>(texts.size());
  texts.push_back(std::move(t));
  commands.push_back(cmd);
}

}  // namespace eng
