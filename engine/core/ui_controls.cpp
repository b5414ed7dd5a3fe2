/*
 * Implements the button, slider, dropdown and one-line input field. Slider, dropdown and text
 * values pass through setters that limit the input and raise on_changed only when the stored value
 * really changes; slider drags and typed text use the same setters. The open dropdown and the
 * focused field are single references in the engine's UI state, so opening or focusing one
 * replaces the other. The drawing code appends to the draw list and leaves out what linked child
 * widgets already show.
 */
#include "engine/core/ui_controls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/ui_internal.h"
#include "engine/core/ui_text.h"

namespace eng {

namespace {
ScreenRect rect_of(const Object& o) {
  const UiRect* r = o.get<UiRect>();
  // Without a UiRect the result is an empty box at the object's position, which gives a slider the
  // fraction 0.
  return r ? r->screen_rect() : ScreenRect{o.position2().x, o.position2().y, 0, 0};
}

void draw_label(UiDrawContext& ctx, const ScreenRect& box, const std::string& text, Color c, int font_px,
                TextAlign align = TextAlign::Left) {
  if (text.empty() || c.a <= 0) return;
  DrawText t;
  t.runs.push_back(TextRun{text, c});
  t.x = box.x;
  t.y = box.y;
  t.w = box.w;
  t.h = box.h;
  t.font_size = font_px;
  t.align = align;
  t.valign = TextVAlign::Middle;
  ctx.out.add_text(std::move(t));
}

ScreenRect inset(const ScreenRect& r, float dx) { return {r.x + dx, r.y, std::max(0.0f, r.w - 2 * dx), r.h}; }
}  // namespace

// ---------------------------------------------------------------- button

void UiButton::click() {
  if (is_interactable()) on_click.raise();
}

// ---------------------------------------------------------------- slider

void UiSlider::set_value(float v, bool notify) {
  // The limits may be given in either order, while std::clamp needs the lower one first. NaN is
  // replaced beforehand because clamp would let it through.
  float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (whole_numbers) v = std::round(v);
  if (v == value_) {
    // Refreshed even without a change, because the limits or the direction may differ since the
    // last call.
    update_visuals();
    return;
  }
  value_ = v;
  update_visuals();
  if (notify) on_changed.raise(value_);
}

float UiSlider::normalized_value() const {
  // Equal limits would divide zero by zero. Reversed limits work: from 10 to 0, the value 4 gives
  // -6 / -10 = 0.6.
  if (max_value == min_value) return 0;
  return clamp01((value_ - min_value) / (max_value - min_value));
}

void UiSlider::set_normalized_value(float t, bool notify) {
  set_value(min_value + (max_value - min_value) * clamp01(t), notify);
}

// On a track at x = 100 and 200 wide, a pointer at 150 gives 0.25, or 0.75 from right to left. A
// pointer beyond the track gives a fraction outside 0–1, which set_normalized_value clamps, so a
// drag past the end stays at the limit.
void UiSlider::set_from_pointer(Vec2 p) {
  ScreenRect r = rect_of(object());
  float t = 0;
  switch (direction) {
    case Direction::LeftToRight: t = r.w > 0 ? (p.x - r.x) / r.w : 0; break;
    case Direction::RightToLeft: t = r.w > 0 ? 1 - (p.x - r.x) / r.w : 0; break;
    case Direction::BottomToTop: t = r.h > 0 ? (p.y - r.y) / r.h : 0; break;
    case Direction::TopToBottom: t = r.h > 0 ? 1 - (p.y - r.y) / r.h : 0; break;
  }
  set_normalized_value(t, true);
}

void UiSlider::ui_pointer_down(const UiPointer& p) {
  // The base call counts the press, which held_down() and the pressed tint depend on.
  UiSelectable::ui_pointer_down(p);
  set_from_pointer(p.position);
}

void UiSlider::ui_drag(const UiPointer& p) { set_from_pointer(p.position); }

// Works through anchors, so the layout follows the track's size. At t = 0.25 the fill spans 0 to
// 0.25, or 0.75 to 1 when reversed; the handle gets equal anchors and so sits at a single point of
// the axis.
void UiSlider::update_visuals() {
  const float t = normalized_value();
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  if (UiRect* f = fill_rect.get()) {
    float& lo = horizontal ? f->anchor_min.x : f->anchor_min.y;
    float& hi = horizontal ? f->anchor_max.x : f->anchor_max.y;
    lo = reversed ? 1 - t : 0;
    hi = reversed ? 1 : t;
  }
  if (UiRect* h = handle_rect.get()) {
    float at = reversed ? 1 - t : t;
    (horizontal ? h->anchor_min.x : h->anchor_min.y) = at;
    (horizontal ? h->anchor_max.x : h->anchor_max.y) = at;
  }
}

void UiSlider::ui_draw(UiDrawContext& ctx) {
  if (fill_rect || handle_rect) return;  // the children show it
  const ScreenRect& r = ctx.rect;
  const float t = normalized_value();
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  ui::draw_quad(ctx.out, r, ui::shade(track_color, ctx.tint, ctx.alpha));
  ScreenRect fill = r;
  if (horizontal) {
    fill.w = r.w * t;
    if (reversed) fill.x = r.x + r.w - fill.w;
  } else {
    fill.h = r.h * t;
    if (reversed) fill.y = r.y + r.h - fill.h;
  }
  ui::draw_quad(ctx.out, fill, ui::shade(fill_color, ctx.tint, ctx.alpha));
  float k = horizontal ? r.h : r.w;  // a square knob as thick as the track
  float at = reversed ? 1 - t : t;
  // The knob is centred on the value, so half of it sticks out at either end: on a 200 × 20 track
  // at x = 0, t = 0.25 puts it from 40 to 60.
  ScreenRect knob = horizontal ? ScreenRect{r.x + r.w * at - k * 0.5f, r.y, k, k}
                               : ScreenRect{r.x, r.y + r.h * at - k * 0.5f, k, k};
  ui::draw_quad(ctx.out, knob, ui::shade(knob_color, ctx.tint, ctx.alpha));
}

// ---------------------------------------------------------------- dropdown

void UiDropdown::set_value(int index, bool notify) {
  int n = int(options.size());
  // With three options an index of 7 becomes 2; an empty list has no valid index and settles on 0.
  index = n == 0 ? 0 : std::clamp(index, 0, n - 1);
  if (index == value_) {
    // The same index can carry a new text or picture after the options change, so the caption is
    // rebuilt anyway.
    refresh_caption();
    return;
  }
  value_ = index;
  refresh_caption();
  if (notify) on_changed.raise(value_);
}

void UiDropdown::add_options(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back(UiOption{t, {}});
  refresh_caption();
}

void UiDropdown::clear_options() {
  options.clear();
  // The selection is reset without raising on_changed.
  value_ = 0;
  refresh_caption();
}

void UiDropdown::refresh_caption() {
  // An empty list still leaves value_ at 0, so the index is checked before use and o is null when
  // nothing is selected.
  const UiOption* o = value_ >= 0 && value_ < int(options.size()) ? &options[size_t(value_)] : nullptr;
  if (UiText* t = caption_text.get()) t->text = !caption.empty() ? caption : o ? o->text : std::string();
  if (UiImage* im = caption_image.get()) {
    im->sprite = o ? o->picture : std::string();
    // Without a picture the image widget is switched off, and the next option that has one
    // switches it on again.
    im->set_enabled(!im->sprite.empty());
  }
}

bool UiDropdown::is_open() const { return ui::state(engine()).open_dropdown == this; }

void UiDropdown::show() {
  if (!is_interactable()) return;
  ui::state(engine()).open_dropdown = Ref<UiDropdown>(this);
}

void UiDropdown::hide() {
  ui::State& st = ui::state(engine());
  // Closes only its own list, so hiding this dropdown leaves another one open.
  if (st.open_dropdown == this) st.open_dropdown.reset();
}

float UiDropdown::row_height() const {
  // item_height is in local units and the result in screen pixels: 30 at a world scale of 0.5
  // gives 15. Without an item height, a row is as tall as the dropdown itself.
  if (item_height > 0) return item_height * std::fabs(object().world_scale().y);
  return rect_of(object()).h;
}

ScreenRect UiDropdown::list_rect() const {
  ScreenRect r = rect_of(object());
  float h = row_height() * float(options.size());
  ScreenRect below{r.x, r.y - h, r.w, h};
  float screen_h = float(engine().platform().height());
  // Opens upwards only if the list would leave the bottom of the screen and fits above. A 30 pixel
  // high dropdown at y = 100 with a 150 pixel list would reach -50, so the list starts at 130. If
  // neither side fits, it stays below.
  if (below.y < 0 && r.y + r.h + h <= screen_h) return {r.x, r.y + r.h, r.w, h};
  return below;
}

ScreenRect UiDropdown::item_rect(int index) const {
  ScreenRect l = list_rect();
  float row = row_height();
  // Screen y points up, so item 0 is the top row: in a list 90 high with rows of 30, item 0 starts
  // 60 above the list's bottom and item 2 at 0.
  return {l.x, l.y + l.h - row * float(index + 1), l.w, row};
}

int UiDropdown::item_at(Vec2 p) const {
  ScreenRect l = list_rect();
  float row = row_height();
  if (options.empty() || row <= 0 || !l.contains(p)) return -1;
  // Inverse of item_rect. contains() accepts the bottom edge, where 90 / 30 would give row 3 of
  // three, so the result is clamped to 2.
  return std::clamp(int((l.y + l.h - p.y) / row), 0, int(options.size()) - 1);
}

void UiDropdown::ui_click(const UiPointer&) {
  if (is_open()) hide();
  else show();
}

void UiDropdown::ui_draw(UiDrawContext& ctx) {
  const ScreenRect& r = ctx.rect;
  const int font = ui::screen_font_size(font_size, ctx.scale.y);
  const float pad = 8 * std::fabs(ctx.scale.x);
  const UiOption* o = value_ >= 0 && value_ < int(options.size()) ? &options[size_t(value_)] : nullptr;
  Color tc = ui::shade(text_color, ctx.text_tint, ctx.alpha);
  float text_left = pad;
  if (o && !o->picture.empty() && !caption_image) {
    float s = r.h - pad;
    ui::draw_quad(ctx.out, {r.x + pad, r.y + pad * 0.5f, s, s}, ui::shade(Color{}, ctx.tint, ctx.alpha), o->picture);
    text_left += s + pad;
  }
  const std::string* label = !caption.empty() ? &caption : o ? &o->text : nullptr;
  // The width left out at the right, one dropdown height, is reserved for the arrow.
  if (label && !caption_text) draw_label(ctx, {r.x + text_left, r.y, std::max(0.0f, r.w - text_left - r.h), r.h}, *label, tc, font);
  // A small downward triangle at the right end.
  float a = r.h * 0.3f;
  Vec2 c{r.x + r.w - r.h * 0.5f, r.y + r.h * 0.5f};
  ctx.out.add_triangle({}, Vertex{{c.x - a * 0.5f, c.y + a * 0.3f}, tc, {}}, Vertex{{c.x, c.y - a * 0.4f}, tc, {}},
                       Vertex{{c.x + a * 0.5f, c.y + a * 0.3f}, tc, {}});
}

// Rows come from item_rect, the same geometry item_at uses, so the highlight matches the row that
// is hit. A hovered_item of -1 highlights nothing.
void UiDropdown::draw_list(UiDrawContext& ctx, int hovered_item) {
  ScreenRect l = list_rect();
  ui::draw_quad(ctx.out, l, ui::shade(list_color, Color{}, ctx.alpha));
  const int font = ui::screen_font_size(font_size, ctx.scale.y);
  const float pad = 8 * std::fabs(ctx.scale.x);
  for (int i = 0; i < int(options.size()); ++i) {
    ScreenRect row = item_rect(i);
    if (i == hovered_item) ui::draw_quad(ctx.out, row, ui::shade(highlight_color, Color{}, ctx.alpha));
    float left = pad;
    if (i == value_) {
      float m = row.h * 0.3f;
      ui::draw_quad(ctx.out, {row.x + left, row.y + (row.h - m) * 0.5f, m, m}, ui::shade(check_color, Color{}, ctx.alpha));
    }
    // The check mark's space is skipped on every row, ticked or not, so that the contents line up.
    left += row.h * 0.3f + pad;
    const UiOption& o = options[size_t(i)];
    if (!o.picture.empty()) {
      float s = row.h - pad;
      ui::draw_quad(ctx.out, {row.x + left, row.y + pad * 0.5f, s, s}, Color{1, 1, 1, ctx.alpha}, o.picture);
      left += s + pad;
    }
    draw_label(ctx, {row.x + left, row.y, std::max(0.0f, row.w - left), row.h}, o.text,
               ui::shade(text_color, Color{}, ctx.alpha), font);
  }
}

// ---------------------------------------------------------------- input field

void UiInputField::set_text(std::string s, bool notify) {
  // A limit of 0 means unlimited. The cut comes before the comparison, so text that differs only
  // beyond the limit raises no event.
  if (char_limit > 0 && ui::utf8_length(s) > char_limit) s = std::string(ui::utf8_prefix(s, char_limit));
  if (s == text_) return;
  text_ = std::move(s);
  if (notify) on_changed.raise(text_);
}

bool UiInputField::focused() const { return ui::state(engine()).focused == this; }

void UiInputField::focus() {
  ui::State& st = ui::state(engine());
  if (st.focused == this) return;
  // The other field must let go first: its unfocus() stops the platform's text input, which would
  // undo the start below if it ran later.
  if (UiInputField* other = st.focused.get()) other->unfocus();
  st.focused = Ref<UiInputField>(this);
  st.focus_time = engine().time().unscaled_now();
  engine().platform().start_text_input();
}

void UiInputField::unfocus() {
  ui::State& st = ui::state(engine());
  // A field without focus must not stop the text input that belongs to another one.
  if (st.focused != this) return;
  st.focused.reset();
  engine().platform().stop_text_input();
}

void UiInputField::type(const std::string& utf8) {
  std::string add;
  for (char ch : utf8) {
    // Read as unsigned so that the bytes of multi-byte UTF-8 characters, all 0x80 or above, pass
    // the test even where char is signed.
    auto b = static_cast<unsigned char>(ch);
    if (b >= 0x20 && b != 0x7F) add.push_back(ch);  // one line: no control characters
  }
  if (add.empty()) return;
  if (char_limit > 0) {
    size_t have = ui::utf8_length(text_);
    // This return also keeps the unsigned subtraction below from wrapping around. With a limit of
    // 5 and 3 characters present, only the first 2 of a longer paste are added.
    if (have >= char_limit) return;
    add = std::string(ui::utf8_prefix(add, char_limit - have));
  }
  set_text(text_ + add);
}

void UiInputField::backspace() {
  // Edits a copy, because set_text compares against text_ and would see no change if it had been
  // shortened in place.
  std::string s = text_;
  if (ui::utf8_pop_back(s)) set_text(std::move(s));
}

void UiInputField::submit() {
  // The copy keeps the submitted string intact if a listener changes the field. Focus is released
  // before raising, so a listener can focus this or another field and have it last.
  std::string t = text_;
  unfocus();
  on_submit.raise(t);
}

void UiInputField::ui_pointer_down(const UiPointer& p) {
  UiSelectable::ui_pointer_down(p);
  // A locked field still counts the press through the base call but takes no focus.
  if (is_interactable()) focus();
}

void UiInputField::ui_draw(UiDrawContext& ctx) {
  const ScreenRect& r = ctx.rect;
  if (r.w <= 0 || r.h <= 0) return;
  const int font = ui::screen_font_size(font_size, ctx.scale.y);
  const float pad = padding * std::fabs(ctx.scale.x);
  ScreenRect box = inset(r, pad);
  DrawCommand clip;
  clip.kind = DrawCommand::ClipPush;
  clip.clip[0] = r.x;
  clip.clip[1] = r.y;
  clip.clip[2] = r.w;
  clip.clip[3] = r.h;
  // Each push needs the pop at the end of this method, so the early return for an empty rectangle
  // stands above it.
  ctx.out.commands.push_back(clip);
  // The width drives both scrolling and caret: a text of 130 in a box of 100 shifts left by 30,
  // which puts the caret at the box's right edge.
  float text_w = text_.empty() ? 0 : engine().platform().text_measure().measure(text_, font).x;
  // Keep the end of a long text (where the caret is) in view.
  float shift = std::max(0.0f, text_w - box.w);
  if (text_.empty())
    draw_label(ctx, box, placeholder, ui::shade(placeholder_color, ctx.text_tint, ctx.alpha), font);
  else
    draw_label(ctx, {box.x - shift, box.y, box.w + shift, box.h}, text_, ui::shade(text_color, ctx.text_tint, ctx.alpha),
               font);
  if (focused()) {
    double t = engine().time().unscaled_now() - ui::state(engine()).focus_time;
    // The caret shows for the first half of each second since focus: visible at 2.3, hidden at
    // 2.7. Unscaled time keeps it blinking while the game is paused.
    if (std::fmod(t, 1.0) < 0.5) {
      float h = float(font) * 1.2f;
      ui::draw_quad(ctx.out, {box.x + text_w - shift, r.y + (r.h - h) * 0.5f, std::max(1.0f, float(font) / 12), h},
                    ui::shade(caret_color, Color{}, ctx.alpha));
    }
  }
  DrawCommand pop;
  pop.kind = DrawCommand::ClipPop;
  ctx.out.commands.push_back(pop);
}

}  // namespace eng
