// Notifications through the desktop host: the permission the host reports, and the whole
// set sent once per turn after changes, in a message the host can read.
#include <gtest/gtest.h>

#include <string>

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

TEST_F(HostNotificationsTest, PermissionIsWhatTheHostSays) {
  EXPECT_EQ(service.getPermission()->status, "undetermined");
  EXPECT_FALSE(ensurePermission(service));
  ASSERT_TRUE(host.answerHost(DESKTOP_STATUS_COMMAND, {true, R"({"notifications":true})"}));
  EXPECT_TRUE(ensurePermission(service));
  EXPECT_EQ(service.requestPermission()->status, "granted");

  for (const HostAnswer& refusal : {HostAnswer{true, R"({"notifications":false})"},
                                    HostAnswer{false, "no desktop host"}, HostAnswer{true, "{"},
                                    HostAnswer{true, R"({"notifications":"yes"})"}}) {
    testing::FakeHost otherHost;
    HostNotificationService other{otherHost, scheduler};
    otherHost.answerHost(DESKTOP_STATUS_COMMAND, refusal);
    EXPECT_EQ(other.getPermission()->status, "denied") << refusal.json;
    EXPECT_FALSE(ensurePermission(other)) << refusal.json;
  }
}

// A rebuild cancels all and schedules each again: the host hears the result once.
TEST_F(HostNotificationsTest, SendsTheWholeSetOncePerTurn) {
  service.cancelAllScheduled();
  service.schedule({"Lauds", "", ""}, daily(6, 30));
  NotificationTrigger once;
  once.date = NOW + 60'000;
  service.schedule({"Feast \"day\"", "", ""}, once);
  EXPECT_TRUE(sent().empty());
  scheduler.advance(0);
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_EQ(sent()[0],
            R"({"notifications":[)"
            R"({"title":"Lauds","body":"","onlyWhenAway":false,"trigger":{"type":"daily","hour":6,"minute":30,"weekday":0,"day":0,"month":0}},)"
            R"({"title":"Feast \"day\"","body":"","onlyWhenAway":false,"trigger":{"type":"date","date":1790000060000}}]})");
  scheduler.advance(1000);
  EXPECT_EQ(sent().size(), 1u);
}

// The prayer timer's end: a moment, shown only when the window is away; cancelling it
// sends the set without it.
TEST_F(HostNotificationsTest, TheTimersEndIsAMomentForWhenTheWindowIsAway) {
  NotificationTrigger interval;
  interval.type = TriggerType::timeInterval;
  interval.seconds = 300;
  const std::string identifier = *service.schedule({"Time to rest", "Amen", "default"}, interval);
  scheduler.advance(0);
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_NE(sent()[0].find(R"("onlyWhenAway":true,"trigger":{"type":"date","date":1790000300000})"),
            std::string::npos)
      << sent()[0];
  service.cancel("notification-999");
  service.cancel("elsewhere");
  scheduler.advance(0);
  EXPECT_EQ(sent().size(), 1u);  // nothing it knows was cancelled
  service.cancel(identifier);
  scheduler.advance(0);
  ASSERT_EQ(sent().size(), 2u);
  EXPECT_EQ(sent()[1], R"({"notifications":[]})");
}

}  // namespace
}  // namespace velmora
