// Notifications through the desktop host: whether the host shows them, and the whole set
// (the timer's end first) sent once per turn after changes, in a message the host can read,
// no longer than the host keeps.
#include <gtest/gtest.h>

#include <string>

#include "app/calendar/timer_notifications.h"
#include "app/core/json_reader.h"
#include "app/core/manual_scheduler.h"
#include "app/screens/desktop/host_notifications.h"
#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

constexpr int64_t NOW = 1'790'000'000'000;

NotificationTrigger daily(int hour, int minute) {
  NotificationTrigger trigger;
  trigger.type = TriggerType::daily;
  trigger.hour = hour;
  trigger.minute = minute;
  return trigger;
}

class HostNotificationsTest : public ::testing::Test {
 protected:
  // The arguments of each schedule message sent so far.
  std::vector<std::string> sent() {
    std::vector<std::string> messages;
    for (const auto& question : host.asked) {
      if (question.command == SCHEDULE_NOTIFICATIONS_COMMAND) messages.push_back(question.argumentsJson);
    }
    return messages;
  }

  testing::FakeHost host;
  ManualScheduler scheduler{NOW};
  HostNotificationService service{host, scheduler};
};

TEST_F(HostNotificationsTest, AllowedIsWhatTheHostSays) {
  EXPECT_FALSE(service.allowed());
  ASSERT_TRUE(host.answerHost(DESKTOP_STATUS_COMMAND, {true, R"({"notifications":true})"}));
  EXPECT_TRUE(service.allowed());

  for (const HostAnswer& refusal : {HostAnswer{true, R"({"notifications":false})"},
                                    HostAnswer{false, "no desktop host"}, HostAnswer{true, "{"},
                                    HostAnswer{true, R"({"notifications":"yes"})"}}) {
    testing::FakeHost otherHost;
    HostNotificationService other{otherHost, scheduler};
    otherHost.answerHost(DESKTOP_STATUS_COMMAND, refusal);
    EXPECT_FALSE(other.allowed()) << refusal.json;
  }
}

// The reminders' set and the timer's end change in one turn: the host hears the whole set
// once, the timer's end first.
TEST_F(HostNotificationsTest, SendsTheWholeSetOncePerTurnTheTimerFirst) {
  NotificationTrigger once;
  once.date = NOW + 60'000;
  service.setReminderNotifications({{"Lauds", "", daily(6, 30)}, {"Feast \"day\"", "", once}});
  service.setTimerNotification(timerNotification(NOW + 300'000, "Time to rest", "Amen"));
  EXPECT_TRUE(sent().empty());
  scheduler.advance(0);
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_EQ(sent()[0],
            R"({"notifications":[)"
            R"({"title":"Time to rest","body":"Amen","onlyWhenAway":true,"trigger":{"type":"date","date":1790000300000}},)"
            R"({"title":"Lauds","body":"","onlyWhenAway":false,"trigger":{"type":"daily","hour":6,"minute":30,"weekday":0,"day":0,"month":0}},)"
            R"({"title":"Feast \"day\"","body":"","onlyWhenAway":false,"trigger":{"type":"date","date":1790000060000}}]})");
  scheduler.advance(1000);
  EXPECT_EQ(sent().size(), 1u);

  // Each part is replaced alone.
  service.setReminderNotifications({});
  scheduler.advance(0);
  EXPECT_EQ(sent().back(), R"({"notifications":[)"
                           R"({"title":"Time to rest","body":"Amen","onlyWhenAway":true,"trigger":{"type":"date","date":1790000300000}}]})");
  service.setTimerNotification(std::nullopt);
  scheduler.advance(0);
  EXPECT_EQ(sent().back(), R"({"notifications":[]})");
}

// Only as many as the host keeps are sent, and the timer's end is never the one left out.
TEST_F(HostNotificationsTest, SendsNoMoreThanTheHostKeeps) {
  const auto sentCount = [this] {
    return JsonDocument::parse(sent().back())->root().member("notifications")->elements().size();
  };
  service.setReminderNotifications(std::vector<DesktopNotification>(
      MAX_DESKTOP_NOTIFICATIONS + 20, DesktopNotification{"Lauds", "", daily(6, 30)}));
  scheduler.advance(0);
  EXPECT_EQ(sentCount(), MAX_DESKTOP_NOTIFICATIONS);
  service.setTimerNotification(timerNotification(NOW + 300'000, "Time to rest", "Amen"));
  scheduler.advance(0);
  EXPECT_EQ(sentCount(), MAX_DESKTOP_NOTIFICATIONS);
  EXPECT_EQ(JsonDocument::parse(sent().back())->root().member("notifications")->elements()[0]
                .member("title")->text(),
            "Time to rest");
}

}  // namespace
}  // namespace velmora
