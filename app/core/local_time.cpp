#include "app/core/local_time.h"

namespace velmora {

int64_t localMidnight(CivilDay day, const LocalTime& localTime) {
  LocalDateTime midnight;
  midnight.day = day;
  return localTime.fromLocal(midnight);
}

CivilDay localDay(int64_t instantMs, const LocalTime& localTime) {
  return localTime.toLocal(instantMs).day;
}

}  // namespace velmora
