// Server text made fit for a label.
#include "game/network/服务器文本.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs raw strings through 整理 with a length limit and compares the exact bytes that come back,
// covering broken UTF-8, control characters and the cut.
TEST(服务器文本, CleansAndCapsByCodePoints) {
  struct 例 {
    const char* 名称;
    std::string 原文;
    // Counted in code points, not bytes: a limit of 3 keeps 一二三, which is nine bytes.
    size_t 上限;
    std::string 结果;
  };
  const 例 cases[] = {
      {"plain text stays", "今日更新: 新机型", 100, "今日更新: 新机型"},
      {"damaged bytes read as U+FFFD", "a\xC3(b\xF0\x9F", 100, "a\xEF\xBF\xBD(b\xEF\xBF\xBD"},
      {"controls dropped, line breaks kept, tabs as spaces", "一\r\n二\x07\t三\x7F", 100, "一\n二 三"},
      {"cut after whole code points", "一二三四五", 3, "一二三"},
      {"an emoji is one code point", "\xF0\x9F\x98\x80" "ab", 2, "\xF0\x9F\x98\x80" "a"},
      {"a cut never splits a replacement", "\xFF\xFFz", 1, "\xEF\xBF\xBD"},
      {"empty", "", 5, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.名称);
    EXPECT_EQ(服务器文本::整理(c.原文, c.上限), c.结果);
  }
}

}  // namespace
