// Sprites and lines in the draw list: screen placement through the main
// camera, colour, material, back-to-front order, and what is left out.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/line_renderer.h"
#include "engine/core/render_system.h"
#include "engine/core/sprite.h"
#include "engine/headless/headless_app.h"

using namespace eng;

namespace {

struct Box2 {
  float x0, y0, x1, y1;
};

// Starts inverted, so the first vertex replaces all four values. An empty list returns the
// inverted box, so check that something was drawn first. Coordinates are screen pixels with y
// growing upwards.
Box2 bounds(const DrawList& l) {
  Box2 b{1e30f, 1e30f, -1e30f, -1e30f};
  for (const Vertex& v : l.vertices) {
    b.x0 = std::min(b.x0, v.pos.x), b.y0 = std::min(b.y0, v.pos.y);
    b.x1 = std::max(b.x1, v.pos.x), b.y1 = std::max(b.y1, v.pos.y);
  }
  return b;
}

/// Covered screen area (triangles do not overlap within one sprite).
float area(const DrawList& l) {
  float a = 0;
  // The list holds separate triangles, three vertices each. The absolute value below makes the
  // winding irrelevant, and overlapping triangles are counted once each.
  for (size_t i = 0; i + 2 < l.vertices.size(); i += 3) {
    Vec2 p = l.vertices[i].pos, q = l.vertices[i + 1].pos, r = l.vertices[i + 2].pos;
    a += std::abs(cross(q - p, r - p)) * 0.5f;
  }
  return a;
}

/// Vertex colours in draw order, one entry per run of equal colour.
std::vector<Color> colour_runs(const DrawList& l) {
  // Only neighbouring vertices are merged, so two sprites of equal colour drawn one after the
  // other would appear as a single entry.
  std::vector<Color> out;
  for (const Vertex& v : l.vertices)
    if (out.empty() || !(out.back() == v.color)) out.push_back(v.color);
  return out;
}

// app is declared before e because e refers to the engine inside it. build() starts from an empty
// list and runs no frame, so a changed field can be checked at once, while destruction needs a
// frame first.
struct WorldDraw : ::testing::Test {
  HeadlessApp app;
  Engine& e = app.engine();
  DrawList list;
  // Default camera: at the origin, half height 10, 1280 × 720 → 36 px per unit.
  void build() {
    list.clear();
    render::build(e, list);
  }
};

}  // namespace

TEST_F(WorldDraw, BoxLandsOnScreenThroughTheCamera) {
  struct Case {
    const char* name;
    Vec3 pos;
    float angle;
    Vec3 scale;
    Vec2 camera;
    Box2 expect;
  };
  // The 2 × 1 box is 72 × 36 px. In the plain case its centre is at 640 + 36 = 676 and 360 + 72 =
  // 432, giving 640 to 712 and 414 to 450. A quarter turn swaps the half extents of 36 and 18, and
  // a camera on the box brings it back to the middle of the screen.
  const Case cases[] = {
      {"plain", {1, 2, 0}, 0, {1, 1, 1}, {0, 0}, {640, 414, 712, 450}},
      {"turned a quarter", {0, 0, 0}, 90, {1, 1, 1}, {0, 0}, {622, 324, 658, 396}},
      {"scaled", {0, 0, 0}, 0, {2, 3, 1}, {0, 0}, {568, 306, 712, 414}},
      {"camera moved", {1, 2, 0}, 0, {1, 1, 1}, {1, 2}, {604, 342, 676, 378}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = e.create("box");
    o.set_position(c.pos);
    o.set_angle(c.angle);
    o.set_local_scale(c.scale);
    auto* s = o.add<SpriteRenderer>(SpriteShape::Box, Vec2{2, 1});
    s->set_color255(255, 128, 0);
    e.camera().position = Vec3{c.camera, -10};
    build();
    ASSERT_EQ(list.vertices.size(), 6u);
    const Box2 b = bounds(list);
    EXPECT_NEAR(b.x0, c.expect.x0, 1e-3);
    EXPECT_NEAR(b.y0, c.expect.y0, 1e-3);
    EXPECT_NEAR(b.x1, c.expect.x1, 1e-3);
    EXPECT_NEAR(b.y1, c.expect.y1, 1e-3);
    EXPECT_NEAR(area(list), 72 * 36 * c.scale.x * c.scale.y, 0.5);
    for (const Vertex& v : list.vertices) EXPECT_EQ(v.color, Color::rgb8(255, 128, 0));
    // One untextured batch is expected, so the plain colour is not drawn with an image.
    ASSERT_EQ(list.geometry.size(), 1u);
    EXPECT_TRUE(list.geometry[0].texture.empty());
    // The boxes of earlier cases stay in the engine, and a visible one would break the count of 6
    // vertices.
    s->visible = false;  // out of the next case's way
  }
}

TEST_F(WorldDraw, OnlyVisibleEnabledActiveSpritesAreDrawn) {
  struct Case {
    const char* name;
    // A plain function pointer suffices because the setup lambdas capture nothing.
    void (*setup)(Object& parent, Object& o, SpriteRenderer& s);
    bool drawn;
  };
  // The view is about 17.8 units wide to either side of the camera, so a sprite at x = 40 is left
  // out. The parent row changes only the parent, which shows that inactivity passes down to
  // children.
  const Case cases[] = {
      {"shown", [](Object&, Object&, SpriteRenderer&) {}, true},
      {"hidden", [](Object&, Object&, SpriteRenderer& s) { s.visible = false; }, false},
      {"component disabled", [](Object&, Object&, SpriteRenderer& s) { s.set_enabled(false); }, false},
      {"object inactive", [](Object&, Object& o, SpriteRenderer&) { o.set_active(false); }, false},
      {"parent inactive", [](Object& p, Object&, SpriteRenderer&) { p.set_active(false); }, false},
      {"fully transparent", [](Object&, Object&, SpriteRenderer& s) { s.color.a = 0; }, false},
      {"off screen", [](Object&, Object& o, SpriteRenderer&) { o.set_position(Vec3{40, 0, 0}); }, false},
      {"re-enabled", [](Object&, Object&, SpriteRenderer& s) { s.set_enabled(false); s.set_enabled(true); }, true},
      {"destroyed", [](Object&, Object& o, SpriteRenderer&) { destroy(&o); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& parent = e.create("parent");
    Object& o = e.create("sprite", &parent);
    auto* s = o.add<SpriteRenderer>(SpriteShape::Circle, Vec2{1, 1});
    c.setup(parent, o, *s);
    app.run_frames(1);  // destruction lands at the end of the frame
    build();
    EXPECT_EQ(!list.vertices.empty(), c.drawn);
    // Removing the parent takes its sprite along; a leftover visible one would make the next
    // hidden case fail. The extra frame lets the deferred destruction happen.
    destroy(&parent);
    app.run_frames(1);
  }
}

TEST_F(WorldDraw, DrawOrderIsSortingOrderThenCreation) {
  // The colours have to differ, since colour_runs() would merge equal neighbours and hide the
  // order.
  const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, white{1, 1, 1};
  auto make = [&](int order, Color c) {
    auto* s = e.create("s").add<SpriteRenderer>(SpriteShape::Box, Vec2{1, 1}, c);
    s->sorting_order = order;
    return s;
  };
  make(5, red);
  make(-1, green);
  make(5, blue);
  // The line is created last but drawn second, so lines and sprites are sorted together by
  // sorting_order. Red and blue share order 5 and keep their creation order.
  auto* line = e.create("l").add<LineRenderer>();
  line->set_line({0, 0}, {1, 0});
  line->color = white;
  line->sorting_order = 0;
  build();
  EXPECT_EQ(colour_runs(list), (std::vector<Color>{green, white, red, blue}));
}

TEST_F(WorldDraw, ShapesCoverTheirArea) {
  const float k = 36 * 36;  // screen px² per world unit²
  struct Case {
    const char* name;
    void (*setup)(SpriteRenderer& s);
    float world_area;
    float tolerance;  // fraction
  };
  // Sizes are full extents: the circle has radius 2 and area 4π, the capsule two half circles of
  // radius 1 plus a 2 × 4 middle. Curves get 3 % tolerance because they are built from triangles.
  // The outlined box expects its fill of 2 plus perimeter 6 times width 0.2, so 3.2.
  const Case cases[] = {
      {"box", [](SpriteRenderer& s) { s.shape = SpriteShape::Box; s.size = {2, 3}; }, 6, 1e-4f},
      {"circle", [](SpriteRenderer& s) { s.shape = SpriteShape::Circle; s.size = {4, 4}; }, 4 * kPi, 0.03f},
      {"capsule", [](SpriteRenderer& s) { s.shape = SpriteShape::Capsule; s.size = {2, 6}; }, kPi + 8, 0.03f},
      {"concave polygon",
       [](SpriteRenderer& s) { s.set_points({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}); }, 5, 1e-4f},
      {"clockwise polygon", [](SpriteRenderer& s) { s.set_points({{0, 0}, {0, 2}, {2, 2}, {2, 0}}); }, 4, 1e-4f},
      {"outlined box",
       [](SpriteRenderer& s) {
         s.shape = SpriteShape::Box;
         s.size = {2, 1};
         s.outline_width = 0.2f;
       },
       2 + 2 * 0.2f * 3, 1e-3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = e.create("shape");
    auto* s = o.add<SpriteRenderer>();
    c.setup(*s);
    build();
    EXPECT_NEAR(area(list), c.world_area * k, c.world_area * k * c.tolerance);
    // Only one shape may exist at a time, because area() sums the whole list.
    destroy(&o);
    app.run_frames(1);
  }
}

// The quad is centred at (640, 360), so comparing a vertex with that point tells which corner it
// is and which texture coordinate it needs.
TEST_F(WorldDraw, ImageIsATexturedQuadAndShadowIsDarker) {
  Object& o = e.create("icon");
  auto* s = o.add<SpriteRenderer>();
  s->set_image("Texture/UI/道具图片/10001");
  s->size = {2, 2};
  s->color = {0.8f, 0.6f, 0.4f, 1};
  s->outline_width = 0;
  build();
  ASSERT_EQ(list.geometry.size(), 1u);
  EXPECT_EQ(list.geometry[0].texture, "Texture/UI/道具图片/10001");
  ASSERT_EQ(list.vertices.size(), 6u);
  for (const Vertex& v : list.vertices) {
    // The top of the picture (v = 0) is the top of the quad on screen.
    EXPECT_FLOAT_EQ(v.uv.y, v.pos.y > 360 ? 0.0f : 1.0f);
    EXPECT_FLOAT_EQ(v.uv.x, v.pos.x > 640 ? 1.0f : 0.0f);
  }

  // The colour field is left alone; the material alone changes what drawn_color() returns, and the
  // vertices have to agree with it.
  s->material = SpriteMaterial::Shadow;
  build();
  const Color c = list.vertices[0].color;
  EXPECT_LT(c.r, 0.8f);
  EXPECT_LT(c.a, 1.0f);
  EXPECT_EQ(c, s->drawn_color());
}

TEST_F(WorldDraw, FlashDrawsTheFillTowardsWhiteAndKeepsTheColour) {
  Object& o = e.create("hull");
  auto* s = o.add<SpriteRenderer>(SpriteShape::Box, Vec2{1, 1}, Color{0.2f, 0.4f, 0.6f, 0.8f});
  struct Case {
    float flash;
    Color drawn;
  };
  // Each channel moves towards 1 by the flash fraction: at 0.5, red goes from 0.2 to 0.2 + 0.8 ·
  // 0.5 = 0.6. Alpha stays at 0.8, and a flash above 1 counts as 1.
  const Case cases[] = {{0, {0.2f, 0.4f, 0.6f, 0.8f}},
                        {0.5f, {0.6f, 0.7f, 0.8f, 0.8f}},
                        {1, {1, 1, 1, 0.8f}},
                        {3, {1, 1, 1, 0.8f}}};
  for (const Case& c : cases) {
    s->flash = c.flash;
    build();
    ASSERT_FALSE(list.vertices.empty());
    const Color got = list.vertices[0].color;
    EXPECT_NEAR(got.r, c.drawn.r, 1e-5) << c.flash;
    EXPECT_NEAR(got.g, c.drawn.g, 1e-5) << c.flash;
    EXPECT_NEAR(got.b, c.drawn.b, 1e-5) << c.flash;
    EXPECT_NEAR(got.a, c.drawn.a, 1e-5) << c.flash;
  }
  EXPECT_EQ(s->color, (Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

// A width of 0.5 is 18 px, so the line reaches 9 px to either side of its axis.
TEST_F(WorldDraw, LinesDrawInWorldOrLocalSpaceAndHide) {
  Object& o = e.create("beam");
  o.set_position(Vec3{1, 1, 0});
  o.set_angle(90);
  auto* l = o.add<LineRenderer>();
  l->set_line({0, 0}, {2, 0});
  l->width = 0.5f;
  build();
  Box2 b = bounds(list);  // world space: the object's transform does not matter
  EXPECT_NEAR(b.x0, 640, 1e-3);
  EXPECT_NEAR(b.x1, 712, 1e-3);
  EXPECT_NEAR(b.y0, 351, 1e-3);
  EXPECT_NEAR(b.y1, 369, 1e-3);

  // The object's position (1, 1) is pixel (676, 396). The line rises from there by 2 units, 72 px,
  // to 468, and its width now spreads along x.
  l->world_space = false;  // from the object, along its turned x axis (world +y)
  build();
  b = bounds(list);
  EXPECT_NEAR(b.x0, 676 - 9, 1e-3);
  EXPECT_NEAR(b.x1, 676 + 9, 1e-3);
  EXPECT_NEAR(b.y0, 396, 1e-3);
  EXPECT_NEAR(b.y1, 468, 1e-3);

  l->hide();
  build();
  EXPECT_TRUE(list.vertices.empty());
}

TEST_F(WorldDraw, TemplateInstancesDrawOnTheirOwn) {
  define_template("测试/显示/方块", [](Builder& b) {
    auto* s = b.root().add<SpriteRenderer>(SpriteShape::Box, Vec2{1, 1});
    s->sorting_order = 3;
  });
  Object* proto = e.load("测试/显示/方块");
  build();
  EXPECT_TRUE(list.vertices.empty()) << "a template is never drawn";
  Object* a = e.instantiate(*proto, {0, 0, 0}, 0);
  Object* b = e.instantiate(*proto, {2, 0, 0}, 0);
  build();
  EXPECT_EQ(list.vertices.size(), 12u);
  a->set_active(false);
  build();
  EXPECT_EQ(list.vertices.size(), 6u);
  // Only b is left, centred at x = 2, so its left edge is at 1.5 units. This shows that
  // deactivating a did not affect its sibling.
  EXPECT_NEAR(bounds(list).x0, 640 + 36 * 1.5f, 1e-3);
  // a is still inactive, so removing b leaves nothing to draw.
  destroy(b);
  app.run_frames(1);
  build();
  EXPECT_TRUE(list.vertices.empty());
}
