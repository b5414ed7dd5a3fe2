// Checks and cuts for the texts players send: counted in code points, not bytes.
// Texts from the wire are already well-formed UTF-8 (the decoder replaces damage).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// Number of code points (continuation bytes are not counted).
std::size_t code_points(std::string_view text);

/// The text cut after `max` code points, never inside a sequence.
std::string cut_to_code_points(std::string_view text, std::size_t max);

/// The text holds a C0 or C1 control character or DEL.
bool has_control_characters(std::string_view text);

/// The text for an operator's terminal: control characters and backslashes written
/// as escapes, so stored player text cannot drive the terminal.
std::string printable(std::string_view text);

}  // namespace server
