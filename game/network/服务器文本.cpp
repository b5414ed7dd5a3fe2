#include "game/network/服务器文本.h"

#include "engine/core/ui_text.h"
#include "proto/codec/Utf8.h"

std::string 服务器文本::整理(std::string_view text, size_t 最长字数) {
  const std::string clean = Protocol::sanitize_utf8(text);
  std::string out;
  out.reserve(clean.size());
  for (char c : clean) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\t') out += ' ';
    else if (c == '\n' || (u >= 0x20 && u != 0x7F)) out += c;
    // Other C0 controls and DEL are dropped; bytes of multi-byte sequences are >= 0x80.
  }
  if (out.size() > 最长字数) out = std::string(eng::ui::utf8_prefix(out, 最长字数));
  return out;
}
