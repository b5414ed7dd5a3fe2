/*
 * Counts, cuts, screens and escapes UTF-8 text byte by byte, without decoding or validating it.
 * Malformed input therefore gives some result, never an error.
 */
#include "server/text.h"

#include <cstdint>
#include <cstdio>

namespace server {
namespace {
// Bytes after the first of a character have the form 10xxxxxx. In C3 A9, A9 & C0 is 80 and
// continues; C3 & C0 is C0 and starts one.
bool continuation(char c) { return (static_cast<uint8_t>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t code_points(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if (!continuation(c)) ++n;
  return n;
}

std::string cut_to_code_points(std::string_view text, std::size_t max) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (continuation(text[i])) continue;
    // Cuts only where the next character starts, so none is split: "aéb" with max 2 stops at byte
    // 3 and keeps "aé".
    if (seen == max) return std::string(text.substr(0, i));
    ++seen;
  }
  return std::string(text);
}

bool has_control_characters(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<uint8_t>(text[i]);
    if (b < 0x20 || b == 0x7F) return true;
    // U+0080..U+009F are C2 80..C2 9F in UTF-8.
    if (b == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<uint8_t>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<uint8_t>(text[i]);
    // Doubled so that a typed backslash cannot be mistaken for an escape written below.
    if (b == '\\') {
      out += "\\\\";
    } else if (b == '\n') {
      out += "\\n";
    } else if (b == '\t') {
      out += "\\t";
    } else if (b < 0x20 || b == 0x7F) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02x", b);
      out += esc;
    } else if (b == 0xC2 && i + 1 < text.size() && static_cast<uint8_t>(text[i + 1]) >= 0x80 &&
               static_cast<uint8_t>(text[i + 1]) <= 0x9F) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<uint8_t>(text[i + 1]));
      out += esc;
      ++i;
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

}  // namespace server
