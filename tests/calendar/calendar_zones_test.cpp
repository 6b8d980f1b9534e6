// Feasts seen from instants under zones with awkward daylight-saving changes: a day that
// starts or ends such a change gives the same feast and count as any other.
#include <gtest/gtest.h>

#include "app/calendar/liturgical_calendar.h"
#include "app/core/dates.h"
#include "app/core/system_local_time.h"
#include "tests/core/printers.h"
#include "tests/core/time_zone_override.h"

namespace velmora {
namespace {

TEST(CalendarZones, FeastsFromAnyMomentOfTheDay) {
  for (const char* zone : testing::AWKWARD_ZONES) {
    SCOPED_TRACE(zone);
    const testing::TimeZoneOverride override(zone);
    const SystemLocalTime localTime;
    for (int64_t number = daysFromCivil({2016, 0, 1}); number <= daysFromCivil({2026, 11, 31}); ++number) {
      const CivilDay day = civilFromDays(number);
      const Festival expected = nextFestival(day);
      const int64_t expectedDays = daysUntil(day, expected.date);
      LocalDateTime lastMinute;
      lastMinute.day = day;
      lastMinute.hour = 23;
      lastMinute.minute = 59;
      for (const int64_t moment : {localMidnight(day, localTime), localTime.fromLocal(lastMinute)}) {
        const CivilDay seen = localDay(moment, localTime);
        ASSERT_EQ(nextFestival(seen), expected) << formatIsoDate(day);
        ASSERT_EQ(daysUntil(seen, expected.date), expectedDays) << formatIsoDate(day);
      }
    }
    for (int year = 2016; year <= 2026; ++year) {
      for (const Festival& feast : festivalsOfYear(year)) {
        ASSERT_EQ(localDay(localMidnight(feast.date, localTime), localTime), feast.date);
      }
    }
  }
}

}  // namespace
}  // namespace velmora
