#include "app/calendar/church_year.h"

#include <algorithm>
#include <array>

#include "app/calendar/julian_calendar.h"
#include "app/core/dates.h"

namespace velmora {
namespace {

using enum ChurchSeason;
using enum LiturgicalColor;

struct SeasonRule {
  ChurchSeason season;
  std::string_view key;
  LiturgicalColor color;
  int firstNamedSunday, lastNamedSunday;  // counted from the season's first day; 0 = none
  int roseSunday;                         // the Sunday vested in rose, 0 = none
};

// Indexed by ChurchSeason. Easter Day and Pascha are the first Sundays of their seasons
// and are named as feasts; the seasons name the Sundays after them.
constexpr std::array<SeasonRule, 14> SEASON_RULES = {{
    {advent, "advent", violet, 1, 4, 3},
    {christmas, "christmas", white, 0, 0, 0},
    {afterEpiphany, "afterEpiphany", green, 0, 0, 0},
    {lent, "lent", violet, 1, 5, 4},
    {holyWeek, "holyWeek", red, 0, 0, 0},
    {easter, "easter", white, 2, 7, 0},
    {afterPentecost, "afterPentecost", green, 0, 0, 0},
    {nativityFast, "nativityFast", violet, 0, 0, 0},
    {nativity, "nativity", white, 0, 0, 0},
    {afterTheophany, "afterTheophany", green, 0, 0, 0},
    {greatLent, "greatLent", violet, 1, 5, 0},
    {holyWeekEast, "holyWeekEast", red, 0, 0, 0},
    {pentecostarion, "pentecostarion", white, 2, 7, 0},
    {afterPentecostEast, "afterPentecostEast", green, 0, 0, 0},
}};

const SeasonRule& ruleOf(ChurchSeason season) {
  return SEASON_RULES[static_cast<std::size_t>(season)];
}

struct SeasonStart {
  CivilDay day;
  ChurchSeason season;
};
// The seasons that begin in one turn of the year, in date order: from the season after
// Epiphany (or Theophany) to Christmas (or the Nativity) of the same year of the
// calendar's fixed feasts.
using YearOfSeasons = std::array<SeasonStart, 7>;

// The first Sunday of Advent: four Sundays before Christmas, counting the last Sunday before
// 25 December as the fourth.
CivilDay firstSundayOfAdvent(int year) {
  const CivilDay christmas{year, 11, 25};
  const int weekday = weekdayOf(christmas);
  return addDays(christmas, -(weekday == 0 ? 7 : weekday) - 21);
}

YearOfSeasons westernSeasons(int year) {
  const CivilDay easterDay = easterSunday(year);
  return {{
      {{year, 0, 6}, afterEpiphany},
      {addDays(easterDay, -46), lent},
      {addDays(easterDay, -7), holyWeek},
      {easterDay, easter},
      {addDays(easterDay, 50), afterPentecost},
      {firstSundayOfAdvent(year), advent},
      {{year, 11, 25}, christmas},
  }};
}

// `year` is the year of the fixed feasts: in the old calendar its Nativity falls in
// January of the next civil year.
YearOfSeasons easternSeasons(int year, ChurchCalendar calendar) {
  const CivilDay pascha = paschaSunday(year);
  return {{
      {civilDayOfFixedDate({year, 0, 6}, calendar), afterTheophany},
      {addDays(pascha, -48), greatLent},
      {addDays(pascha, -7), holyWeekEast},
      {pascha, pentecostarion},
      {addDays(pascha, 57), afterPentecostEast},
      {civilDayOfFixedDate({year, 10, 15}, calendar), nativityFast},
      {civilDayOfFixedDate({year, 11, 25}, calendar), nativity},
  }};
}

YearOfSeasons seasonsOf(int year, ChurchCalendar calendar) {
  return isEastern(calendar) ? easternSeasons(year, calendar) : westernSeasons(year);
}

// The number of Sundays from `start` to `day`, both included.
int sundaysFrom(CivilDay start, CivilDay day) {
  const int64_t toFirstSunday = (7 - weekdayOf(start)) % 7;
  const int64_t sinceFirstSunday = daysBetween(start, day) - toFirstSunday;
  return sinceFirstSunday < 0 ? 0 : static_cast<int>(sinceFirstSunday / 7 + 1);
}

ChurchDay placeIn(CivilDay day, const SeasonStart& start, CivilDay nextStart) {
  const SeasonRule& rule = ruleOf(start.season);
  ChurchDay placed{.season = start.season,
                   .seasonStart = start.day,
                   .seasonEnd = addDays(nextStart, -1),
                   .color = rule.color};
  if (weekdayOf(day) == 0) {
    const int sunday = sundaysFrom(start.day, day);
    if (rule.firstNamedSunday != 0 && sunday >= rule.firstNamedSunday &&
        sunday <= rule.lastNamedSunday) {
      placed.sunday = sunday;
    }
    if (rule.roseSunday != 0 && sunday == rule.roseSunday) placed.color = rose;
  }
  return placed;
}

}  // namespace

std::string_view churchSeasonKey(ChurchSeason season) {
  return ruleOf(season).key;
}

ChurchDay churchDayOf(CivilDay day, ChurchCalendar calendar) {
  const CivilDay normalised = addDays(day, 0);
  // The seasons of the day's year of fixed feasts (the Julian year in the old calendar, so
  // that they stay in order however far the calendars drift apart), after the last two of
  // the year before (the Nativity Fast runs into January) and before the first of the
  // next: whatever day this is, its season starts among these.
  const int year =
      calendar == ChurchCalendar::easternOld ? julianOfCivil(normalised).year : normalised.year;
  const YearOfSeasons before = seasonsOf(year - 1, calendar);
  const YearOfSeasons thisYear = seasonsOf(year, calendar);
  std::array<SeasonStart, 10> starts;
  std::copy(before.end() - 2, before.end(), starts.begin());
  std::copy(thisYear.begin(), thisYear.end(), starts.begin() + 2);
  starts.back() = seasonsOf(year + 1, calendar).front();

  std::size_t current = 0;
  for (std::size_t index = 1; index + 1 < starts.size(); ++index) {
    if (daysBetween(starts[index].day, normalised) >= 0) current = index;
  }
  ChurchDay placed = placeIn(normalised, starts[current], starts[current + 1].day);
  for (const Festival& feast : festivalsOfYear(normalised.year, calendar)) {
    if (feast.date == normalised) placed.color = feast.liturgicalColor;
  }
  return placed;
}

}  // namespace velmora
