// Easter and the feasts of the church year, the next feast after a day, and the seasons.
#include <gtest/gtest.h>

#include <string>

#include "app/calendar/calendar_tables.h"
#include "app/calendar/liturgical_calendar.h"
#include "app/core/dates.h"
#include "tests/core/printers.h"

namespace velmora {
namespace {

// An independent formulation of the Gregorian Easter (Knuth, TAOCP 1.3.2 exercise 14),
// written with epacts instead of the anonymous algorithm's terms.
CivilDay knuthEaster(int year) {
  const int golden = year % 19 + 1;
  const int century = year / 100 + 1;
  const int skippedLeapYears = 3 * century / 4 - 12;
  const int moonCorrection = (8 * century + 5) / 25 - 5;
  const int sundayNumber = 5 * year / 4 - skippedLeapYears - 10;
  int epact = (11 * golden + 20 + moonCorrection - skippedLeapYears) % 30;
  if ((epact == 25 && golden > 11) || epact == 24) ++epact;
  int fullMoon = 44 - epact;
  if (fullMoon < 21) fullMoon += 30;
  const int easter = fullMoon + 7 - (sundayNumber + fullMoon) % 7;
  return easter > 31 ? CivilDay{year, 3, easter - 31} : CivilDay{year, 2, easter};
}

TEST(Easter, KnownYears) {
  struct Case {
    int year;
    CivilDay expected;
  };
  const Case cases[] = {
      {1818, {1818, 2, 22}},  // earliest possible
      {1943, {1943, 3, 25}},  // latest possible
      {2038, {2038, 3, 25}},
      {2008, {2008, 2, 23}},
      {2011, {2011, 3, 24}},
      {2019, {2019, 3, 21}},
      {2024, {2024, 2, 31}},
      {2025, {2025, 3, 20}},
      {2026, {2026, 3, 5}},
      {2027, {2027, 2, 28}},
      {2285, {2285, 2, 22}},
      {1583, {1583, 3, 10}},
      {9999, {9999, 2, 28}},
  };
  for (const auto& [year, expected] : cases) {
    EXPECT_EQ(easterSunday(year), expected) << year;
  }
}

TEST(Easter, EveryYearAgreesWithAnIndependentFormulation) {
  const CivilDay earliest{0, 2, 22};
  const CivilDay latest{0, 3, 25};
  for (int year = 1583; year <= 9999; ++year) {
    const CivilDay easter = easterSunday(year);
    ASSERT_EQ(easter, knuthEaster(year)) << year;
    ASSERT_EQ(weekdayOf(easter), 0) << year;
    ASSERT_GE(daysBetween({year, earliest.month, earliest.day}, easter), 0) << year;
    ASSERT_LE(daysBetween({year, latest.month, latest.day}, easter), 0) << year;
  }
}

std::string datesOf(const std::vector<Festival>& festivals) {
  std::string text;
  for (const Festival& festival : festivals) text += std::string(festival.key) + " " + formatIsoDate(festival.date) + "; ";
  return text;
}

TEST(Festivals, FeastsOfListedYears) {
  const auto feasts2024 = festivalsOfYear(2024);
  EXPECT_EQ(datesOf({feasts2024.begin(), feasts2024.end()}),
            "epiphany 2024-01-06; ash 2024-02-14; palm 2024-03-24; goodfri 2024-03-29; "
            "easter 2024-03-31; ascension 2024-05-09; pentecost 2024-05-19; christmas 2024-12-25; ");
  const auto feasts2026 = festivalsOfYear(2026);
  EXPECT_EQ(datesOf({feasts2026.begin(), feasts2026.end()}),
            "epiphany 2026-01-06; ash 2026-02-18; palm 2026-03-29; goodfri 2026-04-03; "
            "easter 2026-04-05; ascension 2026-05-14; pentecost 2026-05-24; christmas 2026-12-25; ");
  const auto feasts2038 = festivalsOfYear(2038);
  EXPECT_EQ(datesOf({feasts2038.begin(), feasts2038.end()}),
            "epiphany 2038-01-06; ash 2038-03-10; palm 2038-04-18; goodfri 2038-04-23; "
            "easter 2038-04-25; ascension 2038-06-03; pentecost 2038-06-13; christmas 2038-12-25; ");
}

TEST(Festivals, RecordsCarryTheirDrawingAttributes) {
  const auto feasts = festivalsOfYear(2026);
  EXPECT_EQ(feasts[1].key, "ash");
  EXPECT_EQ(feasts[1].en, "Ash Wednesday");
  EXPECT_EQ(feasts[1].color, "violet");
  EXPECT_EQ(feasts[1].glyph, "cross");
  EXPECT_EQ(feasts[2].color, "green");
  EXPECT_EQ(feasts[2].glyph, "leaf");
  EXPECT_EQ(feasts[6].en, "Pentecost");
  EXPECT_EQ(feasts[6].glyph, "flame");
  EXPECT_EQ(feasts[6].color, "red");
  EXPECT_EQ(feasts[7].glyph, "star");
}

TEST(Festivals, RulesHoldInEveryYear) {
  for (int year = 1583; year <= 9999; ++year) {
    const auto feasts = festivalsOfYear(year);
    for (std::size_t index = 1; index < feasts.size(); ++index) {
      ASSERT_GT(daysBetween(feasts[index - 1].date, feasts[index].date), 0) << year;
    }
    ASSERT_EQ(weekdayOf(feasts[1].date), 3) << year;  // Ash Wednesday
    ASSERT_EQ(weekdayOf(feasts[5].date), 4) << year;  // Ascension, a Thursday
    ASSERT_EQ(weekdayOf(feasts[6].date), 0) << year;  // Pentecost, a Sunday
    ASSERT_GE(daysBetween({year, 1, 4}, feasts[1].date), 0) << year;
    ASSERT_LE(daysBetween({year, 2, 10}, feasts[1].date), 0) << year;
    for (int month = 6; month <= 10; ++month) {
      ASSERT_TRUE(festivalsOfMonth(year, month).empty()) << year << " " << month;
    }
  }
}

TEST(Festivals, FeastsOfAMonth) {
  EXPECT_EQ(datesOf(festivalsOfMonth(2024, 2)), "palm 2024-03-24; goodfri 2024-03-29; easter 2024-03-31; ");
  EXPECT_EQ(datesOf(festivalsOfMonth(2024, 1)), "ash 2024-02-14; ");
  EXPECT_EQ(datesOf(festivalsOfMonth(2038, 5)), "ascension 2038-06-03; pentecost 2038-06-13; ");
  EXPECT_EQ(datesOf(festivalsOfMonth(2026, 11)), "christmas 2026-12-25; ");
  // Months that do not exist hold nothing.
  EXPECT_TRUE(festivalsOfMonth(2026, 12).empty());
  EXPECT_TRUE(festivalsOfMonth(2026, -1).empty());
}

TEST(NextFestival, AroundChristmasAndOnFeastDays) {
  struct Case {
    CivilDay day;
    const char* expectedKey;
    CivilDay expectedDate;
    int64_t expectedDays;
  };
  const Case cases[] = {
      {{2025, 11, 25}, "christmas", {2025, 11, 25}, 0},
      {{2025, 11, 26}, "epiphany", {2026, 0, 6}, 11},
      {{2025, 11, 31}, "epiphany", {2026, 0, 6}, 6},
      {{2026, 0, 6}, "epiphany", {2026, 0, 6}, 0},
      {{2026, 0, 7}, "ash", {2026, 1, 18}, 42},
      {{2026, 3, 5}, "easter", {2026, 3, 5}, 0},
      {{2026, 5, 1}, "christmas", {2026, 11, 25}, 207},
      {{9999, 11, 26}, "epiphany", {10000, 0, 6}, 11},
  };
  for (const auto& [day, key, date, days] : cases) {
    const Festival next = nextFestival(day);
    EXPECT_EQ(next.key, key) << formatIsoDate(day);
    EXPECT_EQ(next.date, date) << formatIsoDate(day);
    EXPECT_EQ(daysUntil(day, next.date), days) << formatIsoDate(day);
  }
  EXPECT_EQ(daysUntil({2026, 3, 5}, {2026, 3, 1}), -4);
}

TEST(Seasons, EveryMonthHasOneSeason) {
  const char* expected[] = {"winter", "winter", "spring", "spring", "spring", "summer",
                            "summer", "summer", "autumn", "autumn", "autumn", "winter"};
  for (int month = 0; month < 12; ++month) {
    EXPECT_EQ(seasonOfMonth(month).key, expected[month]) << month;
  }
  EXPECT_EQ(SEASONS.front().key, "winter");
  EXPECT_EQ(seasonOfMonth(2).glyph, "sprout");
  EXPECT_EQ(seasonOfMonth(6).en, "Summer");
}

// Each season is told apart by its glyph alone, in the lists read without colour.
TEST(Seasons, EachHasAGlyphOfItsOwn) {
  for (std::size_t first = 0; first < SEASONS.size(); ++first) {
    for (std::size_t second = first + 1; second < SEASONS.size(); ++second) {
      EXPECT_NE(SEASONS[first].glyph, SEASONS[second].glyph)
          << SEASONS[first].key << " " << SEASONS[second].key;
    }
  }
}

TEST(Seasons, MonthsOutsideTheYearGiveWinter) {
  for (const int month : {-1, 12, 100}) EXPECT_EQ(seasonOfMonth(month).key, "winter") << month;
}

TEST(RingLabels, WeekdaysAndMonths) {
  EXPECT_EQ(WEEKDAYS[0].label, "SUN");
  EXPECT_TRUE(WEEKDAYS[0].sabbath);
  for (std::size_t day = 1; day < WEEKDAYS.size(); ++day) EXPECT_FALSE(WEEKDAYS[day].sabbath);
  EXPECT_EQ(WEEKDAYS[6].label, "SAT");
  EXPECT_EQ(MONTH_LABELS[0], "JAN");
  EXPECT_EQ(MONTH_LABELS[11], "DEC");
}

}  // namespace
}  // namespace velmora
