// Colour tags in labels, and the UTF-8 editing input fields rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ui_text.h"

using namespace eng;

namespace {

constexpr Color kBase{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The runs must match exactly in number, order, text and colour. An empty list means the parser
// returns no run at all, not one run with empty text.
struct RichCase {
  const char* name;
  const char* text;
  Color base;
  std::vector<TextRun> runs;
};

// Text the parser does not accept as a tag stays in the run around it, so "1<size=3>2" is one red
// run and not three. In the alpha case 0x80 is 128, so the run's alpha is 128 / 255 * 0.5, about
// 0.251.
const std::vector<RichCase> kRichCases = {
    {"plain", "伤害 12", kBase, {{"伤害 12", kBase}}},
    {"empty", "", kBase, {}},
    {"one colour", "<color=#FF0000>红</color>", kBase, {{"红", kRed}}},
    {"colour inside plain", "a<color=#00ff00>b</color>c", kBase, {{"a", kBase}, {"b", kGreen}, {"c", kBase}}},
    {"nested", "<color=#FF0000>r<color=#0000FF>b</color>r</color>", kBase, {{"r", kRed}, {"b", kBlue}, {"r", kRed}}},
    {"adjacent of one colour merge", "<color=#FF0000>x</color><color=#FF0000>y</color>", kBase, {{"xy", kRed}}},
    {"alpha in the tag times the label's", "<color=#FF000080>h</color>", Color{1, 1, 1, 0.5f},
     {{"h", Color{1, 0, 0, 128 / 255.0f * 0.5f}}}},
    {"heal number with a line break", "<color=#25DD20>12</color>\n ", kBase,
     {{"12", Color::rgb8(0x25, 0xDD, 0x20)}, {"\n ", kBase}}},
    {"colour left open runs to the end", "a<color=#0000FF>rest", kBase, {{"a", kBase}, {"rest", kBlue}}},
    {"bad hex stays as text", "<color=#GG0000>x</color>", kBase, {{"<color=#GG0000>x</color>", kBase}}},
    {"short hex stays as text", "<color=#F00>x", kBase, {{"<color=#F00>x", kBase}}},
    {"no closing bracket", "<color=#FF0000 x", kBase, {{"<color=#FF0000 x", kBase}}},
    {"unknown tag stays", "<b>粗</b>", kBase, {{"<b>粗</b>", kBase}}},
    {"stray close stays", "a</color>b", kBase, {{"a</color>b", kBase}}},
    {"bad tag inside a good one", "<color=#FF0000>1<size=3>2</color>", kBase, {{"1<size=3>2", kRed}}},
};

}  // namespace

TEST(RichText, SplitsColourRunsAndKeepsWhatItDoesNotKnow) {
  for (const RichCase& c : kRichCases) {
    std::vector<TextRun> got = ui::parse_rich_text(c.text, c.base);
    // A wrong count ends the test here, because the loop below indexes both lists by the same i.
    ASSERT_EQ(got.size(), c.runs.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.runs[i].text) << c.name << " run " << i;
      EXPECT_NEAR(got[i].color.r, c.runs[i].color.r, 1e-6f) << c.name << " run " << i;
      EXPECT_NEAR(got[i].color.g, c.runs[i].color.g, 1e-6f) << c.name << " run " << i;
      EXPECT_NEAR(got[i].color.b, c.runs[i].color.b, 1e-6f) << c.name << " run " << i;
      EXPECT_NEAR(got[i].color.a, c.runs[i].color.a, 1e-6f) << c.name << " run " << i;
    }
  }
  // Stripping removes the tags alone: the line break and the trailing space stay.
  EXPECT_EQ(ui::strip_rich_text("<color=#25DD20>12</color>\n "), "12\n ");
}

TEST(RichText, Utf8EditingWorksOnWholeCodePoints) {
  struct PopCase {
    std::string before, after;
  };
  // "ab\xE4" ends in the first byte of a three-byte sequence whose other two bytes are absent. The
  // pop must drop that one byte and leave "ab" whole.
  const PopCase pops[] = {{"中文", "中"}, {"a中", "a"}, {"中a", "中"}, {"x😀", "x"}, {"a", ""}, {"ab\xE4", "ab"}};
  for (const PopCase& c : pops) {
    std::string s = c.before;
    EXPECT_TRUE(ui::utf8_pop_back(s)) << c.before;
    EXPECT_EQ(s, c.after) << c.before;
  }
  std::string empty;
  EXPECT_FALSE(ui::utf8_pop_back(empty));
  // Twelve bytes, 3 + 3 + 1 + 1 + 4, but five code points.
  EXPECT_EQ(ui::utf8_length("中文ab😀"), 5u);
  // The limit counts code points, so 3 keeps seven bytes here. A limit beyond the end returns the
  // whole string.
  EXPECT_EQ(ui::utf8_prefix("中文ab", 3), "中文a");
  EXPECT_EQ(ui::utf8_prefix("中", 4), "中");
}
