// Where the present minute stands against each hour of prayer.
#include <gtest/gtest.h>

#include "app/calendar/prayer_hours.h"

namespace velmora {
namespace {

LocalDateTime at(int hour, int minute) {
  LocalDateTime now;
  now.hour = hour;
  now.minute = minute;
  return now;
}

TEST(PrayerHours, TableInOrder) {
  ASSERT_EQ(PRAYER_HOURS.size(), 4u);
  EXPECT_EQ(PRAYER_HOURS[0].hour, 6);
  EXPECT_EQ(PRAYER_HOURS[0].en, "Lauds");
  EXPECT_EQ(PRAYER_HOURS[0].glyph, "sunrise");
  EXPECT_EQ(PRAYER_HOURS[1].en, "Sext");
  EXPECT_EQ(PRAYER_HOURS[2].glyph, "sunset");
  EXPECT_EQ(PRAYER_HOURS[3].hour, 21);
  EXPECT_EQ(PRAYER_HOURS[3].en, "Compline");
}

TEST(PrayerHours, StatusAroundTheHour) {
  using enum PrayerHourStatus;
  struct Case {
    int hour;
    LocalDateTime now;
    PrayerHourStatus expected;
  };
  const Case cases[] = {
      // Lauds at 06:00: fifteen minutes either side is now, the hour before soon.
      {6, at(5, 45), now},   {6, at(5, 44), soon},  {6, at(5, 0), soon},  {6, at(4, 59), later},
      {6, at(6, 15), now},   {6, at(6, 16), past},  {6, at(6, 0), now},
      // 17:50: Vespers is near while Lauds is long past.
      {18, at(17, 50), now}, {6, at(17, 50), past},
      // 10:00: Vespers later, not past.
      {18, at(10, 0), later},
      // 23:50: everything is past; nothing wraps into the next day.
      {6, at(23, 50), past}, {12, at(23, 50), past}, {18, at(23, 50), past}, {21, at(23, 50), past},
      // Just after midnight Lauds is hours away.
      {6, at(0, 5), later},
  };
  for (const auto& [hour, when, expected] : cases) {
    EXPECT_EQ(prayerHourStatus(hour, when), expected) << hour << " at " << when.hour << ":" << when.minute;
  }
}

}  // namespace
}  // namespace velmora
