// The second tick on a hand-moved clock: aligned to whole seconds of the wall clock, one
// timer at most, listeners in the order they came, and no timer left once the last
// listener is gone.
#include "app/core/tick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/manual_scheduler.h"

namespace velmora {
namespace {

constexpr std::int64_t NOON_MS = 1'767'268'800'000;  // 2026-01-01 12:00:00.000 UTC

TEST(SecondTick, FirstNotificationComesOnTheNextWholeSecond) {
  // Where in the second the first listener arrives, and the delay to its first call.
  const std::vector<std::pair<std::int64_t, double>> cases{
      {250, 750}, {0, 1000}, {999, 1}, {1, 999}};
  for (const auto& [intoSecond, delay] : cases) {
    ManualScheduler scheduler(NOON_MS + intoSecond);
    SecondTick tick(scheduler);
    std::vector<std::int64_t> calls;
    Subscription stop = tick.subscribeSecond([&] { calls.push_back(scheduler.nowMs()); });
    EXPECT_EQ(tick.phase(), SecondTick::Phase::aligning);
    scheduler.advance(delay - 0.5);
    EXPECT_TRUE(calls.empty()) << intoSecond;
    scheduler.advance(0.5 + 2000);
    const std::int64_t first = NOON_MS + intoSecond + static_cast<std::int64_t>(delay);
    EXPECT_EQ(calls, (std::vector<std::int64_t>{first, first + 1000, first + 2000})) << intoSecond;
    EXPECT_EQ(first % 1000, 0);
    EXPECT_EQ(tick.phase(), SecondTick::Phase::running);
    EXPECT_EQ(scheduler.pendingTimers(), 1u);
    stop.reset();
  }
}

TEST(SecondTick, ListenersAreCalledOnceEachInTheOrderTheyCame) {
  ManualScheduler scheduler(NOON_MS);
  SecondTick tick(scheduler);
  std::string heard;
  const Action first = [&] { heard += "1"; };
  Subscription stopFirst = tick.subscribeSecond(first);
  Subscription stopSecond = tick.subscribeSecond([&] { heard += "2"; });
  Subscription again = tick.subscribeSecond(first);  // the same listener: one entry
  scheduler.advance(1000);
  EXPECT_EQ(heard, "12");
  again.reset();  // one ending removes it
  scheduler.advance(1000);
  EXPECT_EQ(heard, "122");
  stopSecond.reset();
}

TEST(SecondTick, TheLastUnsubscribeStopsTheTick) {
  // Before the alignment: the pending timer is cancelled and nothing follows.
  {
    ManualScheduler scheduler(NOON_MS + 250);
    SecondTick tick(scheduler);
    int calls = 0;
    Subscription stop = tick.subscribeSecond([&] { ++calls; });
    scheduler.advance(500);
    stop.reset();
    scheduler.advance(5000);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tick.phase(), SecondTick::Phase::idle);
    EXPECT_EQ(scheduler.pendingTimers(), 0u);
  }
  // While running, with two listeners: the first leaving keeps it going for the other.
  {
    ManualScheduler scheduler(NOON_MS);
    SecondTick tick(scheduler);
    int calls = 0;
    Subscription first = tick.subscribeSecond([] {});
    Subscription second = tick.subscribeSecond([&] { ++calls; });
    scheduler.advance(1500);
    first.reset();
    scheduler.advance(1000);
    EXPECT_EQ(calls, 2);
    second.reset();
    second.reset();  // a second ending does nothing
    EXPECT_EQ(tick.phase(), SecondTick::Phase::idle);
    EXPECT_EQ(scheduler.pendingTimers(), 0u);
  }
}

TEST(SecondTick, ALaterSubscriptionAlignsAfresh) {
  ManualScheduler scheduler(NOON_MS);
  SecondTick tick(scheduler);
  std::vector<std::int64_t> calls;
  Subscription stop = tick.subscribeSecond([] {});
  scheduler.advance(2000);
  stop.reset();
  scheduler.advance(1400);  // now 12:00:03.400
  stop = tick.subscribeSecond([&] { calls.push_back(scheduler.nowMs()); });
  scheduler.advance(1000);
  EXPECT_EQ(calls, (std::vector<std::int64_t>{NOON_MS + 4000}));
  stop.reset();
}

TEST(SecondTick, ListenersMayLeaveWhileBeingNotified) {
  ManualScheduler scheduler(NOON_MS);
  SecondTick tick(scheduler);
  std::string heard;
  Subscription stopFirst;
  Subscription stopSecond;
  stopFirst = tick.subscribeSecond([&] {
    heard += "1";
    stopFirst.reset();
    stopSecond.reset();  // the one after it is not called any more
  });
  stopSecond = tick.subscribeSecond([&] { heard += "2"; });
  scheduler.advance(1000);
  EXPECT_EQ(heard, "1");
  // Everybody left during the aligned call: no repeating timer is started.
  EXPECT_EQ(tick.phase(), SecondTick::Phase::idle);
  EXPECT_EQ(scheduler.pendingTimers(), 0u);
}

TEST(SecondTick, UnsubscribingAfterTheTickIsGoneDoesNothing) {
  ManualScheduler scheduler(NOON_MS);
  Subscription stop;
  {
    SecondTick tick(scheduler);
    stop = tick.subscribeSecond([] {});
  }
  EXPECT_EQ(scheduler.pendingTimers(), 0u);
  stop.reset();
}

TEST(SecondTick, PausedItKeepsNoTimerAndResumesWithThePresentSecond) {
  ManualScheduler scheduler(NOON_MS);
  SecondTick tick(scheduler);
  std::vector<std::int64_t> calls;
  Subscription stop = tick.subscribeSecond([&] { calls.push_back(scheduler.nowMs()); });
  scheduler.advance(1000);
  tick.setPaused(true);
  EXPECT_EQ(scheduler.pendingTimers(), 0u);
  EXPECT_EQ(tick.phase(), SecondTick::Phase::idle);
  // A face shown while the page is hidden waits too.
  Subscription later = tick.subscribeSecond([] {});
  scheduler.advance(60'000);
  EXPECT_EQ(scheduler.pendingTimers(), 0u);
  EXPECT_EQ(calls, (std::vector<std::int64_t>{NOON_MS + 1000}));

  tick.setPaused(false);  // at once, then on whole seconds
  scheduler.advance(1000);
  EXPECT_EQ(calls, (std::vector<std::int64_t>{NOON_MS + 1000, NOON_MS + 61'000,
                                              NOON_MS + 62'000}));
  tick.setPaused(false);  // no second start
  EXPECT_EQ(scheduler.pendingTimers(), 1u);
  later.reset();
  stop.reset();

  tick.setPaused(true);
  tick.setPaused(false);  // nobody listens: nothing to call, no timer
  EXPECT_EQ(scheduler.pendingTimers(), 0u);
}

}  // namespace
}  // namespace velmora
