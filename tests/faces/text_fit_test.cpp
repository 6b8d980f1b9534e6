/*
 * Checks how a verse is fitted onto the dial in one or two lines, and how large the pill behind a
 * highlighted label gets. Characters are weighed as half or whole, the sum decides whether a verse
 * is cut, and the cut is sought near the middle at a place where the language allows it. Many
 * cases carry a reason that is printed when they fail. The pill tests stand apart: they derive a
 * rectangle from the label, its font size and its letter spacing.
 */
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
  // The loop has no step of its own: nextCodePoint moves the offset past the character it returns.
  // "ab神" gives 0.5 + 0.5 + 1 = 2.
  for (std::size_t offset = 0; offset < text.size();) weight += charWeight(nextCodePoint(text, offset));
  return weight;
}

// Counts pieces, not bytes: 18 times "神" is 54 bytes of UTF-8 but 18 characters.
std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(TextFit, CharWeightCountsCjkAsWide) {
  // Weights of 0.5 and 1 are exact in binary, and so are their sums here, so plain equality is
  // enough.
  EXPECT_EQ(charWeight(U'a'), 0.5);
  EXPECT_EQ(charWeight(U' '), 0.5);
  EXPECT_EQ(charWeight(U'é'), 0.5);
  EXPECT_EQ(charWeight(0x3000), 1);   // ideographic space
  EXPECT_EQ(charWeight(U'。'), 1);
  EXPECT_EQ(charWeight(U'神'), 1);
  // The edge of a wide range: 0x9FFF still counts whole, and the next code point, 0xA000, counts
  // half.
  EXPECT_EQ(charWeight(0x9FFF), 1);
  EXPECT_EQ(charWeight(0xA000), 0.5);
  EXPECT_EQ(charWeight(U'，'), 1);     // full-width comma
  EXPECT_EQ(charWeight(0xFFEF), 1);
  EXPECT_EQ(charWeight(0x1F600), 0.5);  // one code point, not two UTF-16 units
  EXPECT_EQ(textWeight("ab神"), 2);
}

// Kana and Hangul are as wide as ideographs: counted as half, Japanese and Korean verses
// stayed on one line half again as wide as the widest English one.
TEST(TextFit, CharWeightCountsKanaAndHangulAsWide) {
  // U+1100 is wide here and U+10FF is narrow in the list below, which pins that edge from both
  // sides. The cast prints the code point as a number when a check fails.
  for (const char32_t wide : {U'あ', U'ン', U'ー', U'한', U'힣', U'\u1100', U'\u3131', U'㐀', U'\U00020000'}) {
    EXPECT_EQ(charWeight(wide), 1) << static_cast<unsigned>(wide);
  }
  for (const char32_t narrow : {U'ß', U'«', U'\u202F', U'…', U'’', U'\u10FF', U'\uE000'}) {
    EXPECT_EQ(charWeight(narrow), 0.5) << static_cast<unsigned>(narrow);
  }
}

// A verse fits one line up to weight 18: 36 Latin letters or 18 CJK characters.
TEST(TextFit, WeightEighteenIsOneLineAndOneMoreLetterIsTwo) {
  const std::string latin36 = "abcdefgh abcdefgh abcdefgh abcdefgh";  // 35 + 1 below
  ASSERT_EQ(textWeight(latin36 + "x"), 18);
  EXPECT_EQ(splitVerseLines(latin36 + "x"), Lines{latin36 + "x"});
  // 37 letters and spaces weigh 18.5, just over the limit. The cut falls after the second space,
  // leaving 18 characters on the first line and 19 on the second.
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
  // The cut comes after a space or a punctuation mark. In the tie, 38 characters have their middle
  // at 19, and cutting after either space gives 18 or 20, both one away, so the earlier is taken.
  // Without any break, 37 letters are cut at 19.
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
      {"a space before a comma is no place to cut: the comma ends the first line",
       "神神神神神神神神神神 ，神神神神神神神神神",
       {"神神神神神神神神神神 ，", "神神神神神神神神神"}},
      {"the second line loses its leading spaces",
       "神神神神神神神神神神，　 神神神神神神神神神",
       {"神神神神神神神神神神，", "神神神神神神神神神"}},
      {"the last character is never a break point",
       repeated("a", 38) + " ", {repeated("a", 20), repeated("a", 18) + " "}},
      {"a second line of nothing but whitespace is kept, empty",
       repeated("a", 20) + repeated("\t", 20), {repeated("a", 20), ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(splitVerseLines(c.text), c.expected) << c.why;
  }
}

// Verses as the dial sets them, in the languages whose lines are hardest to cut.
TEST(TextFit, VersesSplitAsEachLanguageReads) {
  struct Case {
    const char* why;
    std::string text;
    Lines expected;
  };
  // In the first French verse of 68 characters the middle is 34. Cutting after the space at 35
  // would be nearest but would start the second line with ";", so the cut moves to 37. In the "!!"
  // case the middle, 20, lies between the two marks and moves on to 21. The second Japanese verse
  // has a comma after two characters, yet that break is too far from the middle to be used.
  const Case cases[] = {
      {"Japanese: kana count whole, so the verse takes two lines, cut at its comma",
       "夜はよもすがら泣きかなしんでも、朝と共に喜びが来る",
       {"夜はよもすがら泣きかなしんでも、", "朝と共に喜びが来る"}},
      {"Japanese is cut between two of its characters when no break lies near the middle",
       "神は、神を愛する者たちと共に働いて万事を益となるようにして下さる",
       {"神は、神を愛する者たちと共に働い", "て万事を益となるようにして下さる"}},
      {"never before a small kana: the nearest place before it",
       "ああああああああああっいいいいいいいいい", {"あああああああああ", "あっいいいいいいいいい"}},
      {"nor before the long-vowel mark",
       "アアアアアアアアアアーイイイイイイイイイ", {"アアアアアアアアア", "アーイイイイイイイイイ"}},
      {"Latin without spaces: the middle, moved on past closing punctuation",
       repeated("a", 19) + "!!" + repeated("b", 19), {repeated("a", 19) + "!!", repeated("b", 19)}},
      {"Korean: Hangul counts whole; cut at the space nearest the middle",
       "수고하고 무거운 짐 진 자들아 다 내게로 오라",
       {"수고하고 무거운 짐 진 ", "자들아 다 내게로 오라"}},
      {"Chinese: the semicolon nearest the middle",
       "白日，太阳必不伤你；夜间，月亮必不害你",
       {"白日，太阳必不伤你；", "夜间，月亮必不害你"}},
      {"French: never a line that starts with \"; oh !\"",
       "Elles se renouvellent chaque matin ; oh ! que ta fidélité est grande",
       {"Elles se renouvellent chaque matin ; ", "oh ! que ta fidélité est grande"}},
      {"French with narrow no-break spaces: they are no place to cut",
       "Elles se renouvellent chaque matin\u202F; oh\u202F! que ta fidélité est grande",
       {"Elles se renouvellent chaque matin\u202F; ", "oh\u202F! que ta fidélité est grande"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(splitVerseLines(c.text), c.expected) << c.why;
  }
}

TEST(TextFit, NeverMoreThanTwoLinesAndNothingLost) {
  // 192 characters weigh 96, more than five times what one line holds, and still only two lines
  // come back.
  const std::string text = repeated("Seek and you will find. ", 8);
  const Lines lines = splitVerseLines(text);
  ASSERT_EQ(lines.size(), 2u);
  // Joining gives the text back because the first line keeps its trailing space and the second has
  // no leading one to lose.
  EXPECT_EQ(lines[0] + lines[1], text);
}

TEST(TextFit, MalformedUtf8IsWalkedSafely) {
  // 0xE5 announces three bytes but only two are there each time. The walk must still move forward,
  // and the two lines together must keep all 60 bytes.
  const std::string broken = repeated("\xE5\x8F", 30);  // truncated sequences
  const Lines lines = splitVerseLines(broken);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size() + lines[1].size(), broken.size());
  // An empty text gives one empty line, not an empty list.
  EXPECT_EQ(splitVerseLines(""), Lines{""});
}

TEST(HighlightPillTest, SizesFollowTheDigitsAndLetters) {
  struct Case {
    const char* text;
    double fontSize, width, height, letterSpacing = 0;
  };
  // Height is 1.42 times the font size. Width is half the font size plus 0.55 of it for a digit
  // and 0.72 for an ordinary capital: "12" at 15 gives 7.5 + 2 * 8.25 = 24, and "JAN" at 14 gives
  // 7 + 3 * 10.08 = 37.24. An empty text still keeps the half em.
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
    // The given point is the centre, so "12" starts at x = 88. Radii of half the height make the
    // ends full half circles.
    EXPECT_NEAR(rect.x, 100 - c.width / 2, 1e-9);
    EXPECT_NEAR(rect.y, 200 - c.height / 2, 1e-9);
    EXPECT_NEAR(rect.rx, c.height / 2, 1e-9);
    EXPECT_NEAR(rect.ry, c.height / 2, 1e-9);
    EXPECT_EQ(pill.paint.fill, "#c9a24a");
  }
}

}  // namespace
}  // namespace velmora
