#pragma once
// Test helper: readable GoogleTest output for the clock's value types.
#include <ostream>

#include "app/core/date_text.h"
#include "app/core/local_time.h"

namespace velmora {

inline void PrintTo(const CivilDay& day, std::ostream* out) {
  *out << formatIsoDate(day);
}

inline void PrintTo(const LocalDateTime& wallClock, std::ostream* out) {
  *out << formatIsoDate(wallClock.day) << ' '
       << formatClockTime({wallClock.hour, wallClock.minute}) << ':' << wallClock.second << '.'
       << wallClock.millisecond << " (weekday " << wallClock.weekday << ')';
}

}  // namespace velmora
