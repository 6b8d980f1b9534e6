// The prayer timer natively: its time format, a run from a preset to the done dialog with
// its notification, an early end with the pill's cross, and a time that ends while hidden.
#include "app/screens/timer/prayer_timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/calendar/timer_notifications.h"
#include "tests/screens/app_harness.h"

namespace velmora {
namespace {

using testing::AppHarness;

TEST(FormatMinSecTest, MinutesAndSecondsAsTwoDigitsEach) {
  const std::pair<long long, std::string> cases[] = {
      {1800, "30:00"}, {65, "01:05"}, {0, "00:00"}, {59, "00:59"}, {-3, "00:00"}, {6000, "100:00"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(formatMinSec(seconds), shown) << seconds;
}

// Records what the timer asks of the platform's notifications.
class RecordingNotifications final : public NotificationService {
 public:
  std::optional<NotificationPermission> getPermission() override { return {{"granted", true}}; }
  std::optional<NotificationPermission> requestPermission() override {
    return {{"granted", true}};
  }
  bool cancelAllScheduled() override { return true; }
  std::optional<std::string> schedule(const NotificationContent& content,
                                      const NotificationTrigger& trigger) override {
    if (failing) return std::nullopt;
    calls.push_back("schedule " + std::to_string(trigger.seconds) + " s: " + content.body);
    return "timer";
  }
  bool cancel(std::string_view identifier) override {
    calls.push_back("cancel " + std::string(identifier));
    return true;
  }

  std::vector<std::string> calls;
  bool failing = false;
};

TEST(TimerNotificationsTest, SchedulesOnceAndCancelsOnlyWhatWasScheduled) {
  RecordingNotifications service;
  EXPECT_EQ(scheduleTimerNotification(service, 299.6, "Time to rest", "done"), "timer");
  EXPECT_EQ(scheduleTimerNotification(service, 0.2, "Time to rest", "done"), "timer");
  cancelTimerNotification(service, std::nullopt);
  cancelTimerNotification(service, "");
  cancelTimerNotification(service, "timer");
  EXPECT_EQ(service.calls, (std::vector<std::string>{"schedule 300 s: done", "schedule 1 s: done",
                                                     "cancel timer"}));
  service.failing = true;
  EXPECT_EQ(scheduleTimerNotification(service, 60, "Time to rest", "done"), std::nullopt);
}

class PrayerTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.page.mount(prayerTimer({.app = &app.app,
                                .open = true,
                                .onOpen = [this] { ++opened; },
                                .onClose = [this] { ++closed; }}));
    app.page.frames(400);
  }
  void startFiveMinutes() { app.tapInSheet("5"); }

  AppHarness app;
  int opened = 0;
  int closed = 0;
};

TEST_F(PrayerTimerTest, CountsDownToTheDoneDialog) {
  startFiveMinutes();
  EXPECT_EQ(closed, 1);  // the sheet closes as the time starts
  EXPECT_TRUE(app.shows("05:00"));
  app.page.frames(1000);
  EXPECT_TRUE(app.shows("04:59"));
  EXPECT_FALSE(app.shows("Time to rest"));
  app.page.frames(299'000);
  EXPECT_TRUE(app.shows("Time to rest"));
  EXPECT_FALSE(app.shows("00:00"));  // the pill is gone
  app.tap("Done");
  app.page.frames(400);
  EXPECT_FALSE(app.shows("Time to rest"));
}

TEST_F(PrayerTimerTest, TheCrossEndsTheTimeWithoutADialog) {
  startFiveMinutes();
  app.page.frames(2000);
  app.tap("  ✕");
  EXPECT_EQ(opened, 0);  // the cross does not also open the sheet
  EXPECT_FALSE(app.shows("04:58"));
  app.page.frames(301'000);
  EXPECT_FALSE(app.shows("Time to rest"));
}

TEST_F(PrayerTimerTest, HiddenItRestsAndFinishesWhenShownAgain) {
  startFiveMinutes();
  EventData visibility;
  visibility.hidden = true;
  app.page.dispatch(WINDOW_NODE, EventKind::visibility, visibility);
  app.page.frames(400);
  EXPECT_EQ(app.page.scheduler.pendingTimers(), 0u);  // no count while nobody sees it
  app.page.scheduler.advance(360'000);
  visibility.hidden = false;
  app.page.dispatch(WINDOW_NODE, EventKind::visibility, visibility);
  app.page.frame();
  EXPECT_TRUE(app.shows("Time to rest"));
}

}  // namespace
}  // namespace velmora
