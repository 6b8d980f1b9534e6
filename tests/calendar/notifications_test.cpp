// Reminders as stored (lenient reading), the requests and triggers they turn into, the
// rebuild through the notification service.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/calendar/notifications.h"
#include "app/calendar/timer_notifications.h"
#include "app/core/translate.h"
#include "tests/core/fixed_offset_local_time.h"

namespace velmora {
namespace {

// One hour east of UTC, so that local and UTC days differ around midnight.
const testing::FixedOffsetLocalTime LOCAL_TIME(60);

int64_t localMoment(CivilDay day, int hour, int minute) {
  LocalDateTime wallClock;
  wallClock.day = day;
  wallClock.hour = hour;
  wallClock.minute = minute;
  return LOCAL_TIME.fromLocal(wallClock);
}

// 2026-02-18 (a Wednesday) at 10:00 local time.
const int64_t NOW = localMoment({2026, 1, 18}, 10, 0);
const Translator IN_ENGLISH = makeTranslator("en");

Reminder reminderOf(std::string title, std::string date, std::string time, std::string repeat,
                    bool notify = true) {
  return {"id", std::move(title), std::move(date), std::move(time), std::move(repeat), notify};
}

std::string written(const Reminder& reminder) {
  JsonWriter json;
  writeReminder(json, reminder);
  return json.take();
}

// The reminder of a JSON text, which must parse.
Reminder read(const std::string& text) {
  const auto document = JsonDocument::parse(text);
  if (!document) throw std::invalid_argument("not JSON: " + text);
  return readReminder(document->root());
}

// The reminders of a stored list; none when the text is not a list.
std::vector<Reminder> readList(const std::string& text) {
  const auto elements = splitJsonArray(text);
  return elements ? readReminders(*elements) : std::vector<Reminder>{};
}

TEST(ReminderJson, WritesAndReadsEveryMember) {
  const Reminder reminder{"mjuohs00", "Pray for family", "2026-02-14", "07:30", "weekly", false};
  const std::string json = written(reminder);
  EXPECT_EQ(json,
            R"({"date":"2026-02-14","id":"mjuohs00","notify":false,"repeat":"weekly","time":"07:30","title":"Pray for family"})");
  EXPECT_EQ(read(json), reminder);
  EXPECT_EQ(readList("[" + json + "," + json + "]").size(), 2u);
}

// A record as stored may miss members or hold others: it shows with the defaults (and no
// time) and is written back exactly as it was read.
TEST(ReminderJson, MissingOrWrongTypedMembersKeepTheDefaults) {
  Reminder untimed;
  untimed.time.clear();
  EXPECT_EQ(read("{}"), untimed);
  EXPECT_EQ(read("{}").time, "");
  EXPECT_EQ(read("{}").repeat, "none");
  EXPECT_TRUE(read("{}").notify);
  EXPECT_EQ(read(R"({"id": 5, "title": null, "date": [], "time": 900, "repeat": {}, "notify": "yes"})"),
            untimed);
  EXPECT_EQ(read(R"({"repeat": "fortnightly"})").repeat, "fortnightly");  // kept; rings once
  EXPECT_FALSE(repeats("fortnightly"));
  EXPECT_EQ(read("42"), untimed);
  EXPECT_EQ(read("null"), untimed);
  for (const char* odd : {R"({"id":"a","extra":[1,2],"notify":"yes"})", "42", "null", "{}",
                          R"({ "title" : "Spaced\u00e9", "n": 1.50e1 })"}) {
    EXPECT_EQ(written(read(odd)), odd);
  }
  EXPECT_TRUE(readList("{}").empty());
  EXPECT_TRUE(readList(R"("[]")").empty());
  const auto mixed = readList(R"([{"title": "a"}, 7, null])");
  ASSERT_EQ(mixed.size(), 3u);
  EXPECT_EQ(mixed[0].title, "a");
  Reminder placed = untimed;  // a list gives each record an id of its own
  placed.id = "stored-1";
  EXPECT_EQ(mixed[1], placed);
}

// A record without an id of its own takes "stored-<place>", or the next number that no
// record holds.
TEST(ReminderJson, RecordsWithoutIdsTakeNumbersNoOtherHolds) {
  const auto ids = [](const std::string& text) {
    std::vector<std::string> given;
    for (const Reminder& reminder : readList(text)) given.push_back(reminder.id);
    return given;
  };
  EXPECT_EQ(ids(R"([{},{"id":"stored-0"},{"id":"stored-1"},{},{"id":"stored-3"},{"id":"stored-02"}])"),
            (std::vector<std::string>{"stored-2", "stored-0", "stored-1", "stored-4", "stored-3",
                                      "stored-02"}));
  EXPECT_EQ(ids(R"([{"id":"x"},{"id":"x"},{"id":"stored-9"},{"id":""}])"),
            (std::vector<std::string>{"x", "stored-1", "stored-9", "stored-3"}));
}

TEST(ReminderId, CreationTimeInBase36) {
  EXPECT_EQ(reminderId(1767225600000), "mjuohs00");
  EXPECT_EQ(reminderId(0), "0");
  EXPECT_EQ(reminderId(35), "z");
  EXPECT_EQ(reminderId(36), "10");
  EXPECT_EQ(reminderId(-36), "-10");
}

TEST(NotificationRequests, OnlyRingingRemindersInListOrder) {
  const std::vector<Reminder> reminders = {
      reminderOf("First", "2026-03-01", "07:05", "none"),
      reminderOf("Silent", "2026-03-01", "08:00", "none", false),
      reminderOf("", "2026-03-02", "", "daily"),
      reminderOf("Third", "", "7:45pm", "weekly"),
  };
  const auto requests = notificationRequests(reminders, "New reminder");
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0], (NotificationRequest{"First", "", "none", 7, 5, "2026-03-01"}));
  // An empty title borrows the catalogue's; a missing or malformed time rings at 09:00.
  EXPECT_EQ(requests[1], (NotificationRequest{"New reminder", "", "daily", 9, 0, "2026-03-02"}));
  EXPECT_EQ(requests[2], (NotificationRequest{"Third", "", "weekly", 9, 0, ""}));
}

NotificationTrigger expectedTrigger(TriggerType type, int hour, int minute) {
  NotificationTrigger trigger;
  trigger.type = type;
  trigger.hour = hour;
  trigger.minute = minute;
  return trigger;
}

TEST(NotificationTrigger, RepeatingKinds) {
  const auto trigger = [](const char* repeat, const char* date) {
    return notificationTrigger({"t", "", repeat, 8, 30, date}, NOW, LOCAL_TIME);
  };
  auto weekly = expectedTrigger(TriggerType::weekly, 8, 30);
  weekly.weekday = 4;  // a Wednesday
  EXPECT_EQ(trigger("weekly", "2026-02-18"), weekly);
  weekly.weekday = 1;  // no date
  EXPECT_EQ(trigger("weekly", ""), weekly);
  EXPECT_EQ(trigger("weekly", "18/02/2026"), weekly);

  auto monthly = expectedTrigger(TriggerType::monthly, 8, 30);
  monthly.day = 31;
  EXPECT_EQ(trigger("monthly", "2026-01-31"), monthly);
  monthly.day = 1;
  EXPECT_EQ(trigger("monthly", "2026-02-30"), monthly);

  auto yearly = expectedTrigger(TriggerType::yearly, 8, 30);
  yearly.month = 2;
  yearly.day = 14;
  EXPECT_EQ(trigger("yearly", "2026-02-14"), yearly);
  yearly.day = 18;  // no date: today
  EXPECT_EQ(trigger("yearly", ""), yearly);

  // Daily needs no date, and a past date does not stop a repeating reminder.
  EXPECT_EQ(trigger("daily", ""), expectedTrigger(TriggerType::daily, 8, 30));
  EXPECT_EQ(trigger("daily", "1999-01-01"), expectedTrigger(TriggerType::daily, 8, 30));
}

TEST(NotificationTrigger, OneShotRingsOnlyInTheFuture) {
  const auto trigger = [](const char* repeat, const char* date, int hour, int minute) {
    return notificationTrigger({"t", "", repeat, hour, minute, date}, NOW, LOCAL_TIME);
  };
  NotificationTrigger once;
  once.type = TriggerType::date;
  once.date = localMoment({2026, 1, 19}, 6, 15);
  EXPECT_EQ(trigger("none", "2026-02-19", 6, 15), once);
  once.date = localMoment({2026, 1, 18}, 10, 1);
  EXPECT_EQ(trigger("none", "2026-02-18", 10, 1), once);   // later today
  // Unknown repeat kinds follow the one-shot rules.
  EXPECT_EQ(trigger("fortnightly", "2026-02-18", 10, 1), once);
  EXPECT_EQ(trigger("", "2026-02-18", 10, 1), once);

  EXPECT_FALSE(trigger("none", "2026-02-18", 10, 0));   // now is not later than now
  EXPECT_FALSE(trigger("none", "2026-02-18", 9, 59));   // earlier today
  EXPECT_FALSE(trigger("none", "2026-02-17", 23, 0));   // a past day
  EXPECT_FALSE(trigger("none", "", 12, 0));             // no date
  EXPECT_FALSE(trigger("none", "tomorrow", 12, 0));
  EXPECT_FALSE(trigger("NONE", "2026-13-01", 12, 0));
}

// Keeps what the rebuild gives the service.
class RecordingService final : public NotificationService {
 public:
  bool allowed() const override { return true; }
  void setReminderNotifications(std::vector<DesktopNotification> notifications) override {
    reminders = std::move(notifications);
    ++rebuilds;
  }
  void setTimerNotification(std::optional<DesktopNotification>) override { ++timerChanges; }

  std::vector<std::string> titles() const {
    std::vector<std::string> found;
    for (const DesktopNotification& notification : reminders) found.push_back(notification.title);
    return found;
  }

  std::vector<DesktopNotification> reminders;
  int rebuilds = 0;
  int timerChanges = 0;
};

TEST(RescheduleNotifications, GivesTheRemindersThatRingInOrder) {
  const std::vector<Reminder> reminders = {
      reminderOf("Morning", "2026-02-19", "06:00", "none"),
      reminderOf("Past", "2026-02-17", "06:00", "none"),
      reminderOf("Muted", "2026-02-19", "06:00", "daily", false),
      reminderOf("", "", "21:00", "daily"),
  };
  RecordingService service;
  rescheduleNotifications(reminders, IN_ENGLISH, service, NOW, LOCAL_TIME);
  EXPECT_EQ(service.titles(), (std::vector<std::string>{"Morning", "New reminder"}));
  EXPECT_EQ(service.reminders[1].trigger, expectedTrigger(TriggerType::daily, 21, 0));
  EXPECT_FALSE(service.reminders[1].onlyWhenAway);

  // An empty list still replaces what the reminders rang; the timer's part is left alone.
  rescheduleNotifications({}, IN_ENGLISH, service, NOW, LOCAL_TIME);
  EXPECT_TRUE(service.reminders.empty());
  EXPECT_EQ(service.rebuilds, 2);
  EXPECT_EQ(service.timerChanges, 0);
}

// A long list is turned into notifications only as far as the desktop keeps them, the
// reminders that do not ring passed over.
TEST(RescheduleNotifications, GivesNoMoreThanTheDesktopKeeps) {
  std::vector<Reminder> reminders(3 * MAX_DESKTOP_NOTIFICATIONS,
                                  reminderOf("Daily", "", "07:00", "daily"));
  reminders.front() = reminderOf("Muted", "", "07:00", "daily", false);
  RecordingService service;
  rescheduleNotifications(reminders, IN_ENGLISH, service, NOW, LOCAL_TIME);
  EXPECT_EQ(service.reminders.size(), MAX_DESKTOP_NOTIFICATIONS);
  EXPECT_EQ(service.reminders.front().title, "Daily");
}

TEST(RescheduleNotifications, UntitledRemindersSpeakTheTranslatorsLanguage) {
  const std::vector<Reminder> reminders = {reminderOf("", "", "21:00", "daily")};
  RecordingService service;
  const Translator chinese = makeTranslator("zh-CN");
  rescheduleNotifications(reminders, chinese, service, NOW, LOCAL_TIME);
  EXPECT_EQ(service.titles(), std::vector<std::string>{chinese.translate("calendar.newReminder")});
}

TEST(TimerNotification, TheEndIsAMomentForWhenTheWindowIsAway) {
  NotificationTrigger end;
  end.date = NOW + 300'000;
  EXPECT_EQ(timerNotification(NOW + 300'000, "Time to rest", "Amen"),
            (DesktopNotification{"Time to rest", "Amen", end, true}));
}

}  // namespace
}  // namespace velmora
