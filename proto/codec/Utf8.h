// Text on the wire is UTF-8; damaged sequences are read as U+FFFD.
#pragma once
#include <string>
#include <string_view>

namespace Protocol {

/// Whether the bytes are well-formed UTF-8 throughout (no overlong forms, surrogates,
/// code points above U+10FFFF, stray or missing continuation bytes). One pass, many
/// bytes at a time: almost all text on the wire is sound and is then copied as it is.
bool valid_utf8(std::string_view bytes);

/// The text with every ill-formed UTF-8 sequence (overlong forms, surrogates, code
/// points above U+10FFFF, stray or missing continuation bytes) replaced by U+FFFD,
/// one replacement per maximal ill-formed part.
std::string sanitize_utf8(std::string_view bytes);

}  // namespace Protocol
