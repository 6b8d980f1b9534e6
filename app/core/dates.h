#pragma once
// Calendar-day helpers of the clock: whole local days, immune to daylight-saving changes,
// and the day number behind every daily rotation (verse of the day, face of the day).
// Each helper comes as a pure function on civil days and as the form on instants that
// reads the local zone through LocalTime.
#include <cstdint>

#include "app/core/civil_day.h"
#include "app/core/local_time.h"

namespace velmora {

// The default period of the daily rotation: the length of the daily verse list.
constexpr int ROTATION_DAYS = 31;

CivilDay addDays(CivilDay day, int64_t days);
// Local midnight of the calendar day `days` after that of `instantMs` (the time of day
// is dropped).
int64_t addDays(int64_t instantMs, int64_t days, const LocalTime& localTime);

bool sameDay(int64_t firstMs, int64_t secondMs, const LocalTime& localTime);

// 1 for 1 January … 365 or 366 for 31 December.
int dayOfYear(CivilDay day);
int dayOfYear(int64_t instantMs, const LocalTime& localTime);

// ((dayOfYear + offset) mod period), never negative; a period below 1 gives 0.
int rotationIndex(CivilDay day, int offset = 0, int period = ROTATION_DAYS);
int rotationIndex(int64_t instantMs, const LocalTime& localTime, int offset = 0,
                  int period = ROTATION_DAYS);

// Whole calendar days from `from` to `to`, negative when `to` is earlier.
int64_t daysBetween(CivilDay from, CivilDay to);

}  // namespace velmora
