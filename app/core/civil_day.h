#pragma once
// CivilDay: a calendar day (year, 0-based month, day of month) with no time and no zone,
// and its conversion to and from a running day number. Calendar arithmetic works on these.
#include <cstdint>

namespace velmora {

struct CivilDay {
  int year = 1970;
  int month = 0;  // 0 = January … 11 = December
  int day = 1;    // 1 … 31

  friend constexpr bool operator==(const CivilDay&, const CivilDay&) = default;
};

// Days since 1970-01-01 of a day of the proleptic Gregorian calendar; out-of-range
// months and days roll over (month 12 is January of the next year, day 0 the last of the
// month before), as a calendar that counts forward would.
int64_t daysFromCivil(CivilDay day);
CivilDay civilFromDays(int64_t daysSinceEpoch);

bool isLeapYear(int year);
int daysInMonth(int year, int month);
// 0 = Sunday … 6 = Saturday.
int weekdayOf(CivilDay day);

constexpr int64_t MILLISECONDS_PER_DAY = 86'400'000;

// Integer division rounding towards negative infinity (instants before 1970 stay on the
// right day and second).
constexpr int64_t floorDivide(int64_t value, int64_t divisor) {
  const int64_t quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace velmora
