#include "app/core/civil_day.h"

namespace velmora {
namespace {

// The days-from-civil algorithm on a year that starts on 1 March, so that the leap day
// is the last day of its year; valid for every year, negative ones included.
int64_t daysFromNormalisedCivil(int64_t year, int64_t monthFrom1, int64_t day) {
  year -= monthFrom1 <= 2 ? 1 : 0;
  const int64_t era = floorDivide(year, 400);
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (monthFrom1 + (monthFrom1 > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

int64_t daysFromCivil(CivilDay day) {
  const int64_t monthIndex = int64_t{day.year} * 12 + day.month;
  const int64_t year = floorDivide(monthIndex, 12);
  const int64_t month = monthIndex - year * 12;
  return daysFromNormalisedCivil(year, month + 1, 1) + (int64_t{day.day} - 1);
}

CivilDay civilFromDays(int64_t daysSinceEpoch) {
  const int64_t shifted = daysSinceEpoch + 719468;
  const int64_t era = floorDivide(shifted, 146097);
  const int64_t dayOfEra = shifted - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  const int64_t monthFrom1 = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  const int64_t year = yearOfEra + era * 400 + (monthFrom1 <= 2 ? 1 : 0);
  return {static_cast<int>(year), static_cast<int>(monthFrom1 - 1), static_cast<int>(day)};
}

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
  const CivilDay first{year, month, 1};
  const CivilDay next{year, month + 1, 1};
  return static_cast<int>(daysFromCivil(next) - daysFromCivil(first));
}

int weekdayOf(CivilDay day) {
  // 1970-01-01 was a Thursday (4).
  const int64_t daysFromAThursday = daysFromCivil(day) + 4;
  return static_cast<int>(daysFromAThursday - floorDivide(daysFromAThursday, 7) * 7);
}

}  // namespace velmora
