// The church year of each calendar: the Julian calendar, Pascha, the Eastern feasts, the
// seasons with their Sundays and colours, and the natural seasons of both hemispheres.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/calendar/calendar_tables.h"
#include "app/calendar/church_year.h"
#include "app/calendar/hemisphere.h"
#include "app/calendar/julian_calendar.h"
#include "app/calendar/liturgical_calendar.h"
#include "app/core/dates.h"
#include "tests/core/printers.h"

namespace velmora {
namespace {

using enum ChurchCalendar;

// Gauss's rule for the Julian Easter, turned into the civil date by the calendars' growing
// difference (ten days in 1583, one more in each century year that only the Julian calendar
// counts as leap): a second reckoning of paschaSunday that shares none of its steps.
CivilDay gaussPascha(int year) {
  const int d = (19 * (year % 19) + 15) % 30;
  const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + 6) % 7;
  const int julianDaysAfterMarch21 = d + e + 1;
  const int calendarsApart = year / 100 - year / 400 - 2;
  return addDays(CivilDay{year, 2, 21}, julianDaysAfterMarch21 + calendarsApart);
}

TEST(JulianCalendar, DatesOnBothSidesOfTheReform) {
  struct Case {
    CivilDay julian, civil;
  };
  const Case cases[] = {
      {{1582, 9, 5}, {1582, 9, 15}},    // the day after 4 October 1582 in Rome
      {{1969, 11, 19}, {1970, 0, 1}},   // the epoch of the running day numbers
      {{2026, 11, 25}, {2027, 0, 7}},   // the old calendar's Nativity
      {{2100, 1, 28}, {2100, 2, 13}},
      {{2100, 1, 29}, {2100, 2, 14}},   // a Julian leap day the Gregorian calendar lacks
      {{2100, 11, 25}, {2101, 0, 8}},
      {{9999, 11, 31}, {10000, 2, 13}},  // 73 days apart by then
  };
  for (const auto& [julian, civil] : cases) {
    EXPECT_EQ(civilOfJulian(julian), civil) << formatIsoDate(julian);
    EXPECT_EQ(julianOfCivil(civil), julian) << formatIsoDate(civil);
  }
  for (int64_t days = daysFromCivil({1583, 0, 1}); days < daysFromCivil({9999, 11, 31});
       days += 97) {
    ASSERT_EQ(daysFromJulian(julianFromDays(days)), days) << days;
  }
}

TEST(Pascha, PublishedDates) {
  const CivilDay dates[] = {
      {2025, 3, 20},  // shared with the Western Easter
      {2026, 3, 12}, {2027, 4, 2},
      {2028, 3, 16},  // shared again
      {2029, 3, 8},  {2100, 4, 2},
  };
  for (const CivilDay& date : dates) EXPECT_EQ(paschaSunday(date.year), date) << date.year;
}

TEST(Pascha, EveryYearAgreesWithGaussAndFallsOnASundayNoEarlierThanEaster) {
  for (int year = 1583; year <= 9999; ++year) {
    const CivilDay pascha = paschaSunday(year);
    ASSERT_EQ(pascha, gaussPascha(year)) << year;
    ASSERT_EQ(weekdayOf(pascha), 0) << year;
    ASSERT_GE(daysBetween(easterSunday(year), pascha), 0) << year;
    ASSERT_EQ(easterOf(year, easternOld), pascha) << year;
    ASSERT_EQ(easterOf(year, western), easterSunday(year)) << year;
  }
}

std::string datesOf(const std::array<Festival, 8>& festivals) {
  std::string text;
  for (const Festival& festival : festivals) {
    text += std::string(festival.key) + " " + formatIsoDate(festival.date) + "; ";
  }
  return text;
}

TEST(EasternFeasts, BothCalendarsIn2027) {
  EXPECT_EQ(datesOf(festivalsOfYear(2027, easternNew)),
            "theophany 2027-01-06; cleanMonday 2027-03-15; palmEast 2027-04-25; "
            "holyFriday 2027-04-30; pascha 2027-05-02; ascensionEast 2027-06-10; "
            "pentecostEast 2027-06-20; nativity 2027-12-25; ");
  // The Nativity kept in 2027 is that of the Julian year 2026, before Theophany.
  EXPECT_EQ(datesOf(festivalsOfYear(2027, easternOld)),
            "nativityOld 2027-01-07; theophanyOld 2027-01-19; cleanMonday 2027-03-15; "
            "palmEast 2027-04-25; holyFriday 2027-04-30; pascha 2027-05-02; "
            "ascensionEast 2027-06-10; pentecostEast 2027-06-20; ");
  EXPECT_EQ(festivalsOfYear(2101, easternOld).front().date, (CivilDay{2101, 0, 8}));
  EXPECT_EQ(festivalsOfYear(2027, easternOld).front().en, "Nativity of Christ");
}

TEST(EasternFeasts, RulesHoldInEveryYear) {
  for (const ChurchCalendar calendar : {easternNew, easternOld}) {
    for (int year = 1583; year <= 9999; ++year) {
      const auto feasts = festivalsOfYear(year, calendar);
      for (std::size_t index = 1; index < feasts.size(); ++index) {
        ASSERT_GT(daysBetween(feasts[index - 1].date, feasts[index].date), 0) << year;
      }
      for (const Festival& feast : feasts) ASSERT_EQ(feast.date.year, year) << feast.key;
      const CivilDay pascha = paschaSunday(year);
      ASSERT_EQ(festivalsOfMonth(year, pascha.month, calendar).size() >= 1, true) << year;
    }
  }
}

TEST(EasternFeasts, NextFeastAcrossTheTurnOfTheYear) {
  // 30 December 2026 in the old calendar: the Nativity is still to come, on 7 January.
  const Festival next = nextFestival({2026, 11, 30}, easternOld);
  EXPECT_EQ(next.key, "nativityOld");
  EXPECT_EQ(next.date, (CivilDay{2027, 0, 7}));
  EXPECT_EQ(nextFestival({2026, 11, 26}, easternNew).key, "theophany");
  EXPECT_EQ(nextFestival({2026, 11, 26}, western).key, "epiphany");
}

std::string described(const ChurchDay& day) {
  std::string text(churchSeasonKey(day.season));
  text += " " + formatIsoDate(day.seasonStart) + ".." + formatIsoDate(day.seasonEnd);
  if (day.sunday != 0) text += " sunday " + std::to_string(day.sunday);
  text += " ";
  text += liturgicalColorKey(day.color);
  return text;
}

TEST(ChurchYear, WesternSeasonsSundaysAndColours) {
  struct Case {
    CivilDay day;
    const char* expected;
  };
  const Case cases[] = {
      {{2026, 10, 28}, "afterPentecost 2026-05-25..2026-11-28 green"},
      {{2026, 10, 29}, "advent 2026-11-29..2026-12-24 sunday 1 violet"},
      {{2026, 11, 13}, "advent 2026-11-29..2026-12-24 sunday 3 rose"},  // Gaudete
      {{2026, 11, 18}, "advent 2026-11-29..2026-12-24 violet"},
      {{2026, 11, 25}, "christmas 2026-12-25..2027-01-05 white"},
      {{2027, 0, 5}, "christmas 2026-12-25..2027-01-05 white"},
      {{2027, 0, 6}, "afterEpiphany 2027-01-06..2027-02-09 white"},  // the feast's own
      {{2027, 0, 10}, "afterEpiphany 2027-01-06..2027-02-09 green"},
      {{2027, 1, 10}, "lent 2027-02-10..2027-03-20 violet"},          // Ash Wednesday
      {{2027, 2, 7}, "lent 2027-02-10..2027-03-20 sunday 4 rose"},    // Laetare
      {{2027, 2, 21}, "holyWeek 2027-03-21..2027-03-27 red"},         // Palm Sunday
      {{2027, 2, 28}, "easter 2027-03-28..2027-05-16 white"},         // Easter Day
      {{2027, 3, 4}, "easter 2027-03-28..2027-05-16 sunday 2 white"},
      {{2027, 4, 16}, "easter 2027-03-28..2027-05-16 red"},           // Pentecost
      {{2027, 10, 28}, "advent 2027-11-28..2027-12-24 sunday 1 violet"},
      {{2028, 11, 3}, "advent 2028-12-03..2028-12-24 sunday 1 violet"},
      // Christmas Eve on the fourth Sunday of Advent.
      {{2028, 11, 24}, "advent 2028-12-03..2028-12-24 sunday 4 violet"},
      {{1583, 0, 1}, "christmas 1582-12-25..1583-01-05 white"},
  };
  for (const auto& [day, expected] : cases) {
    EXPECT_EQ(described(churchDayOf(day, western)), expected) << formatIsoDate(day);
  }
}

TEST(ChurchYear, EasternSeasonsInBothCalendars) {
  struct Case {
    ChurchCalendar calendar;
    CivilDay day;
    const char* expected;
  };
  const Case cases[] = {
      {easternNew, {2026, 10, 15}, "nativityFast 2026-11-15..2026-12-24 violet"},
      {easternNew, {2026, 11, 25}, "nativity 2026-12-25..2027-01-05 white"},
      {easternNew, {2027, 0, 6}, "afterTheophany 2027-01-06..2027-03-14 white"},
      {easternOld, {2026, 10, 27}, "afterPentecostEast 2026-06-08..2026-11-27 green"},
      {easternOld, {2026, 10, 28}, "nativityFast 2026-11-28..2027-01-06 violet"},
      {easternOld, {2027, 0, 6}, "nativityFast 2026-11-28..2027-01-06 violet"},
      {easternOld, {2027, 0, 7}, "nativity 2027-01-07..2027-01-18 white"},
      {easternOld, {2027, 0, 19}, "afterTheophany 2027-01-19..2027-03-14 white"},
      {easternOld, {2027, 2, 15}, "greatLent 2027-03-15..2027-04-24 violet"},  // Clean Monday
      {easternOld, {2027, 2, 21}, "greatLent 2027-03-15..2027-04-24 sunday 1 violet"},
      {easternOld, {2027, 3, 25}, "holyWeekEast 2027-04-25..2027-05-01 green"},  // Palm Sunday
      {easternOld, {2027, 3, 30}, "holyWeekEast 2027-04-25..2027-05-01 red"},
      {easternOld, {2027, 4, 9}, "pentecostarion 2027-05-02..2027-06-27 sunday 2 white"},
      {easternOld, {2027, 5, 27}, "pentecostarion 2027-05-02..2027-06-27 white"},  // All Saints
      {easternOld, {2027, 5, 28}, "afterPentecostEast 2027-06-28..2027-11-27 green"},
  };
  for (const auto& [calendar, day, expected] : cases) {
    EXPECT_EQ(described(churchDayOf(day, calendar)), expected)
        << churchCalendarKey(calendar) << " " << formatIsoDate(day);
  }
}

// Every day of a spread of years across the whole range, the first and the last among them
// (by 9999 the old calendar's Nativity falls in March).
TEST(ChurchYear, EveryDayHasOneSeasonThatHoldsIt) {
  for (const ChurchCalendar calendar : {western, easternNew, easternOld}) {
    for (int year = 1583; year <= 9999; year = year == 9999 ? 10000 : std::min(year + 89, 9999)) {
      ChurchDay previous = churchDayOf({year - 1, 11, 31}, calendar);
      for (CivilDay day{year, 0, 1}; day.year == year; day = addDays(day, 1)) {
        const ChurchDay placed = churchDayOf(day, calendar);
        ASSERT_GE(daysBetween(placed.seasonStart, day), 0) << formatIsoDate(day);
        ASSERT_GE(daysBetween(day, placed.seasonEnd), 0) << formatIsoDate(day);
        if (placed.season != previous.season) {
          ASSERT_EQ(placed.seasonStart, day) << formatIsoDate(day);
          ASSERT_EQ(previous.seasonEnd, addDays(day, -1)) << formatIsoDate(day);
        } else {
          ASSERT_EQ(placed.seasonStart, previous.seasonStart) << formatIsoDate(day);
        }
        previous = placed;
      }
    }
  }
}

TEST(ChurchCalendarKeys, RoundTripAndUnknownKeys) {
  for (const KeyedValue<ChurchCalendar>& choice : CHURCH_CALENDARS) {
    EXPECT_EQ(churchCalendarOfKey(choice.key), choice.value);
    EXPECT_EQ(churchCalendarKey(choice.value), choice.key);
  }
  for (const char* key : {"", "Western", "eastern", "julian"}) {
    EXPECT_EQ(churchCalendarOfKey(key), std::nullopt) << key;
  }
}

TEST(Hemisphere, OfTimeZones) {
  struct Case {
    const char* zone;
    Hemisphere expected;
  };
  const Case cases[] = {
      {"Europe/Berlin", Hemisphere::north},      {"America/Sao_Paulo", Hemisphere::south},
      {"Australia/Sydney", Hemisphere::south},   {"Africa/Johannesburg", Hemisphere::south},
      {"Pacific/Auckland", Hemisphere::south},   {"America/Bogota", Hemisphere::north},
      {"UTC", Hemisphere::north},                {"", Hemisphere::north},
      {"Australia/ACT", Hemisphere::south},  // a link to Sydney
      {"Not/AZone", Hemisphere::north},
  };
  for (const auto& [zone, expected] : cases) EXPECT_EQ(hemisphereOfZone(zone), expected) << zone;
  EXPECT_EQ(hemisphereFor(HemisphereChoice::south, "Europe/Berlin"), Hemisphere::south);
  EXPECT_EQ(hemisphereFor(HemisphereChoice::north, "Australia/Sydney"), Hemisphere::north);
  EXPECT_EQ(hemisphereFor(HemisphereChoice::fromTimeZone, "Australia/Sydney"), Hemisphere::south);
  EXPECT_EQ(hemisphereChoiceOfKey("auto"), HemisphereChoice::fromTimeZone);
  EXPECT_EQ(hemisphereChoiceOfKey("South"), std::nullopt);
}

TEST(Seasons, SouthOfTheEquatorSixMonthsOn) {
  const char* expected[] = {"summer", "summer", "autumn", "autumn", "autumn", "winter",
                            "winter", "winter", "spring", "spring", "spring", "summer"};
  for (int month = 0; month < 12; ++month) {
    EXPECT_EQ(seasonOfMonth(month, Hemisphere::south).key, expected[month]) << month;
  }
  EXPECT_EQ(seasonOfSameMonths(SEASONS[2], Hemisphere::south).key, "winter");
  EXPECT_EQ(seasonOfSameMonths(SEASONS[2], Hemisphere::north).key, "summer");
}

}  // namespace
}  // namespace velmora
