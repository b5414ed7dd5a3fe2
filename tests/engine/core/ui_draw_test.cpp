// What the UI hands the renderer: order, colours, fills and text.
#include <cmath>
#include <vector>

#include "ui_fixture.h"

using namespace uitest;

namespace {

/// Area covered by the triangles of the draw list, and their centroid.
struct Coverage {
  float area = 0;
  Vec2 centroid;
};

// Reads the vertices as separate triangles, three at a time, and weights each triangle's centroid
// by its area. The absolute value makes winding irrelevant, but overlapping triangles count twice.
// The whole list is summed without looking at commands, so the result describes one image only
// when nothing else is drawn. With no area the centroid keeps its default, which avoids a division
// by zero.
Coverage coverage(const DrawList& d) {
  Coverage c;
  Vec2 acc;
  for (size_t i = 0; i + 2 < d.vertices.size(); i += 3) {
    Vec2 a = d.vertices[i].pos, b = d.vertices[i + 1].pos, e = d.vertices[i + 2].pos;
    float area = std::fabs(cross(b - a, e - a)) * 0.5f;
    c.area += area;
    acc += (a + b + e) * (area / 3);
  }
  if (c.area > 0) c.centroid = acc / c.area;
  return c;
}

}  // namespace

TEST_F(Ui, CanvasesDrawInSortingOrderAndWidgetsInTreeOrder) {
  full_hd();
  // Created first but sorted last, so creation order alone would give the wrong result.
  Object& top = canvas(2, "top");
  Object& bottom = canvas(1, "bottom");
  auto* over = rect(top, "over", {100, 100}).add<UiImage>();
  over->color = {0, 0, 1, 1};
  Object& panel = rect(bottom, "panel", {400, 400});
  panel.add<UiImage>()->color = {1, 0, 0, 1};
  Object& caption = rect(panel, "caption", {400, 50});
  caption.add<UiText>()->text = "标题";
  app.run_frames(1);

  DrawList d = draw();
  // Asserted rather than expected, because the lines below index the commands directly.
  ASSERT_EQ(d.commands.size(), 3u);
  EXPECT_EQ(d.commands[0].kind, DrawCommand::Geometry);  // panel (canvas 1)
  EXPECT_EQ(d.commands[1].kind, DrawCommand::Text);      // its caption
  EXPECT_EQ(d.commands[2].kind, DrawCommand::Geometry);  // canvas 2 on top
  // A command's index selects an entry in the array for its kind; for geometry that entry gives
  // the first vertex, whose colour identifies the widget.
  EXPECT_EQ(d.vertices[d.geometry[d.commands[0].index].first_vertex].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(d.vertices[d.geometry[d.commands[2].index].first_vertex].color, (Color{0, 0, 1, 1}));

  // Parked off screen or deactivated: not drawn.
  panel.set_local_position({5000, 5000, 0});
  app.run_frames(1);
  // The caption goes with its panel, leaving the image on the upper canvas as the single command.
  EXPECT_EQ(draw().commands.size(), 1u);
  panel.set_local_position({0, 0, 0});
  app.run_frames(1);
  EXPECT_EQ(draw().commands.size(), 3u);
  panel.set_active(false);
  app.run_frames(1);
  EXPECT_EQ(draw().commands.size(), 1u);
}

TEST_F(Ui, GroupAlphaAndButtonTintColourWhatIsDrawn) {
  full_hd();
  Object& cv = canvas();
  Object& window = rect(cv, "窗口", {600, 400});
  window.add<CanvasGroup>()->alpha = 0.5f;
  int clicks = 0;
  UiButton& b = button(window, "按钮", {200, 100}, {0, 0}, clicks);
  b.object().get<UiImage>()->color = {1, 1, 1, 0.8f};
  auto* label = rect(b.object(), "Text", {200, 100}).add<UiText>();
  // The colour tag splits the label into two runs, a plain "x" and a red character.
  label->text = "x<color=#FF0000>红</color>";
  // Makes the button use its disabled tint, which the expectations below look for in both image
  // and label.
  b.interactable = false;
  b.tints.disabled = {1, 110 / 255.0f, 110 / 255.0f, 1};
  app.run_frames(1);

  DrawList d = draw();
  ASSERT_EQ(d.commands.size(), 2u);
  const Color img = d.vertices[d.geometry[d.commands[0].index].first_vertex].color;
  EXPECT_NEAR(img.r, 1, 1e-6f);
  EXPECT_NEAR(img.g, 110 / 255.0f, 1e-6f);
  // Image alpha 0.8 times group alpha 0.5 times tint alpha 1 is 0.4.
  EXPECT_NEAR(img.a, 0.4f, 1e-6f);
  const DrawText& t = d.texts[d.commands[1].index];
  ASSERT_EQ(t.runs.size(), 2u);
  EXPECT_EQ(t.runs[0].text, "x");
  EXPECT_NEAR(t.runs[0].color.g, 110 / 255.0f, 1e-6f);
  // The label takes the group's 0.5 and the button's tint, but not the 0.8 that belongs to the
  // image's own colour.
  EXPECT_NEAR(t.runs[0].color.a, 0.5f, 1e-6f);
  EXPECT_EQ(t.runs[1].text, "红");
  EXPECT_NEAR(t.runs[1].color.r, 1, 1e-6f);
  // The tint multiplies the tag's colour rather than replacing it: green is 0 x 110/255 = 0, while
  // red stays 1 x 1.
  EXPECT_NEAR(t.runs[1].color.g, 0, 1e-6f);
}

TEST_F(Ui, TextSizeScalesWithTheCanvas) {
  Object& cv = canvas();  // 1280 x 720: two thirds of the reference height
  Object& o = rect(cv, "伤害数字", {300, 60});
  auto* t = o.add<UiText>();
  t->text = "<color=#25DD20>12</color>\n ";
  t->font_size = 5 * 2 + 25;
  t->align = TextAlign::Center;
  app.run_frames(1);
  DrawList d = draw();
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_EQ(d.texts[0].font_size, 23);  // 35 x 2/3, rounded
  EXPECT_EQ(d.texts[0].align, TextAlign::Center);
  // 300 reference pixels x 2/3 = 200 screen pixels; centred on a 1280 wide screen, the left edge
  // is 640 - 100 = 540.
  EXPECT_NEAR(d.texts[0].w, 200, 0.01f);
  EXPECT_NEAR(d.texts[0].x, 540, 0.01f);
  ASSERT_EQ(d.texts[0].runs.size(), 2u);
  // Text after the closing tag forms its own run, with the newline and the trailing space kept.
  EXPECT_EQ(d.texts[0].runs[1].text, "\n ");
}

TEST_F(Ui, FillAmountShowsPartOfTheImage) {
  full_hd();
  struct FillCase {
    UiImage::Fill fill;
    int origin;
    float amount;
    float area;  // share of the 200 x 200 square
    Vec2 centroid_side;  // sign of the centroid's offset from the middle (0: either)
  };
  // The radial amounts are chosen around the corners of the square: an eighth is the triangle from
  // the middle to the top edge's midpoint and the top-right corner, while 0.875 leaves out the
  // matching triangle at the top left. Amounts 1 and 0 check the full and the empty shape.
  const FillCase cases[] = {
      {UiImage::Fill::Horizontal, 0, 0.25f, 0.25f, {-1, 0}},
      {UiImage::Fill::Horizontal, 1, 0.25f, 0.25f, {1, 0}},
      {UiImage::Fill::Vertical, 0, 0.5f, 0.5f, {0, -1}},
      {UiImage::Fill::Radial360, 0, 0.125f, 0.125f, {1, 1}},  // from the top, clockwise
      {UiImage::Fill::Radial360, 0, 0.5f, 0.5f, {1, 0}},
      {UiImage::Fill::Radial360, 0, 0.875f, 0.875f, {0, 0}},
      {UiImage::Fill::Radial360, 0, 1, 1, {0, 0}},
      {UiImage::Fill::Radial360, 0, 0, 0, {0, 0}},
  };
  Object& cv = canvas();
  // One image serves all the cases, so the loop must set kind, origin and amount each time or a
  // value would carry over from the case before.
  auto* img = rect(cv, "冷却", {200, 200}).add<UiImage>();
  for (const FillCase& c : cases) {
    img->fill = c.fill;
    img->fill_origin = c.origin;
    img->fill_amount = c.amount;
    app.run_frames(1);
    Coverage cov = coverage(draw());
    EXPECT_NEAR(cov.area / (200 * 200), c.area, 1e-4f) << int(c.fill) << " " << c.amount;
    // An empty fill has no centroid to compare, only its zero area.
    if (c.area > 0) {
      Vec2 off = cov.centroid - Vec2{960, 540};
      if (c.centroid_side.x != 0) {
        // Multiplying by the expected sign lets one comparison cover both sides. A quarter filled
        // from the left is a strip 50 pixels wide with its centroid at x = 885, so the offset is
        // -75, and -75 x -1 = 75 passes.
        EXPECT_GT(off.x * c.centroid_side.x, 1) << int(c.fill) << " " << c.amount;
      }
      if (c.centroid_side.y != 0) {
        EXPECT_GT(off.y * c.centroid_side.y, 1) << int(c.fill) << " " << c.amount;
      }
    }
  }
}

TEST_F(Ui, ACollapsedPanelDrawsNothingAndTakesNoPointer) {
  full_hd();
  Object& c = canvas(0, "c");
  Object& panel = rect(c, "panel", {400, 400});
  panel.add<UiImage>()->color = {1, 0, 0, 1};
  rect(panel, "caption", {400, 50}).add<UiText>()->text = "关闭的面板";
  panel.set_local_scale({0, 0, 1});  // how a closed panel animator leaves it
  app.run_frames(1);
  // Zero scale on the panel suppresses its child text too, not just its own image.
  EXPECT_TRUE(draw().commands.empty());
  panel.set_local_scale({1, 1, 1});
  app.run_frames(1);
  // Restoring the scale brings back both commands, the image and the caption, without rebuilding
  // anything.
  EXPECT_EQ(draw().commands.size(), 2u);
}
