// When each kind of trigger rings next: month ends, 29 February, the week's days, dates
// past and future, and triggers whose fields make no moment.
#include <gtest/gtest.h>

#include "app/calendar/notification_times.h"
#include "app/core/date_text.h"
#include "tests/core/fixed_offset_local_time.h"

namespace velmora {
namespace {

// One hour east of UTC.
const testing::FixedOffsetLocalTime LOCAL_TIME(60);

int64_t at(int year, int month, int day, int hour, int minute) {
  LocalDateTime wallClock;
  wallClock.day = {year, month - 1, day};
  wallClock.hour = hour;
  wallClock.minute = minute;
  return LOCAL_TIME.fromLocal(wallClock);
}

NotificationTrigger repeating(TriggerType type, int hour, int minute, int month = 0, int day = 0,
                              int weekday = 0) {
  NotificationTrigger trigger;
  trigger.type = type;
  trigger.hour = hour;
  trigger.minute = minute;
  trigger.month = month;
  trigger.day = day;
  trigger.weekday = weekday;
  return trigger;
}

NotificationTrigger onDate(int64_t moment) {
  NotificationTrigger trigger;
  trigger.type = TriggerType::date;
  trigger.date = moment;
  return trigger;
}

TEST(NotificationTimes, NextRingingOfEachKind) {
  using enum TriggerType;
  struct Case {
    const char* what;
    NotificationTrigger trigger;
    int64_t after;
    int64_t expected;
  };
  const Case cases[] = {
      {"daily, later today", repeating(daily, 18, 30), at(2026, 3, 31, 9, 0), at(2026, 3, 31, 18, 30)},
      {"daily, passed today", repeating(daily, 8, 0), at(2026, 3, 31, 9, 0), at(2026, 4, 1, 8, 0)},
      {"daily, the very moment", repeating(daily, 9, 0), at(2026, 3, 31, 9, 0), at(2026, 4, 1, 9, 0)},
      {"daily, over the year's end", repeating(daily, 7, 0), at(2026, 12, 31, 23, 0), at(2027, 1, 1, 7, 0)},
      {"weekly on Sunday from a Wednesday", repeating(weekly, 10, 0, 0, 0, 1), at(2026, 2, 18, 10, 0), at(2026, 2, 22, 10, 0)},
      {"weekly, same weekday, later", repeating(weekly, 11, 0, 0, 0, 4), at(2026, 2, 18, 10, 0), at(2026, 2, 18, 11, 0)},
      {"weekly, same weekday, passed", repeating(weekly, 9, 0, 0, 0, 4), at(2026, 2, 18, 10, 0), at(2026, 2, 25, 9, 0)},
      {"monthly on the 31st in April", repeating(monthly, 9, 0, 0, 31), at(2026, 4, 2, 0, 0), at(2026, 4, 30, 9, 0)},
      {"monthly on the 31st after April's last", repeating(monthly, 9, 0, 0, 31), at(2026, 4, 30, 9, 0), at(2026, 5, 31, 9, 0)},
      {"monthly on the 30th in February", repeating(monthly, 9, 0, 0, 30), at(2026, 2, 1, 0, 0), at(2026, 2, 28, 9, 0)},
      {"monthly on the 30th in a leap February", repeating(monthly, 9, 0, 0, 30), at(2028, 2, 1, 0, 0), at(2028, 2, 29, 9, 0)},
      {"monthly over the year's end", repeating(monthly, 9, 0, 0, 15), at(2026, 12, 20, 0, 0), at(2027, 1, 15, 9, 0)},
      {"yearly on 29 February, common year", repeating(yearly, 8, 0, 2, 29), at(2026, 1, 1, 0, 0), at(2026, 2, 28, 8, 0)},
      {"yearly on 29 February, leap year", repeating(yearly, 8, 0, 2, 29), at(2027, 3, 1, 0, 0), at(2028, 2, 29, 8, 0)},
      {"yearly, passed this year", repeating(yearly, 8, 0, 2, 14), at(2026, 2, 14, 8, 1), at(2027, 2, 14, 8, 0)},
      {"a date ahead", onDate(at(2026, 6, 1, 12, 0)), at(2026, 5, 1, 0, 0), at(2026, 6, 1, 12, 0)},
  };
  for (const Case& c : cases) {
    const std::optional<int64_t> next = nextRinging(c.trigger, c.after, LOCAL_TIME);
    ASSERT_TRUE(next.has_value()) << c.what;
    EXPECT_EQ(*next, c.expected) << c.what;
  }
}

TEST(NotificationTimes, NothingWithoutAMomentAhead) {
  using enum TriggerType;
  const NotificationTrigger never[] = {
      onDate(at(2026, 1, 1, 0, 0)),          // past
      onDate(at(2026, 3, 31, 9, 0)),         // the very moment
      repeating(daily, 24, 0),               // no such hour
      repeating(daily, 9, -1),
      repeating(weekly, 9, 0, 0, 0, 0),      // no such weekday
      repeating(weekly, 9, 0, 0, 0, 8),
      repeating(monthly, 9, 0, 0, 0),        // no such day
      repeating(monthly, 9, 0, 0, 32),
      repeating(yearly, 9, 0, 13, 1),        // no such month
      repeating(yearly, 9, 0, 4, 31),        // 31 April
      repeating(yearly, 9, 0, 2, 30),
  };
  for (const NotificationTrigger& trigger : never) {
    EXPECT_EQ(nextRinging(trigger, at(2026, 3, 31, 9, 0), LOCAL_TIME), std::nullopt)
        << static_cast<int>(trigger.type) << " " << trigger.month << "/" << trigger.day;
  }
}

}  // namespace
}  // namespace velmora
