#include "app/calendar/julian_calendar.h"

namespace velmora {
namespace {

// The Julian day number of 1970-01-01 (Gregorian).
constexpr int64_t UNIX_EPOCH_JULIAN_DAY = 2'440'588;

}  // namespace

// Both conversions count years from 4801 BC on a year that starts on 1 March, so that the
// leap day closes its year and every quantity stays positive.
int64_t daysFromJulian(CivilDay julianDate) {
  const int64_t monthFrom1 = julianDate.month + 1;
  const int64_t beforeMarch = (14 - monthFrom1) / 12;
  const int64_t year = int64_t{julianDate.year} + 4800 - beforeMarch;
  const int64_t monthFromMarch = monthFrom1 + 12 * beforeMarch - 3;
  const int64_t julianDay = julianDate.day + (153 * monthFromMarch + 2) / 5 + 365 * year +
                            year / 4 - 32083;
  return julianDay - UNIX_EPOCH_JULIAN_DAY;
}

CivilDay julianFromDays(int64_t daysSinceEpoch) {
  const int64_t shifted = daysSinceEpoch + UNIX_EPOCH_JULIAN_DAY + 32082;
  const int64_t fourYears = (4 * shifted + 3) / 1461;
  const int64_t dayOfYear = shifted - 1461 * fourYears / 4;
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  const int64_t monthFrom1 = monthFromMarch + 3 - 12 * (monthFromMarch / 10);
  const int64_t year = fourYears - 4800 + monthFromMarch / 10;
  return {static_cast<int>(year), static_cast<int>(monthFrom1 - 1), static_cast<int>(day)};
}

CivilDay civilOfJulian(CivilDay julianDate) {
  return civilFromDays(daysFromJulian(julianDate));
}

CivilDay julianOfCivil(CivilDay civilDay) {
  return julianFromDays(daysFromCivil(civilDay));
}

}  // namespace velmora
