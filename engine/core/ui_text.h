// Text helpers for the UI: colour tags in labels and UTF-8 editing for
// input fields. Pure functions, no engine state.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/math.h"

namespace eng::ui {

/// Splits a label into colour runs. `<color=#RRGGBB>` and `<color=#RRGGBBAA>`
/// open a colour (hex digits in either case), `</color>` returns to the
/// colour outside it, and tags nest. A tagged run's alpha is the tag's alpha
/// times the base alpha, so a fading label fades its coloured parts too.
/// Anything else in angle brackets (other tags, a bad colour, a stray
/// `</color>`, a `<` without `>`) stays in the text as written. A colour
/// left open runs to the end. "\n" is kept; the renderer breaks lines there.
/// Adjacent runs of one colour merge and empty runs are dropped.
std::vector<TextRun> parse_rich_text(std::string_view text, Color base);

/// The text a label shows once its colour tags are taken out.
std::string strip_rich_text(std::string_view text);

/// Parses "#RRGGBB" or "#RRGGBBAA"; false (and `out` untouched) otherwise.
bool parse_hex_color(std::string_view s, Color& out);

/// Number of UTF-8 code points (a malformed byte counts as one).
size_t utf8_length(std::string_view s);
/// Removes the last whole code point; false when `s` was empty.
bool utf8_pop_back(std::string& s);
/// The first `n` code points of `s`.
std::string_view utf8_prefix(std::string_view s, size_t n);

}  // namespace eng::ui
