#include "app/faces/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/faces/highlight_pill.h"
#include "app/faces/utf8.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

double textWeight(std::string_view text) {
  double weight = 0;
  for (std::size_t offset = 0; offset < text.size();) weight += charWeight(nextCodePoint(text, offset));
  return weight;
}

std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(TextFit, CharWeightCountsCjkAsWide) {
  EXPECT_EQ(charWeight(U'a'), 0.5);
  EXPECT_EQ(charWeight(U' '), 0.5);
  EXPECT_EQ(charWeight(U'é'), 0.5);
  EXPECT_EQ(charWeight(0x3000), 1);   // ideographic space
  EXPECT_EQ(charWeight(U'。'), 1);
  EXPECT_EQ(charWeight(U'神'), 1);
  EXPECT_EQ(charWeight(0x9FFF), 1);
  EXPECT_EQ(charWeight(0xA000), 0.5);
  EXPECT_EQ(charWeight(U'，'), 1);     // full-width comma
  EXPECT_EQ(charWeight(0xFFEF), 1);
  EXPECT_EQ(charWeight(0x1F600), 0.5);  // one code point, not two UTF-16 units
  EXPECT_EQ(textWeight("ab神"), 2);
}

// A verse fits one line up to weight 18: 36 Latin letters or 18 CJK characters.
TEST(TextFit, WeightEighteenIsOneLineAndOneMoreLetterIsTwo) {
  const std::string latin36 = "abcdefgh abcdefgh abcdefgh abcdefgh";  // 35 + 1 below
  ASSERT_EQ(textWeight(latin36 + "x"), 18);
  EXPECT_EQ(splitVerseLines(latin36 + "x"), Lines{latin36 + "x"});
  EXPECT_EQ(splitVerseLines(latin36 + "xy"),
            (Lines{"abcdefgh abcdefgh ", "abcdefgh abcdefghxy"}));
  const std::string cjk18 = repeated("神", 18);
  EXPECT_EQ(splitVerseLines(cjk18), Lines{cjk18});
}

TEST(TextFit, SplitsAtTheBreakNearestTheMiddle) {
  struct Case {
    const char* why;
    std::string text;
    Lines expected;
  };
  const Case cases[] = {
      {"the space nearest the middle; it stays on the first line",
       "aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd",
       {"aaaaaaaaa bbbbbbbbb ", "ccccccccc ddddddddd"}},
      {"of two equally near spaces the first wins",
       repeated("a", 17) + " b " + repeated("c", 18),
       {repeated("a", 17) + " ", "b " + repeated("c", 18)}},
      {"Latin without spaces is cut at the middle code point (rounded up)",
       repeated("a", 37), {repeated("a", 19), repeated("a", 18)}},
      {"a full stop nearer the middle wins over an earlier comma",
       "神神神，神神神神神神神。神神神神神神神神神神",
       {"神神神，神神神神神神神。", "神神神神神神神神神神"}},
      {"the second line loses leading commas and spaces",
       "神神神神神神神神神神 ，神神神神神神神神神",
       {"神神神神神神神神神神 ", "神神神神神神神神神"}},
      {"the last character is never a break point",
       repeated("a", 38) + " ", {repeated("a", 20), repeated("a", 18) + " "}},
      {"a second line of nothing but whitespace is kept, empty",
       repeated("a", 20) + repeated("\t", 20), {repeated("a", 20), ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(splitVerseLines(c.text), c.expected) << c.why;
  }
}

TEST(TextFit, NeverMoreThanTwoLinesAndNothingLost) {
  const std::string text = repeated("Seek and you will find. ", 8);
  const Lines lines = splitVerseLines(text);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0] + lines[1], text);
}

TEST(TextFit, MalformedUtf8IsWalkedSafely) {
  const std::string broken = repeated("\xE5\x8F", 30);  // truncated sequences
  const Lines lines = splitVerseLines(broken);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size() + lines[1].size(), broken.size());
  EXPECT_EQ(splitVerseLines(""), Lines{""});
}

TEST(HighlightPillTest, SizesFollowTheDigitsAndLetters) {
  struct Case {
    const char* text;
    double fontSize, width, height, letterSpacing = 0;
  };
  const Case cases[] = {
      {"12", 15, 24, 21.3},
      {"JAN", 14, 37.24, 19.88},
      {"7", 15, 15.75, 21.3},
      {"", 10, 5, 14.2},
      // M and W take a whole em; letter spacing widens the pill once per letter.
      {"MAY", 14, 41.16, 19.88},
      {"WED", 14, 44.16, 19.88, 1},
      {"SUN", 14, 40.24, 19.88, 1},
  };
  for (const Case& c : cases) {
    const Element pill = HighlightPill(100, 200, c.text, c.fontSize, "#c9a24a", c.letterSpacing);
    const Rect& rect = std::get<Rect>(pill.shape);
    EXPECT_NEAR(rect.width, c.width, 1e-9) << c.text;
    EXPECT_NEAR(rect.height, c.height, 1e-9) << c.text;
    EXPECT_NEAR(rect.x, 100 - c.width / 2, 1e-9);
    EXPECT_NEAR(rect.y, 200 - c.height / 2, 1e-9);
    EXPECT_NEAR(rect.rx, c.height / 2, 1e-9);
    EXPECT_NEAR(rect.ry, c.height / 2, 1e-9);
    EXPECT_EQ(pill.paint.fill, "#c9a24a");
  }
}

}  // namespace
}  // namespace velmora
