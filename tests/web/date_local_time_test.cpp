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

TEST(DateLocalTime, MidnightsAreOneCalendarDayApart) {
  // Over the whole of 2026 and 2038, whatever the zone's daylight-saving rules.
  for (int year : {2026, 2038, 2285}) {
    CivilDay day{year, 0, 1};
    for (int i = 0; i < 366 && day.year == year; ++i) {
      const int64_t midnight = localMidnight(day, localTime);
      EXPECT_EQ(localDay(midnight, localTime), day);
      const CivilDay next = addDays(day, 1);
      EXPECT_EQ(localDay(localMidnight(next, localTime) - 1, localTime), day);
      EXPECT_EQ(dayOfYear(midnight, localTime), i + 1);
      day = next;
    }
  }
}

}  // namespace
}  // namespace velmora
