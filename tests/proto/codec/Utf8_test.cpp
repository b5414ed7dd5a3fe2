// Text checks on the wire: the validator reads long texts 32 bytes at a time, so each
// sound or damaged sequence is tried at every place of a block, across the seam
// between two blocks and against the end of the text, after plain and Chinese text.
#include "proto/codec/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Protocol::sanitize_utf8;
using Protocol::valid_utf8;

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

// One sequence with its expected reading. Sound and damaged cases share the table, and a case is
// sound exactly when clean equals bytes.
struct Case {
  const char* what;
  std::string bytes;
  std::string clean;  // what the text reads as; the bytes themselves when sound
};

// A damaged sequence costs one U+FFFD for each longest start of a possible character, and one for
// each byte that fits nowhere. F0 9F 98 before "A" is one cut character, so one mark; in E0 80 AF
// the 80 can't follow E0, so the three bytes give three marks.
const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"ASCII", "A", "A"},
      {"U+0080", "\xC2\x80", "\xC2\x80"},
      {"U+07FF", "\xDF\xBF", "\xDF\xBF"},
      {"U+0800", "\xE0\xA0\x80", "\xE0\xA0\x80"},
      {"a Chinese character", "\xE4\xB8\xAD", "\xE4\xB8\xAD"},
      {"U+D7FF, below the surrogates", "\xED\x9F\xBF", "\xED\x9F\xBF"},
      {"U+E000, above the surrogates", "\xEE\x80\x80", "\xEE\x80\x80"},
      {"U+FFFD itself", R, R},
      {"U+10000", "\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},
      {"an emoji", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"overlong two-byte form", "\xC0\xAF", R + R},
      {"overlong C1", "\xC1\xBF", R + R},
      {"overlong three-byte form", "\xE0\x80\xAF", R + R + R},
      {"overlong four-byte form", "\xF0\x80\x80\x80", R + R + R + R},
      {"surrogate", "\xED\xA0\x80", R + R + R},
      {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
      {"lead byte F5", "\xF5\x80\x80\x80", R + R + R + R},
      {"byte F8", "\xF8", R},
      {"byte FF", "\xFF", R},
      {"stray continuation", "\x80", R},
      {"stray last continuation", "\xBF", R},
      {"continuation after a complete pair", "\xC3\xA9\xA9", "\xC3\xA9" + R},
      {"two-byte lead before ASCII", "\xC3" "A", R + "A"},
      {"three-byte lead cut after two", "\xE4\xB8" "A", R + "A"},
      {"four-byte lead cut after three", "\xF0\x9F\x98" "A", R + "A"},
      {"three-byte lead before a lead", "\xE4\xE4\xB8\xAD", R + "\xE4\xB8\xAD"},
  };
  return all;
}

// The shift of 0 to 63 moves each sequence over two blocks' worth of offsets. With no opening and
// a shift of 31, a four-byte emoji takes bytes 31 to 34 and straddles the seam at 32.
TEST(Utf8, EverySequenceReadsTheSameAtEveryPlaceOfABlock) {
  const std::string chinese = "\xE6\xAC\xA2\xE8\xBF\x8E\xE6\x9D\xA5\xE5\x88\xB0";  // 欢迎来到
  // The second opening is 36 bytes, longer than a block, so the sequence is also met after a block
  // of multi-byte text.
  const std::vector<std::string> openings = {"", chinese + chinese + chinese};
  // An ending must not begin with a continuation byte, or it could complete a cut sequence and
  // change the expected text. The empty one leaves the sequence at the very end, and the two long
  // ones, 40 and 48 bytes, put more than a block after it.
  const std::vector<std::string> endings = {"", "z", std::string(40, 'z'), chinese + chinese + chinese + chinese};
  for (const Case& c : cases())
    for (const std::string& opening : openings)
      for (std::size_t shift = 0; shift < 64; ++shift)
        for (const std::string& ending : endings) {
          const std::string before = opening + std::string(shift, 'a');
          const std::string text = before + c.bytes + ending;
          const bool sound = c.clean == c.bytes;
          // ASSERT stops at the first failure, which would otherwise be repeated for many shifts
          // and endings.
          ASSERT_EQ(valid_utf8(text), sound) << c.what << " after " << before.size() << " bytes, " << ending.size() << " after";
          ASSERT_EQ(sanitize_utf8(text), before + c.clean + ending)
              << c.what << " after " << before.size() << " bytes, " << ending.size() << " after";
        }
}

TEST(Utf8, ATextCutInsideASequenceIsDamagedAtItsEnd) {
  const std::string chinese = "\xE4\xB8\xAD";
  for (std::size_t length = 1; length < 100; ++length) {
    std::string text;
    while (text.size() < length) text += chinese;
    text.resize(length);
    // The character is three bytes long, so just the multiples of three end on a whole one. A
    // length of 5 keeps one character and the cut pair E4 B8, which reads as a single U+FFFD, as
    // does the lone E4 at length 4.
    const bool whole = length % 3 == 0;
    EXPECT_EQ(valid_utf8(text), whole) << length;
    EXPECT_EQ(sanitize_utf8(text), whole ? text : text.substr(0, length - length % 3) + R) << length;
  }
}

}  // namespace
