#pragma once
// LocalTime: the one door between instants (milliseconds since the epoch, UTC) and the
// wall-clock time of the machine's time zone. The page answers through JavaScript's Date
// (toLocal: the getters of new Date(instant), getDay() for the weekday; fromLocal:
// new Date(year, month, day, hour, minute, second, millisecond).getTime()), native code
// through the C library (SystemLocalTime); everything else stays pure and receives a
// LocalTime when it needs the zone.
#include <cstdint>
#include <string>

#include "app/core/civil_day.h"

namespace velmora {

// A wall-clock moment in the local zone.
struct LocalDateTime {
  CivilDay day;
  int hour = 0;         // 0 … 23
  int minute = 0;       // 0 … 59
  int second = 0;       // 0 … 59
  int millisecond = 0;  // 0 … 999
  int weekday = 4;      // 0 = Sunday … 6 = Saturday

  friend constexpr bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class LocalTime {
 public:
  virtual ~LocalTime() = default;

  // The wall-clock fields of an instant, weekday included.
  virtual LocalDateTime toLocal(int64_t instantMs) const = 0;

  // The instant of a wall-clock time; fields out of range roll over (hour 24 is the next
  // day), `weekday` is ignored. A time that a daylight-saving change skips resolves
  // forward by the length of the gap; a time that occurs twice gives the earlier instant.
  // These are the rules of JavaScript's Date.
  virtual int64_t fromLocal(const LocalDateTime& wallClock) const = 0;

  // The zone's name in the time-zone database ("Europe/Berlin"), or empty where it is not
  // known.
  virtual std::string zoneName() const { return {}; }
};

// Local midnight (00:00:00.000) of a calendar day, or the first instant of the day when a
// daylight-saving change skips midnight.
int64_t localMidnight(CivilDay day, const LocalTime& localTime);

// The local calendar day of an instant.
CivilDay localDay(int64_t instantMs, const LocalTime& localTime);

}  // namespace velmora
