#pragma once
// The seasons of the church year as each church calendar keeps them: the season of a day
// with its span, the Sunday of the season where the season counts its Sundays, and the
// colour of the day. Computed from the date on demand; nothing is kept.
#include <cstdint>
#include <string_view>

#include "app/calendar/church_calendar.h"
#include "app/calendar/liturgical_calendar.h"
#include "app/core/civil_day.h"

namespace velmora {

// Western seasons first, then the Eastern ones; texts churchSeason.<key>.
enum class ChurchSeason : uint8_t {
  advent,          // from the fourth Sunday before Christmas to 24 December
  christmas,       // 25 December to 5 January
  afterEpiphany,   // 6 January to the eve of Ash Wednesday
  lent,            // Ash Wednesday to the eve of Palm Sunday
  holyWeek,        // Palm Sunday to Holy Saturday
  easter,          // Easter Sunday to Pentecost
  afterPentecost,  // to the eve of Advent
  nativityFast,    // 15 November to 24 December
  nativity,        // 25 December to 5 January
  afterTheophany,  // 6 January to the eve of Clean Monday
  greatLent,       // Clean Monday to the eve of Palm Sunday
  holyWeekEast,    // Palm Sunday to Great and Holy Saturday
  pentecostarion,  // Pascha to the Sunday of All Saints, a week after Pentecost
  afterPentecostEast,  // to the eve of the Nativity Fast
};

std::string_view churchSeasonKey(ChurchSeason season);

// A day's place in the church year.
struct ChurchDay {
  ChurchSeason season = ChurchSeason::afterPentecost;
  CivilDay seasonStart;  // the season's first and last day
  CivilDay seasonEnd;
  // The day is the season's n-th Sunday, named so (churchSunday.<season key>); 0 on other
  // days and on Sundays the season does not name (Easter Day, a feast, ordinary time).
  int sunday = 0;
  LiturgicalColor color = LiturgicalColor::green;

  friend constexpr bool operator==(const ChurchDay&, const ChurchDay&) = default;
};

// The day's season, Sunday and colour: the season's colour, rose on the third Sunday of
// Advent and the fourth of Lent, and a feast's own colour on its day.
ChurchDay churchDayOf(CivilDay day, ChurchCalendar calendar);

}  // namespace velmora
