// The daily verse by day of year and offset, the dial's own verses with their fall-backs,
// and the share message.
#include <gtest/gtest.h>

#include "app/calendar/verse.h"
#include "app/core/dates.h"

namespace velmora {
namespace {

TEST(VerseOfDate, RotatesByDayOfYear) {
  const Translator english = makeTranslator("en");
  const TranslatedValue verses = english.translate("verses", returnObjects);
  ASSERT_EQ(verses.size(), 31u);
  struct Case {
    CivilDay day;
    int offset;
    const char* expectedText;
  };
  const Case cases[] = {
      {{2026, 0, 1}, 0, "Do not be anxious about anything"},          // index 1
      {{2026, 0, 31}, 0, "Your word is a lamp to my feet"},            // index 0
      {{2026, 1, 1}, 0, "Do not be anxious about anything"},          // index 1 again
      {{2025, 11, 31}, 0, "Seek, and you will find"},                  // day 365: index 24
      {{2024, 11, 31}, 0, "God is our refuge and strength"},           // day 366: index 25
      {{2025, 0, 1}, 0, "Do not be anxious about anything"},
      {{2026, 0, 31}, 3, "Be still before the LORD and wait"},         // index 3
      {{2026, 0, 31}, 31, "Your word is a lamp to my feet"},           // a whole turn
      {{2026, 0, 1}, -2, "The sun shall not strike you by day, nor the moon by night"},
  };
  for (const auto& [day, offset, expected] : cases) {
    EXPECT_EQ(verseOfDate(day, offset, verses).text, expected) << dayOfYear(day) << " + " << offset;
  }
  EXPECT_EQ(verseOfDate({2026, 0, 5}, 0, verses), (Verse{"The LORD is my shepherd", "Ps 23:1"}));
}

TEST(VerseOfDate, ListsThatAreNotVerseListsGiveAnEmptyVerse) {
  const Translator english = makeTranslator("en");
  EXPECT_EQ(verseOfDate({2026, 0, 1}, 0, english.translate("weekday.full", returnObjects)), Verse{});
  EXPECT_EQ(verseOfDate({2026, 0, 1}, 0, english.translate("no.such.key", returnObjects)), Verse{});
  EXPECT_EQ(verseOfDate({2026, 0, 1}, 0, TranslatedValue()), Verse{});
}

TEST(VerseForDial, OwnVerseElseTheDailyOne) {
  const Translator english = makeTranslator("en");
  const Verse peter{"You are the Christ, the Son of the living God.", "Matthew 16:16"};
  // A dial with its own verse shows it whatever the day and offset.
  EXPECT_EQ(verseForDial("apostleVerse.peter", {2026, 0, 1}, 0, english), peter);
  EXPECT_EQ(verseForDial("apostleVerse.peter", {2026, 6, 9}, 7, english), peter);
  // No verse of its own, a key the catalogue lacks, or a key that is not a verse record.
  for (const char* key : {"", "animalVerse.unicorn", "apostle.peter", "fest.easter"}) {
    EXPECT_EQ(verseForDial(key, {2026, 0, 31}, 3, english).text, "Be still before the LORD and wait") << key;
  }
}

TEST(VerseForDial, EveryLanguageQuotesTheDialsVerseInItsOwnBible) {
  const Translator french = makeTranslator("fr");
  const Translator english = makeTranslator("en");
  const Verse frenchLamb = verseForDial("animalVerse.lamb", {2026, 0, 1}, 0, french);
  EXPECT_EQ(frenchLamb.ref, "Jean 1:29");
  EXPECT_NE(frenchLamb.text, verseForDial("animalVerse.lamb", {2026, 0, 1}, 0, english).text);
  const Verse frenchDaily = verseForDial("", {2026, 0, 1}, 0, french);
  EXPECT_FALSE(frenchDaily.text.empty());
  EXPECT_NE(frenchDaily.text, verseForDial("", {2026, 0, 1}, 0, english).text);
}

TEST(VerseShare, TextDashReferenceOnOneLine) {
  const Translator english = makeTranslator("en");
  EXPECT_EQ(verseShareText({"The LORD is my shepherd", "Ps 23:1"}, english),
            "The LORD is my shepherd — Ps 23:1");
  EXPECT_EQ(verseShareText({}, english), " — ");
  EXPECT_EQ(verseShareText({"耶和华是我的牧者", "诗篇 23:1"}, makeTranslator("zh-CN")),
            "耶和华是我的牧者——诗篇 23:1");
}

}  // namespace
}  // namespace velmora
