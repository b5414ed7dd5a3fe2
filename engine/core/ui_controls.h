// Buttons, sliders, dropdowns and input fields. Each is a UiSelectable: it
// takes presses when interactable (itself and its CanvasGroups) and tints
// its image and texts by state. Listeners subscribe to the UiEvent members;
// an instantiated copy starts without listeners.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/ui_base.h"
#include "engine/core/ui_graphics.h"
#include "engine/core/ui_rect.h"

namespace eng {

/// A click is a press and a release over the button by the same pointer.
class UiButton : public Comp<UiButton, UiSelectable> {
 public:
  UiEvent<> on_click;
  /// Clicks from code (a key shortcut): raises on_click when interactable.
  void click();
  void ui_click(const UiPointer&) override { click(); }
};

/// A value between min_value and max_value, set by pressing and dragging
/// along the slider's rectangle. With fill_rect / handle_rect the slider
/// moves those children's anchors to show the value; without them it draws
/// a plain track, fill and knob itself.
class UiSlider : public Comp<UiSlider, UiSelectable> {
 public:
  enum class Direction : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  float min_value = 0, max_value = 1;
  bool whole_numbers = false;
  Ref<UiRect> fill_rect;
  Ref<UiRect> handle_rect;
  Color track_color{0.25f, 0.25f, 0.28f, 1};
  Color fill_color{0.85f, 0.85f, 0.9f, 1};
  Color knob_color{1, 1, 1, 1};
  UiEvent<float> on_changed;

  float value() const { return value_; }
  /// Clamped (and rounded with whole_numbers); on_changed only on a change.
  void set_value(float v, bool notify = true);
  /// 0..1 along the slider.
  float normalized_value() const;
  void set_normalized_value(float t, bool notify = true);

  void on_enable() override { update_visuals(); }
  void ui_pointer_down(const UiPointer& p) override;
  void ui_drag(const UiPointer& p) override;
  void ui_draw(UiDrawContext& ctx) override;

 private:
  void set_from_pointer(Vec2 screen);
  void update_visuals();
  float value_ = 0;
};

struct UiOption {
  std::string text;
  std::string picture;  // optional image path
};

/// A choice among options. A click opens a list of the options below it
/// (above when there is no room); clicking an option selects it and closes
/// the list, a press anywhere else only closes it. One list is open at a
/// time and it draws over every canvas. The chosen option shows in
/// caption_text / caption_image when given, else the dropdown draws it.
class UiDropdown : public Comp<UiDropdown, UiSelectable> {
 public:
  std::vector<UiOption> options;
  UiEvent<int> on_changed;
  Ref<UiText> caption_text;
  Ref<UiImage> caption_image;
  /// Shown in place of the chosen option's text while not empty (a state the
  /// options do not list, such as a window size of the player's own).
  std::string caption;
  int font_size = 24;           // reference pixels
  float item_height = 0;        // reference pixels; 0: the dropdown's own height
  Color text_color{0.1f, 0.1f, 0.1f, 1};
  Color list_color{0.95f, 0.95f, 0.95f, 1};
  Color highlight_color{0.8f, 0.87f, 1, 1};
  Color check_color{0.2f, 0.4f, 0.9f, 1};

  int value() const { return value_; }
  /// Clamped to the options; on_changed only on a change.
  void set_value(int index, bool notify = true);
  void add_options(const std::vector<std::string>& texts);
  void clear_options();
  /// Shows the chosen option in the caption (after options were edited).
  void refresh_caption();

  bool is_open() const;
  void show();
  void hide();
  /// The open list's rectangle and each option's row, on screen.
  ScreenRect list_rect() const;
  ScreenRect item_rect(int index) const;
  /// The option under a screen point of the open list, or -1.
  int item_at(Vec2 screen) const;

  void on_enable() override { refresh_caption(); }
  void on_disable() override { hide(); }
  void ui_click(const UiPointer&) override;
  void ui_draw(UiDrawContext& ctx) override;
  /// Draws the open list (the UI calls this after all canvases).
  void draw_list(UiDrawContext& ctx, int hovered_item);

 private:
  float row_height() const;
  int value_ = 0;
};

/// A one-line text box. A press focuses it and starts the platform's text
/// input (on-screen keyboard or IME); typed text arrives as UTF-8, so a
/// committed IME phrase is appended whole. Backspace removes one code point,
/// Return raises on_submit and ends editing, a press elsewhere ends editing.
/// Control characters are dropped; char_limit counts code points (0: none).
class UiInputField : public Comp<UiInputField, UiSelectable> {
 public:
  std::string placeholder;
  size_t char_limit = 0;
  int font_size = 24;   // reference pixels
  float padding = 8;    // reference pixels at the left and right
  Color text_color{0.1f, 0.1f, 0.1f, 1};
  Color placeholder_color{0.5f, 0.5f, 0.5f, 1};
  Color caret_color{0.1f, 0.1f, 0.1f, 1};
  UiEvent<const std::string&> on_changed;
  UiEvent<const std::string&> on_submit;

  const std::string& text() const { return text_; }
  /// Sets the text (cut to char_limit); on_changed only on a change.
  void set_text(std::string s, bool notify = true);
  /// Empties the field (on_changed when it had text).
  void clear() { set_text({}); }

  bool focused() const;
  void focus();
  void unfocus();

  // ---- editing, called by the UI while focused ----
  void type(const std::string& utf8);
  void backspace();
  void submit();

  void on_disable() override { unfocus(); }
  void ui_pointer_down(const UiPointer& p) override;
  void ui_draw(UiDrawContext& ctx) override;

 private:
  std::string text_;
};

}  // namespace eng
