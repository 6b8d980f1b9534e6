#pragma once
// The theme "Church year": each day the liturgical theme of the day's colour.
#include <string_view>

#include "app/calendar/church_calendar.h"
#include "app/calendar/church_year.h"
#include "app/core/civil_day.h"

namespace velmora {

// The stored theme key of the choice; texts theme.churchYear and theme.churchYearTag.
inline constexpr std::string_view CHURCH_YEAR_THEME = "churchYear";

// The theme that shows the day's colour: Advent violet for violet and rose, Communion wine
// in Holy Week, Easter gold for white, Pentecost flame for red, Ordinary green for green.
std::string_view themeOfChurchDay(const ChurchDay& day);

// The theme shown on `today` for the chosen theme key: the chosen one, or for the church
// year's choice the theme of today's colour in the calendar.
std::string_view shownThemeOn(std::string_view themeKey, CivilDay today, ChurchCalendar calendar);

}  // namespace velmora
