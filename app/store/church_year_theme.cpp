#include "app/store/church_year_theme.h"

namespace velmora {

std::string_view themeOfChurchDay(const ChurchDay& day) {
  if (day.season == ChurchSeason::holyWeek || day.season == ChurchSeason::holyWeekEast) {
    if (day.color == LiturgicalColor::red) return "wine";
  }
  switch (day.color) {
    case LiturgicalColor::violet:
    case LiturgicalColor::rose: return "advent";
    case LiturgicalColor::white: return "easter";
    case LiturgicalColor::red: return "pentecost";
    case LiturgicalColor::green: return "ordinary";
  }
  return "ordinary";
}

std::string_view shownThemeOn(std::string_view themeKey, CivilDay today, ChurchCalendar calendar) {
  return themeKey == CHURCH_YEAR_THEME ? themeOfChurchDay(churchDayOf(today, calendar)) : themeKey;
}

}  // namespace velmora
