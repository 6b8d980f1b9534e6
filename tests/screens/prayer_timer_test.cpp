// The prayer timer natively: its time format, a run from a preset to the done dialog with
// its notification, which outlives every change of the reminders, an early end with the
// pill's cross, and a time that ends while hidden.
#include "app/screens/timer/prayer_timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/core/host_commands.h"
#include "app/core/json_reader.h"
#include "tests/screens/app_harness.h"

namespace velmora {
namespace {

using testing::AppHarness;

TEST(FormatMinSecTest, MinutesAndSecondsAsTwoDigitsEach) {
  const std::pair<long long, std::string> cases[] = {
      {1800, "30:00"}, {65, "01:05"}, {0, "00:00"}, {59, "00:59"}, {-3, "00:00"}, {6000, "100:00"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(formatMinSec(seconds), shown) << seconds;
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
  // The titles of the last set sent to the host, in order.
  std::vector<std::string> lastSentTitles() const {
    std::string last;
    for (const auto& question : app.page.host.asked) {
      if (question.command == SCHEDULE_NOTIFICATIONS_COMMAND) last = question.argumentsJson;
    }
    std::vector<std::string> titles;
    const auto document = JsonDocument::parse(last);
    if (!document) return titles;
    for (const JsonValue& notification : document->root().member("notifications")->elements()) {
      titles.push_back(*notification.member("title")->text());
    }
    return titles;
  }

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

// The running timer's end is rung by the host whatever happens to the reminders: added,
// edited, deleted, or more of them than the host keeps.
TEST_F(PrayerTimerTest, ItsNotificationOutlivesEveryChangeOfTheReminders) {
  startFiveMinutes();
  app.page.frame();
  EXPECT_EQ(lastSentTitles(), std::vector<std::string>{"Time to rest"});
  struct Step {
    const char* what;
    std::function<void()> change;
    std::size_t sent;
  };
  const Step steps[] = {
      {"added",
       [this] { app.store.addReminder({.id = "a", .title = "Pray", .date = "2026-03-06"}); }, 2},
      {"edited", [this] { app.store.updateReminder("a", {.title = "Pray more"}); }, 2},
      {"deleted", [this] { app.store.deleteReminder("a"); }, 1},
      {"more than the host keeps",
       [this] {
         for (int number = 0; number < 520; ++number) {
           app.store.addReminder(
               {.id = std::to_string(number), .title = "Daily", .repeat = "daily"});
         }
       },
       MAX_DESKTOP_NOTIFICATIONS},
  };
  for (const Step& step : steps) {
    step.change();
    app.page.frame();
    const std::vector<std::string> titles = lastSentTitles();
    ASSERT_EQ(titles.size(), step.sent) << step.what;
    EXPECT_EQ(titles.front(), "Time to rest") << step.what;
  }
  app.tap("  ✕");
  app.page.frame();
  EXPECT_EQ(lastSentTitles(), std::vector<std::string>(MAX_DESKTOP_NOTIFICATIONS, "Daily"));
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
