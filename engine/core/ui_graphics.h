// Images and labels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/ui_base.h"

namespace eng {

/// A coloured rectangle, textured when `sprite` names an image
/// ("Texture/UI/..."). The fill amount (0..1) shows part of it:
/// Horizontal grows from the left (origin 1: from the right), Vertical from
/// the bottom (origin 1: from the top), Radial360 sweeps around the centre
/// starting at the top (origin 1 right, 2 bottom, 3 left), clockwise unless
/// `clockwise` is false, like a cooldown overlay.
/// preserve_aspect fits the sprite inside the rectangle at the aspect of
/// `sprite_size` (ignored while sprite_size is unknown, i.e. zero).
class UiImage : public Comp<UiImage, UiWidget> {
 public:
  enum class Fill : uint8_t { None, Horizontal, Vertical, Radial360 };
  Color color{1, 1, 1, 1};
  std::string sprite;
  Vec2 sprite_size{0, 0};
  Fill fill = Fill::None;
  float fill_amount = 1;
  int fill_origin = 0;
  bool clockwise = true;
  bool preserve_aspect = false;

  void ui_draw(UiDrawContext& ctx) override;
  /// The rectangle the image covers inside `r` (preserve_aspect applied).
  ScreenRect drawn_rect(const ScreenRect& r) const;
};

/// A label. The font size is in reference pixels and scales with the
/// canvas. With rich_text, `<color=#RRGGBB>` tags colour parts of it (see
/// ui::parse_rich_text). "\n" breaks lines; wrap breaks at the width.
/// Not a raycast target by default, so labels never steal the pointer from
/// the button or slot they sit on.
class UiText : public Comp<UiText, UiWidget> {
 public:
  UiText() { raycast_target = false; }
  std::string text;
  Color color{1, 1, 1, 1};
  int font_size = 24;
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = false;
  bool rich_text = true;

  /// The runs the label draws with (colour tags applied, base colour `color`).
  std::vector<TextRun> runs() const;
  /// Size of the shown text in reference pixels, as the backend measures it.
  Vec2 preferred_size() const;

  void ui_draw(UiDrawContext& ctx) override;
};

namespace ui {
/// A plain or textured quad covering `r`; uv is (u0, v0, u1, v1) with v0 the top.
void draw_quad(DrawList& out, const ScreenRect& r, Color c, const std::string& texture = {},
               float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);
/// Colour times tint times alpha.
Color shade(Color c, Color tint, float alpha);
/// Font size in screen pixels for a size in reference pixels (at least 1).
int screen_font_size(int reference_size, float scale);
}  // namespace ui

}  // namespace eng
