/*
 * Turns tagged labels into colour runs and edits UTF-8 by whole code points. parse_rich_text scans
 * once and flushes plain stretches through RunBuilder, and strip_rich_text joins the text of those
 * same runs, so both agree on what a tag is. The UTF-8 functions all advance by code_point_size,
 * which returns at least 1, so their loops end on malformed input too.
 */
#include "engine/core/ui_text.h"

namespace eng::ui {

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

/// Byte length of the code point starting at s[i] (1 for a malformed byte).
size_t code_point_size(std::string_view s, size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length: 0xE4 >> 4 is 0xE, so 3 bytes. If the string ends early or a
  // continuation byte is wrong, the lead counts alone as 1.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  if (i + n > s.size()) return 1;
  for (size_t k = 1; k < n; ++k)
    if (!is_continuation(static_cast<unsigned char>(s[i + k]))) return 1;
  return n;
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

class RunBuilder {
 public:
  explicit RunBuilder(std::vector<TextRun>& out) : out_(out) {}
  void add(std::string_view text, Color c) {
    if (text.empty()) return;
    if (!out_.empty() && out_.back().color == c) {
      out_.back().text.append(text);
      return;
    }
    out_.push_back(TextRun{std::string(text), c});
  }

 private:
  std::vector<TextRun>& out_;
};

}  // namespace

bool parse_hex_color(std::string_view s, Color& out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  int v[4] = {255, 255, 255, 255};
  // Seven characters give k = 0, 1, 2 and leave alpha at 255; nine also fill v[3].
  for (size_t k = 0; k * 2 + 1 < s.size(); ++k) {
    int hi = hex_digit(s[1 + k * 2]), lo = hex_digit(s[2 + k * 2]);
    if (hi < 0 || lo < 0) return false;
    v[k] = hi * 16 + lo;
  }
  out = Color::rgb8(v[0], v[1], v[2], v[3]);
  return true;
}

std::vector<TextRun> parse_rich_text(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  RunBuilder b(runs);
  std::vector<Color> stack;  // colours outside the open tags
  Color cur = base;
  size_t plain_start = 0;  // start of text not yet emitted
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    std::string_view rest = text.substr(i);
    if (rest.starts_with(kOpen)) {
      size_t end = rest.find('>');
      Color c;
      if (end != std::string_view::npos && parse_hex_color(rest.substr(kOpen.size(), end - kOpen.size()), c)) {
        b.add(text.substr(plain_start, i - plain_start), cur);
        stack.push_back(cur);
        // Scaled by the base alpha and not the enclosing tag's, so nesting doesn't compound: with
        // base alpha 0.5, an opaque tag inside another still gives 0.5.
        c.a *= base.a;
        cur = c;
        i += end + 1;
        plain_start = i;
        continue;
      }
    } else if (rest.starts_with(kClose) && !stack.empty()) {
      b.add(text.substr(plain_start, i - plain_start), cur);
      cur = stack.back();
      stack.pop_back();
      i += kClose.size();
      plain_start = i;
      continue;
    }
    // plain_start stays put, so the bracket is emitted with the text around it.
    ++i;  // not a tag we know: the bracket is text
  }
  b.add(text.substr(plain_start), cur);
  return runs;
}

std::string strip_rich_text(std::string_view text) {
  std::string out;
  for (const TextRun& r : parse_rich_text(text, Color{})) out += r.text;
  return out;
}

size_t utf8_length(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i += code_point_size(s, i)) ++n;
  return n;
}

bool utf8_pop_back(std::string& s) {
  if (s.empty()) return false;
  // Walk forward so a malformed tail loses one byte, never a good code point.
  size_t last = 0;
  for (size_t i = 0; i < s.size(); i += code_point_size(s, i)) last = i;
  s.erase(last);
  return true;
}

std::string_view utf8_prefix(std::string_view s, size_t n) {
  size_t i = 0;
  // Stops at the end of the string, so a large n returns all of s.
  for (size_t k = 0; k < n && i < s.size(); ++k) i += code_point_size(s, i);
  return s.substr(0, i);
}

}  // namespace eng::ui
