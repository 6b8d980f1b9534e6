#pragma once
// ChurchCalendar: which church's reckoning the feasts and seasons follow, as the user
// chooses it in Settings and the store keeps it (stored under "churchCalendar" by key).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/core/keyed_values.h"

namespace velmora {

enum class ChurchCalendar : uint8_t {
  western,     // Gregorian Easter and fixed feasts
  easternNew,  // Pascha by the Julian reckoning, fixed feasts on their Gregorian dates
  easternOld,  // Pascha by the Julian reckoning, fixed feasts on their Julian dates
};

// The choices in Settings' order, each with its stored key; texts churchCalendar.<key>.
inline constexpr std::array<KeyedValue<ChurchCalendar>, 3> CHURCH_CALENDARS = {{
    {ChurchCalendar::western, "western"},
    {ChurchCalendar::easternNew, "easternNew"},
    {ChurchCalendar::easternOld, "easternOld"},
}};

inline constexpr ChurchCalendar DEFAULT_CHURCH_CALENDAR = ChurchCalendar::western;

constexpr std::string_view churchCalendarKey(ChurchCalendar calendar) {
  return keyOfValue<ChurchCalendar>(CHURCH_CALENDARS, calendar);
}
// The calendar stored under `key`; nothing for an unknown key.
constexpr std::optional<ChurchCalendar> churchCalendarOfKey(std::string_view key) {
  return valueOfKey<ChurchCalendar>(CHURCH_CALENDARS, key);
}

// Whether the calendar counts its moveable feasts from the Julian Pascha.
constexpr bool isEastern(ChurchCalendar calendar) { return calendar != ChurchCalendar::western; }

}  // namespace velmora
