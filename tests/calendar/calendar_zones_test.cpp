// Feasts seen from instants under zones with awkward daylight-saving changes: a day that
// starts or ends such a change gives the same feast and count as any other. Reminders on
// those days ring once, at the time the clock on the wall shows.
#include <gtest/gtest.h>

#include "app/calendar/liturgical_calendar.h"
#include "app/calendar/notification_times.h"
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

int64_t utc(int year, int month, int day, int hour, int minute) {
  return (daysFromCivil({year, month - 1, day}) * 24 * 60 + hour * 60 + minute) * int64_t{60'000};
}

TEST(CalendarZones, DailyRemindersAcrossDaylightSavingChanges) {
  struct Case {
    const char* zone;
    int hour, minute;
    int64_t after;
    int64_t expected;
    const char* what;
  };
  const Case cases[] = {
      {"America/New_York", 2, 30, utc(2026, 3, 8, 5, 0), utc(2026, 3, 8, 7, 30), "skipped 02:30 rings at 03:30 EDT"},
      {"America/New_York", 9, 0, utc(2026, 3, 7, 14, 0), utc(2026, 3, 8, 13, 0), "09:00 EST, then 09:00 EDT 23 hours on"},
      {"America/New_York", 1, 30, utc(2026, 11, 1, 4, 0), utc(2026, 11, 1, 5, 30), "repeated 01:30 rings at the first"},
      {"America/New_York", 1, 30, utc(2026, 11, 1, 5, 30), utc(2026, 11, 2, 6, 30), "and not again at the second"},
      {"Europe/Berlin", 2, 30, utc(2026, 3, 28, 23, 0), utc(2026, 3, 29, 1, 30), "skipped 02:30 rings at 03:30 CEST"},
      {"Europe/Berlin", 2, 30, utc(2026, 10, 24, 23, 0), utc(2026, 10, 25, 0, 30), "repeated 02:30 rings at the first"},
      {"Europe/Berlin", 2, 30, utc(2026, 10, 25, 0, 30), utc(2026, 10, 26, 1, 30), "and not again at the second"},
  };
  for (const Case& c : cases) {
    const testing::TimeZoneOverride override(c.zone);
    const SystemLocalTime localTime;
    NotificationTrigger daily;
    daily.type = TriggerType::daily;
    daily.hour = c.hour;
    daily.minute = c.minute;
    EXPECT_EQ(nextRinging(daily, c.after, localTime), c.expected) << c.zone << ": " << c.what;
  }
}

}  // namespace
}  // namespace velmora
