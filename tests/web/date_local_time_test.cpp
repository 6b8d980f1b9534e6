// The page's local time through JavaScript's Date, with the date utilities on top of it,
// in whatever zone TZ names. Years far from 1970 show any 32-bit date in the path.
#include "app/web/date_local_time.h"

#include <gtest/gtest.h>

#include "app/core/dates.h"

namespace velmora {
namespace {

const web::DateLocalTime localTime;

TEST(DateLocalTime, WallClockRoundTripsAcrossTheCalendar) {
  const CivilDay days[] = {{1583, 0, 1}, {1970, 0, 1}, {2038, 0, 19}, {2038, 5, 14},
                           {2285, 2, 22}, {9999, 11, 31}, {2024, 1, 29}};
  for (const CivilDay& day : days) {
    const LocalDateTime noon{day, 12, 30, 15, 250, 0};
    const LocalDateTime back = localTime.toLocal(localTime.fromLocal(noon));
    EXPECT_EQ(back.day, day) << day.year;
    EXPECT_EQ(back.hour, 12);
    EXPECT_EQ(back.minute, 30);
    EXPECT_EQ(back.second, 15);
    EXPECT_EQ(back.millisecond, 250);
    EXPECT_EQ(back.weekday, weekdayOf(day));
  }
}

// Samoa moved across the date line at the end of 2011: 30 December never began there. No
// other day of these years is missing in any zone the tests run in.
bool skippedInThisZone(CivilDay day) {
  return day == CivilDay{2011, 11, 30} &&
         localDay(localMidnight(day, localTime), localTime) == CivilDay{2011, 11, 31};
}

TEST(DateLocalTime, MidnightsAreOneCalendarDayApart) {
  // Whole years, whatever the zone's daylight-saving rules and 32-bit limits: the first
  // Gregorian year, years before and long after 1970, a non-leap century, the year the
  // date line moved, and the last year of the calendar.
  for (int year : {1583, 1900, 2011, 2026, 2038, 2100, 2285, 9999}) {
    CivilDay day{year, 0, 1};
    for (int i = 0; i < 366 && day.year == year; ++i) {
      const CivilDay next = addDays(day, 1);
      const int64_t midnight = localMidnight(day, localTime);
      if (skippedInThisZone(day)) {
        // The missing day's midnight is the next day's; the day before ends at it.
        EXPECT_EQ(midnight, localMidnight(next, localTime));
        EXPECT_EQ(localDay(midnight - 1, localTime), (CivilDay{2011, 11, 29}));
        day = next;
        continue;
      }
      EXPECT_EQ(localDay(midnight, localTime), day) << year << " day " << i + 1;
      if (!skippedInThisZone(next)) {
        EXPECT_EQ(localDay(localMidnight(next, localTime) - 1, localTime), day) << year;
      }
      EXPECT_EQ(dayOfYear(midnight, localTime), i + 1) << year;
      // The daily rotation (the verse of the day) follows the local day at every instant
      // of it, not the UTC day.
      EXPECT_EQ(rotationIndex(midnight, localTime), rotationIndex(day)) << year;
      EXPECT_EQ(rotationIndex(midnight + 86'399'000 / 2, localTime), rotationIndex(day)) << year;
      EXPECT_EQ(addDays(midnight + 3'600'000, 1, localTime), localMidnight(next, localTime))
          << year << " day " << i + 1;
      day = next;
    }
  }
}

}  // namespace
}  // namespace velmora
