// Calendar days and the daily rotation: day numbers, month and year roll-over, leap years,
// and the instant forms, which must ignore the time of day.
#include <gtest/gtest.h>

#include "app/core/dates.h"
#include "app/core/date_text.h"
#include "tests/core/fixed_offset_local_time.h"
#include "tests/core/printers.h"

namespace velmora {
namespace {

TEST(CivilDay, DayNumbersRoundTripFrom1583To9999) {
  const int64_t first = daysFromCivil({1583, 0, 1});
  const int64_t last = daysFromCivil({9999, 11, 31});
  CivilDay expected{1583, 0, 1};
  for (int64_t number = first; number <= last; ++number) {
    const CivilDay day = civilFromDays(number);
    ASSERT_EQ(day, expected) << number;
    ASSERT_EQ(daysFromCivil(day), number);
    // The next day by hand: roll the month and the year over.
    if (expected.day < daysInMonth(expected.year, expected.month)) {
      ++expected.day;
    } else if (expected.month < 11) {
      expected = {expected.year, expected.month + 1, 1};
    } else {
      expected = {expected.year + 1, 0, 1};
    }
  }
}

TEST(CivilDay, KnownDaysAndWeekdays) {
  EXPECT_EQ(daysFromCivil({1970, 0, 1}), 0);
  EXPECT_EQ(daysFromCivil({2000, 2, 1}), 11017);
  EXPECT_EQ(civilFromDays(-1), (CivilDay{1969, 11, 31}));
  EXPECT_EQ(weekdayOf({1970, 0, 1}), 4);   // Thursday
  EXPECT_EQ(weekdayOf({2024, 0, 1}), 1);   // Monday
  EXPECT_EQ(weekdayOf({1583, 0, 1}), 6);   // Saturday
  EXPECT_EQ(weekdayOf({2026, 1, 18}), 3);  // Wednesday
  EXPECT_EQ(daysInMonth(2024, 1), 29);
  EXPECT_EQ(daysInMonth(2023, 1), 28);
  EXPECT_EQ(daysInMonth(1900, 1), 28);
  EXPECT_EQ(daysInMonth(2000, 1), 29);
}

TEST(CivilDay, OutOfRangeFieldsRollOver) {
  EXPECT_EQ(addDays(CivilDay{2024, 12, 1}, 0), (CivilDay{2025, 0, 1}));
  EXPECT_EQ(addDays(CivilDay{2024, 1, 30}, 0), (CivilDay{2024, 2, 1}));
  EXPECT_EQ(addDays(CivilDay{2024, 0, 0}, 0), (CivilDay{2023, 11, 31}));
  EXPECT_EQ(addDays(CivilDay{2024, -1, 15}, 0), (CivilDay{2023, 11, 15}));
}

TEST(Dates, AddDaysRollsMonthsAndYears) {
  struct Case {
    CivilDay from;
    int days;
    CivilDay expected;
  };
  const Case cases[] = {
      {{2026, 0, 31}, 1, {2026, 1, 1}},
      {{2024, 2, 1}, -1, {2024, 1, 29}},
      {{2023, 2, 1}, -1, {2023, 1, 28}},
      {{2025, 11, 31}, 1, {2026, 0, 1}},
      {{2026, 0, 1}, -1, {2025, 11, 31}},
      {{2024, 0, 1}, 366, {2025, 0, 1}},
      {{2024, 4, 9}, 0, {2024, 4, 9}},
  };
  for (const auto& [from, days, expected] : cases) {
    EXPECT_EQ(addDays(from, days), expected) << formatIsoDate(from) << " + " << days;
  }
}

TEST(Dates, DayOfYearCountsCalendarDays) {
  EXPECT_EQ(dayOfYear(CivilDay{2026, 0, 1}), 1);
  EXPECT_EQ(dayOfYear(CivilDay{2026, 1, 1}), 32);
  EXPECT_EQ(dayOfYear(CivilDay{2025, 11, 31}), 365);
  EXPECT_EQ(dayOfYear(CivilDay{2024, 11, 31}), 366);
  EXPECT_EQ(dayOfYear(CivilDay{2024, 2, 1}), 61);
}

TEST(Dates, RotationIndexWrapsBothWays) {
  // 1 January is day 1: offset −1 reaches index 0, −2 wraps to the end of the list.
  EXPECT_EQ(rotationIndex(CivilDay{2026, 0, 1}), 1);
  EXPECT_EQ(rotationIndex(CivilDay{2026, 0, 1}, -1), 0);
  EXPECT_EQ(rotationIndex(CivilDay{2026, 0, 1}, -2), 30);
  EXPECT_EQ(rotationIndex(CivilDay{2026, 0, 31}), 0);
  EXPECT_EQ(rotationIndex(CivilDay{2026, 0, 31}, 3), 3);
  EXPECT_EQ(rotationIndex(CivilDay{2026, 0, 31}, 31), 0);
  EXPECT_EQ(rotationIndex(CivilDay{2026, 0, 1}, -1000), (1 - 1000 + 31 * 33) % 31);
  EXPECT_EQ(rotationIndex(CivilDay{2026, 0, 5}, 0, 7), 5);
  EXPECT_EQ(ROTATION_DAYS, 31);
}

TEST(Dates, RotationIndexNegativeCases) {
  // A period below one has no valid index but 0.
  EXPECT_EQ(rotationIndex(CivilDay{2026, 5, 1}, 0, 0), 0);
  EXPECT_EQ(rotationIndex(CivilDay{2026, 5, 1}, 4, -3), 0);
}

TEST(Dates, InstantFormsDropTheTimeOfDay) {
  const testing::FixedOffsetLocalTime localTime(-300);
  const auto at = [&](CivilDay day, int hour, int minute) {
    LocalDateTime wallClock;
    wallClock.day = day;
    wallClock.hour = hour;
    wallClock.minute = minute;
    return localTime.fromLocal(wallClock);
  };
  EXPECT_EQ(dayOfYear(at({2026, 0, 1}, 23, 59), localTime), 1);
  EXPECT_EQ(addDays(at({2026, 0, 31}, 18, 30), 1, localTime), localMidnight({2026, 1, 1}, localTime));
  EXPECT_EQ(addDays(at({2024, 2, 1}, 0, 0), -1, localTime), localMidnight({2024, 1, 29}, localTime));
  EXPECT_TRUE(sameDay(at({2026, 3, 5}, 0, 0), at({2026, 3, 5}, 23, 59), localTime));
  EXPECT_FALSE(sameDay(at({2026, 3, 5}, 23, 59), at({2026, 3, 6}, 0, 0), localTime));
  EXPECT_FALSE(sameDay(at({2025, 3, 5}, 12, 0), at({2026, 3, 5}, 12, 0), localTime));
  EXPECT_EQ(rotationIndex(at({2026, 0, 1}, 23, 59), localTime, -2), 30);
}

}  // namespace
}  // namespace velmora
