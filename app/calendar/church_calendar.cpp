#include "app/calendar/church_calendar.h"

namespace velmora {

std::string_view churchCalendarKey(ChurchCalendar calendar) {
  for (const ChurchCalendarChoice& choice : CHURCH_CALENDARS) {
    if (choice.calendar == calendar) return choice.key;
  }
  return CHURCH_CALENDARS.front().key;
}

std::optional<ChurchCalendar> churchCalendarOfKey(std::string_view key) {
  for (const ChurchCalendarChoice& choice : CHURCH_CALENDARS) {
    if (choice.key == key) return choice.calendar;
  }
  return std::nullopt;
}

}  // namespace velmora
