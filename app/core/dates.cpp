#include "app/core/dates.h"

namespace velmora {

CivilDay addDays(CivilDay day, int64_t days) {
  return civilFromDays(daysFromCivil(day) + days);
}

int64_t addDays(int64_t instantMs, int64_t days, const LocalTime& localTime) {
  return localMidnight(addDays(localDay(instantMs, localTime), days), localTime);
}

bool sameDay(int64_t firstMs, int64_t secondMs, const LocalTime& localTime) {
  return localDay(firstMs, localTime) == localDay(secondMs, localTime);
}

int dayOfYear(CivilDay day) {
  return static_cast<int>(daysBetween(CivilDay{day.year, 0, 1}, day)) + 1;
}

int dayOfYear(int64_t instantMs, const LocalTime& localTime) {
  return dayOfYear(localDay(instantMs, localTime));
}

int rotationIndex(CivilDay day, int offset, int period) {
  if (period < 1) return 0;
  const int64_t position = int64_t{dayOfYear(day)} + offset;
  return static_cast<int>(position - floorDivide(position, period) * period);
}

int rotationIndex(int64_t instantMs, const LocalTime& localTime, int offset, int period) {
  return rotationIndex(localDay(instantMs, localTime), offset, period);
}

int64_t daysBetween(CivilDay from, CivilDay to) {
  return daysFromCivil(to) - daysFromCivil(from);
}

}  // namespace velmora
