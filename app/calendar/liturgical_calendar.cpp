#include "app/calendar/liturgical_calendar.h"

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
};

// In date order for every year.
constexpr std::array<FeastRule, 8> FEASTS = {{
    {"epiphany", "Epiphany", "gold", "star", FeastAnchor::fixedDate, 0, 6},
    {"ash", "Ash Wednesday", "violet", "cross", FeastAnchor::easter, -46, 0},
    {"palm", "Palm Sunday", "green", "leaf", FeastAnchor::easter, -7, 0},
    {"goodfri", "Good Friday", "red", "cross", FeastAnchor::easter, -2, 0},
    {"easter", "Easter", "gold", "cross", FeastAnchor::easter, 0, 0},
    {"ascension", "Ascension", "gold", "star", FeastAnchor::easter, 39, 0},
    {"pentecost", "Pentecost", "red", "flame", FeastAnchor::easter, 49, 0},
    {"christmas", "Christmas", "gold", "star", FeastAnchor::fixedDate, 11, 25},
}};

}  // namespace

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

std::array<Festival, 8> festivalsOfYear(int year) {
  const CivilDay easter = easterSunday(year);
  std::array<Festival, 8> festivals;
  for (std::size_t index = 0; index < FEASTS.size(); ++index) {
    const FeastRule& rule = FEASTS[index];
    const CivilDay date = rule.anchor == FeastAnchor::fixedDate
                              ? CivilDay{year, rule.monthOrOffset, rule.day}
                              : addDays(easter, rule.monthOrOffset);
    festivals[index] = {rule.key, rule.en, rule.color, rule.glyph, date};
  }
  return festivals;
}

std::vector<Festival> festivalsOfMonth(int year, int month) {
  std::vector<Festival> inMonth;
  for (const Festival& festival : festivalsOfYear(year)) {
    if (festival.date.month == month) inMonth.push_back(festival);
  }
  return inMonth;
}

Festival nextFestival(CivilDay day) {
  const CivilDay normalised = addDays(day, 0);
  for (const Festival& festival : festivalsOfYear(normalised.year)) {
    if (daysBetween(normalised, festival.date) >= 0) return festival;
  }
  // After Christmas: next year's Epiphany.
  return festivalsOfYear(normalised.year + 1).front();
}

int64_t daysUntil(CivilDay from, CivilDay to) {
  return daysBetween(from, to);
}

}  // namespace velmora
