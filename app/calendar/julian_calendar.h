#pragma once
// The Julian calendar, which the Eastern churches keep for Pascha and the old calendar
// keeps for its fixed feasts: its dates as running day numbers, so that a Julian date
// converts to the civil (Gregorian) day it falls on, and back.
#include <cstdint>

#include "app/core/civil_day.h"

namespace velmora {

// Days since 1970-01-01 (Gregorian) of a date of the Julian calendar (month 0-based);
// exact for every positive year.
int64_t daysFromJulian(CivilDay julianDate);
// The Julian date of a running day number.
CivilDay julianFromDays(int64_t daysSinceEpoch);

// The civil (Gregorian) day of a Julian date, and the Julian date of a civil day.
CivilDay civilOfJulian(CivilDay julianDate);
CivilDay julianOfCivil(CivilDay civilDay);

}  // namespace velmora
