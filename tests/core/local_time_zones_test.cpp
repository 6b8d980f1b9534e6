// The C library's local time under zones with awkward daylight-saving changes: every day of
// ten years keeps its midnight, its day number and its neighbours, and wall-clock times in
// a gap or an overlap resolve as JavaScript's Date resolves them.
#include <gtest/gtest.h>

#include "app/core/dates.h"
#include "app/core/system_local_time.h"
#include "tests/core/printers.h"
#include "tests/core/time_zone_override.h"

namespace velmora {
namespace {

LocalDateTime wallClockOf(CivilDay day, int hour, int minute, int second = 0, int millisecond = 0) {
  LocalDateTime wallClock;
  wallClock.day = day;
  wallClock.hour = hour;
  wallClock.minute = minute;
  wallClock.second = second;
  wallClock.millisecond = millisecond;
  return wallClock;
}

TEST(LocalTimeZones, EveryDayKeepsItsMidnightAndNumber) {
  for (const char* zone : testing::AWKWARD_ZONES) {
    SCOPED_TRACE(zone);
    const testing::TimeZoneOverride override(zone);
    const SystemLocalTime localTime;
    for (int64_t number = daysFromCivil({2015, 0, 1}); number <= daysFromCivil({2026, 11, 31}); ++number) {
      const CivilDay day = civilFromDays(number);
      const int64_t midnight = localMidnight(day, localTime);
      const int64_t noon = localTime.fromLocal(wallClockOf(day, 12, 0));
      const int64_t lastMoment = localTime.fromLocal(wallClockOf(day, 23, 59, 59, 999));
      const LocalDateTime atMidnight = localTime.toLocal(midnight);
      // Midnight is the day's first instant: 00:00, or the end of a gap that skips it.
      ASSERT_EQ(atMidnight.day, day) << formatIsoDate(day);
      ASSERT_LE(atMidnight.hour * 60 + atMidnight.minute, 60) << formatIsoDate(day);
      ASSERT_EQ(localDay(midnight - 1, localTime), addDays(day, -1)) << formatIsoDate(day);
      ASSERT_EQ(atMidnight.weekday, weekdayOf(day));
      ASSERT_EQ(dayOfYear(midnight, localTime), dayOfYear(day));
      ASSERT_EQ(dayOfYear(noon, localTime), dayOfYear(day));
      ASSERT_EQ(dayOfYear(lastMoment, localTime), dayOfYear(day));
      ASSERT_TRUE(sameDay(midnight, lastMoment, localTime));
      ASSERT_EQ(addDays(lastMoment, 1, localTime), localMidnight(addDays(day, 1), localTime));
      ASSERT_EQ(addDays(midnight, -1, localTime), localMidnight(addDays(day, -1), localTime));
      ASSERT_EQ(rotationIndex(noon, localTime, -2), rotationIndex(day, -2));
    }
  }
}

TEST(LocalTimeZones, GapsResolveForwardAndOverlapsEarlier) {
  struct Case {
    const char* zone;
    LocalDateTime asked;
    int64_t expectedUtcMs;  // the instant, as UTC milliseconds
    const char* intent;
  };
  const auto utc = [](CivilDay day, int hour, int minute) {
    return (daysFromCivil(day) * 24 * 60 + hour * 60 + minute) * int64_t{60'000};
  };
  const Case cases[] = {
      {"America/New_York", wallClockOf({2018, 2, 11}, 2, 30), utc({2018, 2, 11}, 7, 30),
       "02:30 is skipped: 03:30 EDT"},
      {"America/New_York", wallClockOf({2018, 10, 4}, 1, 30), utc({2018, 10, 4}, 5, 30),
       "01:30 happens twice: the EDT one"},
      {"Europe/Berlin", wallClockOf({2018, 2, 25}, 2, 15), utc({2018, 2, 25}, 1, 15),
       "02:15 is skipped: 03:15 CEST"},
      {"Australia/Lord_Howe", wallClockOf({2018, 9, 7}, 2, 15), utc({2018, 9, 6}, 15, 45),
       "a 30-minute gap: 02:45"},
      {"Australia/Lord_Howe", wallClockOf({2018, 3, 1}, 1, 45), utc({2018, 2, 31}, 14, 45),
       "a 30-minute overlap: the earlier 01:45"},
      {"America/Santiago", wallClockOf({2018, 7, 12}, 0, 0), utc({2018, 7, 12}, 4, 0),
       "midnight is skipped: 01:00"},
      {"America/Santiago", wallClockOf({2018, 4, 12}, 23, 30), utc({2018, 4, 13}, 2, 30),
       "23:30 happens twice: the earlier one"},
      {"America/Sao_Paulo", wallClockOf({2018, 10, 4}, 0, 30), utc({2018, 10, 4}, 3, 30),
       "midnight is skipped: 01:30"},
  };
  for (const auto& [zone, asked, expected, intent] : cases) {
    const testing::TimeZoneOverride override(zone);
    const SystemLocalTime localTime;
    EXPECT_EQ(localTime.fromLocal(asked), expected) << zone << ": " << intent;
  }
}

TEST(LocalTimeZones, FarYearsAndRollOver) {
  const testing::TimeZoneOverride override("Europe/Berlin");
  const SystemLocalTime localTime;
  for (const CivilDay day : {CivilDay{1583, 0, 1}, CivilDay{2285, 2, 22}, CivilDay{9999, 11, 31}}) {
    const LocalDateTime noon = wallClockOf(day, 12, 0);
    LocalDateTime back = localTime.toLocal(localTime.fromLocal(noon));
    back.weekday = noon.weekday;
    EXPECT_EQ(back, noon) << formatIsoDate(day);
    EXPECT_EQ(localTime.toLocal(localTime.fromLocal(noon)).weekday, weekdayOf(day));
  }
  // Hour 24 is midnight of the next day.
  EXPECT_EQ(localTime.fromLocal(wallClockOf({2026, 0, 31}, 24, 0)), localMidnight({2026, 1, 1}, localTime));
  // Milliseconds before the epoch belong to the right second.
  EXPECT_EQ(localTime.toLocal(-1).millisecond, 999);
}

}  // namespace
}  // namespace velmora
