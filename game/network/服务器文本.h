// Text that came from the server, made fit for a label: valid UTF-8, no
// control characters but line breaks, and no longer than the label can hold.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

class 服务器文本 {
 public:
  /// Longest texts, in code points.
  static constexpr size_t 公告上限 = 600;
  static constexpr size_t 名称上限 = 32;
  static constexpr size_t 留言上限 = 200;

  /// Damaged UTF-8 read as U+FFFD, control characters dropped (line breaks kept,
  /// tabs as spaces), then cut to the first 最长字数 code points.
  static std::string 整理(std::string_view text, size_t 最长字数);
};
