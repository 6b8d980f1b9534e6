#include "app/calendar/liturgical_calendar.h"

#include <algorithm>

#include "app/calendar/julian_calendar.h"
#include "app/core/dates.h"

namespace velmora {
namespace {

// How a feast finds its day: a fixed month and day, or whole days from Easter Sunday.
enum class FeastAnchor : uint8_t { fixedDate, easter };

struct FeastRule {
  std::string_view key, en, color, glyph;
  FeastAnchor anchor;
  int monthOrOffset;  // 0-based month of a fixed feast, days from Easter otherwise
  int day;            // day of month of a fixed feast
  LiturgicalColor liturgicalColor;
};

using FeastTable = std::array<FeastRule, 8>;
using enum FeastAnchor;
using enum LiturgicalColor;

// In date order of the Gregorian year. Palm Sunday's marks are green for the palms; the
// day itself is vested in red.
constexpr FeastTable WESTERN_FEASTS = {{
    {"epiphany", "Epiphany", "gold", "star", fixedDate, 0, 6, white},
    {"ash", "Ash Wednesday", "violet", "cross", easter, -46, 0, violet},
    {"palm", "Palm Sunday", "green", "leaf", easter, -7, 0, red},
    {"goodfri", "Good Friday", "red", "cross", easter, -2, 0, red},
    {"easter", "Easter", "gold", "cross", easter, 0, 0, white},
    {"ascension", "Ascension", "gold", "star", easter, 39, 0, white},
    {"pentecost", "Pentecost", "red", "flame", easter, 49, 0, red},
    {"christmas", "Christmas", "gold", "star", fixedDate, 11, 25, white},
}};

// The Eastern churches' feasts in the slots of the Western ones; Clean Monday opens Great
// Lent as Ash Wednesday opens Lent. The Slavic churches vest in green for the palms and for
// Pentecost. The old calendar's fixed feasts have texts of their own (their rule names the
// Julian date).
constexpr FeastTable EASTERN_FEASTS = {{
    {"theophany", "Theophany", "gold", "star", fixedDate, 0, 6, white},
    {"cleanMonday", "Clean Monday", "violet", "cross", easter, -48, 0, violet},
    {"palmEast", "Palm Sunday", "green", "leaf", easter, -7, 0, green},
    {"holyFriday", "Great and Holy Friday", "red", "cross", easter, -2, 0, red},
    {"pascha", "Pascha", "gold", "cross", easter, 0, 0, white},
    {"ascensionEast", "Ascension", "gold", "star", easter, 39, 0, white},
    {"pentecostEast", "Pentecost", "red", "flame", easter, 49, 0, green},
    {"nativity", "Nativity of Christ", "gold", "star", fixedDate, 11, 25, white},
}};

constexpr FeastTable OLD_CALENDAR_FEASTS = [] {
  FeastTable feasts = EASTERN_FEASTS;
  feasts.front().key = "theophanyOld";
  feasts.back().key = "nativityOld";
  return feasts;
}();

const FeastTable& feastsOf(ChurchCalendar calendar) {
  switch (calendar) {
    case ChurchCalendar::western: return WESTERN_FEASTS;
    case ChurchCalendar::easternNew: return EASTERN_FEASTS;
    case ChurchCalendar::easternOld: return OLD_CALENDAR_FEASTS;
  }
  return WESTERN_FEASTS;
}

// The civil day in `year` of a fixed feast: the calendar's date of that name in the same
// year, or, where it falls in the next civil year (the old calendar's late December), the
// one of the year before.
CivilDay fixedFeastIn(int year, const FeastRule& rule, ChurchCalendar calendar) {
  const CivilDay sameYear =
      civilDayOfFixedDate({year, rule.monthOrOffset, rule.day}, calendar);
  if (sameYear.year == year) return sameYear;
  return civilDayOfFixedDate({year - 1, rule.monthOrOffset, rule.day}, calendar);
}

struct ColorInfo {
  std::string_view key, token;
};
constexpr std::array<ColorInfo, 5> COLORS = {{
    {"violet", "violet"},
    {"rose", "violet"},
    {"white", "gold"},
    {"green", "green"},
    {"red", "red"},
}};

}  // namespace

std::string_view liturgicalColorKey(LiturgicalColor color) {
  return COLORS[static_cast<std::size_t>(color)].key;
}

std::string_view liturgicalColorToken(LiturgicalColor color) {
  return COLORS[static_cast<std::size_t>(color)].token;
}

CivilDay easterSunday(int year) {
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int monthAndDay = h + l - 7 * m + 114;
  return {year, monthAndDay / 31 - 1, monthAndDay % 31 + 1};
}

// Meeus's Julian algorithm: the Sunday after the paschal full moon of the 19-year cycle,
// on the Julian calendar, then turned into the civil date.
CivilDay paschaSunday(int year) {
  const int a = year % 4;
  const int b = year % 7;
  const int c = year % 19;
  const int d = (19 * c + 15) % 30;
  const int e = (2 * a + 4 * b - d + 34) % 7;
  const int monthAndDay = d + e + 114;
  return civilOfJulian({year, monthAndDay / 31 - 1, monthAndDay % 31 + 1});
}

CivilDay easterOf(int year, ChurchCalendar calendar) {
  return isEastern(calendar) ? paschaSunday(year) : easterSunday(year);
}

CivilDay civilDayOfFixedDate(CivilDay date, ChurchCalendar calendar) {
  return calendar == ChurchCalendar::easternOld ? civilOfJulian(date) : addDays(date, 0);
}

std::array<Festival, 8> festivalsOfYear(int year, ChurchCalendar calendar) {
  const CivilDay easterDay = easterOf(year, calendar);
  const FeastTable& rules = feastsOf(calendar);
  std::array<Festival, 8> festivals;
  for (std::size_t index = 0; index < rules.size(); ++index) {
    const FeastRule& rule = rules[index];
    const CivilDay date = rule.anchor == fixedDate ? fixedFeastIn(year, rule, calendar)
                                                   : addDays(easterDay, rule.monthOrOffset);
    festivals[index] = {rule.key, rule.en, rule.color, rule.glyph, date, rule.liturgicalColor};
  }
  std::sort(festivals.begin(), festivals.end(), [](const Festival& a, const Festival& b) {
    return daysBetween(a.date, b.date) > 0;
  });
  return festivals;
}

std::vector<Festival> festivalsOfMonth(int year, int month, ChurchCalendar calendar) {
  std::vector<Festival> inMonth;
  for (const Festival& festival : festivalsOfYear(year, calendar)) {
    if (festival.date.month == month) inMonth.push_back(festival);
  }
  return inMonth;
}

Festival nextFestival(CivilDay day, ChurchCalendar calendar) {
  const CivilDay normalised = addDays(day, 0);
  for (const Festival& festival : festivalsOfYear(normalised.year, calendar)) {
    if (daysBetween(normalised, festival.date) >= 0) return festival;
  }
  // After the year's last feast: next year's first.
  return festivalsOfYear(normalised.year + 1, calendar).front();
}

int64_t daysUntil(CivilDay from, CivilDay to) {
  return daysBetween(from, to);
}

}  // namespace velmora
