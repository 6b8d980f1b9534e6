// The host's schedule of notifications: what it reads from the page's message, and what
// rings when, once each, after a replacement, a suspend or a change of the time zone.
#include <gtest/gtest.h>

#include <string>

#include "app/core/system_local_time.h"
#include "notifications/ringing_schedule.h"
#include "tests/core/fixed_offset_local_time.h"
#include "tests/core/time_zone_override.h"

namespace velmora::host {
namespace {

using json = nlohmann::json;

const velmora::testing::FixedOffsetLocalTime UTC_TIME;
constexpr int64_t MINUTE = 60'000;
constexpr int64_t DAY = 24 * 60 * MINUTE;
// 2026-03-31 at 09:00 UTC.
constexpr int64_t NOW = 20'543 * DAY + 9 * 60 * MINUTE;

json daily(const char* title, int hour, int minute) {
  return {{"title", title}, {"trigger", {{"type", "daily"}, {"hour", hour}, {"minute", minute}}}};
}

json onDate(const char* title, int64_t moment) {
  return {{"title", title}, {"trigger", {{"type", "date"}, {"date", moment}}}};
}

std::vector<Ringing> read(const json& message) {
  auto schedule = readSchedule(message);
  EXPECT_TRUE(std::holds_alternative<std::vector<Ringing>>(schedule)) << message.dump();
  return std::get<std::vector<Ringing>>(std::move(schedule));
}

std::vector<std::string> titles(const std::vector<Ringing>& ringings) {
  std::vector<std::string> seen;
  for (const Ringing& ringing : ringings) seen.push_back(ringing.title);
  return seen;
}

TEST(ReadSchedule, ReadsEachKindOfNotification) {
  const json message = {{"notifications",
                         {daily("Lauds", 6, 30),
                          {{"title", "Amen"}, {"body", "Be still"}, {"onlyWhenAway", true},
                           {"trigger", {{"type", "date"}, {"date", NOW + MINUTE}}}},
                          {{"title", "Feast"}, {"trigger", {{"type", "yearly"}, {"month", 2}, {"day", 29}, {"hour", 8}}}}}}};
  const std::vector<Ringing> ringings = read(message);
  ASSERT_EQ(ringings.size(), 3u);
  EXPECT_EQ(ringings[0].trigger.type, TriggerType::daily);
  EXPECT_EQ(ringings[0].trigger.hour, 6);
  EXPECT_EQ(ringings[0].trigger.minute, 30);
  EXPECT_EQ(ringings[1].body, "Be still");
  EXPECT_TRUE(ringings[1].onlyWhenAway);
  EXPECT_EQ(ringings[1].trigger.date, NOW + MINUTE);
  EXPECT_EQ(ringings[2].trigger.month, 2);
  EXPECT_EQ(ringings[2].trigger.day, 29);
}

// A message that cannot be read is refused whole; the schedule it would replace stays.
TEST(ReadSchedule, RefusesMalformedMessages) {
  const json refused[] = {
      json::object(),
      {{"notifications", "all"}},
      {{"notifications", {42}}},
      {{"notifications", {{{"trigger", {{"type", "daily"}}}}}}},                       // no title
      {{"notifications", {{{"title", 7}, {"trigger", {{"type", "daily"}}}}}}},
      {{"notifications", {{{"title", "x"}}}}},                                         // no trigger
      {{"notifications", {{{"title", "x"}, {"trigger", {{"type", "hourly"}}}}}}},
      {{"notifications", {{{"title", "x"}, {"trigger", {{"type", "timeInterval"}, {"seconds", 5}}}}}}},
      {{"notifications", {{{"title", "x"}, {"trigger", {{"type", "daily"}, {"hour", -1}}}}}}},
      {{"notifications", {{{"title", "x"}, {"trigger", {{"type", "daily"}, {"hour", 1e300}}}}}}},
      {{"notifications", {{{"title", "x"}, {"trigger", {{"type", "daily"}, {"hour", "9"}}}}}}},
      {{"notifications", {{{"title", "x"}, {"trigger", {{"type", "date"}, {"date", 1.5}}}}}}},
      {{"notifications", {{{"title", "x"}, {"onlyWhenAway", "yes"}, {"trigger", {{"type", "daily"}}}}}}},
      {{"notifications", {daily("fine", 9, 0), {{"title", "x"}, {"body", 3}, {"trigger", {{"type", "daily"}}}}}}},
  };
  for (const json& message : refused) {
    EXPECT_TRUE(std::holds_alternative<std::string>(readSchedule(message))) << message.dump();
  }
}

TEST(ReadSchedule, KeepsTextsPlainAndTheScheduleBounded) {
  json many = json::array();
  for (int index = 0; index < 10'000; ++index) many.push_back(daily("again", 9, 0));
  EXPECT_EQ(read({{"notifications", many}}).size(), MAX_RINGINGS);

  const std::vector<Ringing> texts = read({{"notifications",
      {daily("Vespers\nat\x1B[31m six", 18, 0), daily(std::string(2000, 'a').c_str(), 9, 0)}}});
  EXPECT_EQ(texts[0].title, "Vespers at [31m six");
  EXPECT_EQ(texts[1].title.size(), MAX_NOTIFICATION_TEXT_BYTES);
  // Cut at a whole character: three-byte characters fill 498 of the 500 bytes.
  std::string praise;
  for (int index = 0; index < 400; ++index) praise += "\xE8\xAE\x9A";  // 讚
  EXPECT_EQ(read({{"notifications", {daily(praise.c_str(), 9, 0)}}})[0].title.size(), 498u);
}

TEST(RingingSchedule, RingsEachOnceAtItsMoment) {
  RingingSchedule schedule;
  schedule.replace(read({{"notifications",
                          {daily("Compline", 21, 0), onDate("Soon", NOW + MINUTE),
                           onDate("Past", NOW - MINUTE), onDate("Now", NOW)}}}),
                   NOW);
  EXPECT_EQ(schedule.size(), 2u);  // nothing of the past rings at start
  EXPECT_EQ(schedule.nextMoment(UTC_TIME), NOW + MINUTE);
  EXPECT_TRUE(schedule.takeDue(NOW + MINUTE - 1, UTC_TIME).empty());
  EXPECT_EQ(titles(schedule.takeDue(NOW + MINUTE, UTC_TIME)), std::vector<std::string>{"Soon"});
  EXPECT_TRUE(schedule.takeDue(NOW + MINUTE + 5, UTC_TIME).empty());
  EXPECT_EQ(schedule.size(), 1u);
  const int64_t compline = NOW + 12 * 60 * MINUTE;
  EXPECT_EQ(schedule.nextMoment(UTC_TIME), compline);
  EXPECT_EQ(titles(schedule.takeDue(compline + 20, UTC_TIME)), std::vector<std::string>{"Compline"});
  EXPECT_EQ(schedule.nextMoment(UTC_TIME), compline + DAY);
}

// Three days asleep ring a daily reminder once on waking, then at its next time.
TEST(RingingSchedule, AWakeAfterASuspendRingsOnce) {
  RingingSchedule schedule;
  schedule.replace(read({{"notifications", {daily("Lauds", 6, 0)}}}), NOW);
  const int64_t waking = NOW + 3 * DAY;
  EXPECT_EQ(titles(schedule.takeDue(waking, UTC_TIME)), std::vector<std::string>{"Lauds"});
  EXPECT_TRUE(schedule.takeDue(waking + 1, UTC_TIME).empty());
  EXPECT_EQ(schedule.nextMoment(UTC_TIME), NOW - 3 * 60 * MINUTE + 4 * DAY);
}

// The wall clock set back: what it shows again rings, counted from the present, even when
// the notification was scheduled later than the new time; only the moment that last rang
// does not ring twice. Terce rings daily at 09:00; NOW is a day's 09:00.
TEST(RingingSchedule, AClockSetBackCountsFromThePresent) {
  struct SetBack {
    const char* what;
    int64_t scheduledAt;
    std::optional<int64_t> rangAt;  // a ringing before the clock is set back
    int64_t setTo;
    int64_t ringsNext;
  };
  const SetBack setBacks[] = {
      {"scheduled after 09:00, a day back", NOW + 60 * MINUTE, std::nullopt, NOW - DAY - 60 * MINUTE, NOW - DAY},
      {"rung at 09:00, a day back", NOW - 60 * MINUTE, NOW, NOW - DAY - 60 * MINUTE, NOW - DAY},
      {"scheduled after 09:00, back before it", NOW + 60 * MINUTE, std::nullopt, NOW - 30 * MINUTE, NOW},
      {"rung at 09:00, back before it", NOW - 60 * MINUTE, NOW + 500, NOW - 30 * MINUTE, NOW + DAY},
      {"rung at 09:00, back a few seconds", NOW - 60 * MINUTE, NOW + 500, NOW - 2'000, NOW + DAY},
  };
  const std::vector<std::string> terce{"Terce"};
  for (const SetBack& setBack : setBacks) {
    RingingSchedule schedule;
    schedule.replace(read({{"notifications", {daily("Terce", 9, 0)}}}), setBack.scheduledAt);
    if (setBack.rangAt) {
      EXPECT_EQ(titles(schedule.takeDue(*setBack.rangAt, UTC_TIME)), terce) << setBack.what;
    }
    EXPECT_TRUE(schedule.takeDue(setBack.setTo, UTC_TIME).empty()) << setBack.what;
    EXPECT_EQ(schedule.nextMoment(UTC_TIME), setBack.ringsNext) << setBack.what;
    EXPECT_EQ(titles(schedule.takeDue(setBack.ringsNext, UTC_TIME)), terce) << setBack.what;
  }
}

// A replacement drops what the page no longer lists: a deleted reminder never rings.
TEST(RingingSchedule, AReplacementForgetsTheOldSet) {
  RingingSchedule schedule;
  schedule.replace(read({{"notifications", {onDate("Deleted", NOW + MINUTE), onDate("Kept", NOW + MINUTE)}}}), NOW);
  schedule.replace(read({{"notifications", {onDate("Kept", NOW + MINUTE)}}}), NOW + 10);
  EXPECT_EQ(titles(schedule.takeDue(NOW + MINUTE, UTC_TIME)), std::vector<std::string>{"Kept"});
  schedule.replace({}, NOW + 2 * MINUTE);
  EXPECT_EQ(schedule.nextMoment(UTC_TIME), std::nullopt);
}

// The next moment follows the zone in force when it is asked: 09:00 in Berlin, then
// 09:00 in New York after the machine's zone changes.
TEST(RingingSchedule, FollowsAChangeOfTimeZone) {
  RingingSchedule schedule;
  schedule.replace(read({{"notifications", {daily("Terce", 9, 0)}}}), NOW - 8 * 60 * MINUTE);
  {
    const velmora::testing::TimeZoneOverride berlin("Europe/Berlin");
    EXPECT_EQ(schedule.nextMoment(SystemLocalTime()), NOW - 2 * 60 * MINUTE);  // 09:00 CEST
  }
  const velmora::testing::TimeZoneOverride newYork("America/New_York");
  EXPECT_EQ(schedule.nextMoment(SystemLocalTime()), NOW + 4 * 60 * MINUTE);  // 09:00 EDT
}

}  // namespace
}  // namespace velmora::host
