#pragma once
// The stored forms of days and times: YYYY-MM-DD and HH:MM, zero-padded, 24-hour.
#include <optional>
#include <string>
#include <string_view>

#include "app/core/civil_day.h"

namespace velmora {

// An hour and minute of the day.
struct ClockTime {
  int hour = 0;    // 0 … 23
  int minute = 0;  // 0 … 59

  friend constexpr bool operator==(const ClockTime&, const ClockTime&) = default;
};

// A number of 0 or more zero-padded to at least two digits: "07", "12", "130".
std::string twoDigits(long long value);

// The day as year, month and day zero-padded to 4, 2 and 2 digits: "2026.04.05" for '.'.
std::string formatDayDigits(CivilDay day, char separator);
std::string formatIsoDate(CivilDay day);
// A real day of the form YYYY-MM-DD (month 01–12, a day the month has), or nothing.
std::optional<CivilDay> parseIsoDate(std::string_view text);

std::string formatClockTime(ClockTime time);
// A time of the form H:MM or HH:MM within 00:00 … 23:59, or nothing.
std::optional<ClockTime> parseClockTime(std::string_view text);

}  // namespace velmora
