// The gesture state machine driven by synthetic pointer stories: each case is a list of
// pointer steps and the callbacks (and pointer captures) they must produce, in order.
#include "app/screens/gestures/gesture_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/css_number.h"

namespace velmora {
namespace {

enum class Act { down, move, up };
struct Step {
  Act act;
  int pointer;
  double x;
  double y;
  double atMs;
};

enum class PanState { enabled, disabled };

// Pan, pinch and a double tap, each writing its callbacks to `log`.
GestureCombination recorded(std::vector<std::string>& log, PanState pan = PanState::enabled) {
  const auto record = [&log](std::string name) {
    return [&log, name](const GestureEvent&) { log.push_back(name); };
  };
  return GestureFactory::Simultaneous(
      GestureFactory::Pan()
          .enabled(pan == PanState::enabled)
          .onBegin(record("pan begin"))
          .onStart(record("pan start"))
          .onUpdate([&log](const GestureEvent& event) {
            log.push_back("pan " + cssNumber(event.translationX) + "," +
                          cssNumber(event.translationY));
          })
          .onEnd(record("pan end"))
          .onFinalize(record("pan finalize")),
      GestureFactory::Pinch()
          .onBegin(record("pinch begin"))
          .onStart(record("pinch start"))
          .onUpdate([&log](const GestureEvent& event) {
            log.push_back("pinch " + cssNumber(event.scale));
          })
          .onEnd(record("pinch end"))
          .onFinalize(record("pinch finalize")),
      GestureFactory::Tap().numberOfTaps(2).onEnd(record("double tap")),
      std::optional<GestureSpec>{});
}

std::vector<std::string> run(const std::vector<Step>& story, PanState pan = PanState::enabled) {
  std::vector<std::string> log;
  const GestureCombination gestures = recorded(log, pan);
  GestureTracker tracker;
  for (const Step& step : story) {
    const PointerPosition at{step.x, step.y};
    switch (step.act) {
      case Act::down:
        tracker.pointerDown(gestures, step.pointer, at, step.atMs);
        break;
      case Act::move:
        // The capture is asked for by the move, after its callbacks.
        if (tracker.pointerMove(gestures, step.pointer, at) == GestureTracker::Capture::pointer) {
          log.push_back("capture " + std::to_string(step.pointer));
        }
        break;
      case Act::up:
        tracker.pointerUp(gestures, step.pointer, step.atMs);
        break;
    }
  }
  return log;
}

using Log = std::vector<std::string>;

TEST(GestureTracker, TapsAndPans) {
  struct Case {
    const char* story;
    std::vector<Step> steps;
    Log expected;
  };
  const std::vector<Case> cases{
      {"two still presses released 200 ms apart: one double tap",
       {{Act::down, 1, 0, 0, 0},
        {Act::up, 1, 0, 0, 100},
        {Act::down, 1, 0, 0, 200},
        {Act::up, 1, 0, 0, 300}},
       {"double tap"}},
      {"presses that move 6 px are still taps",
       {{Act::down, 1, 0, 0, 0},
        {Act::move, 1, 6, 0, 0},
        {Act::up, 1, 6, 0, 100},
        {Act::down, 1, 0, 0, 200},
        {Act::move, 1, 0, 6, 0},
        {Act::up, 1, 0, 6, 300}},
       {"double tap"}},
      {"a press held 250 ms is no tap",
       {{Act::down, 1, 0, 0, 0},
        {Act::up, 1, 0, 0, 250},
        {Act::down, 1, 0, 0, 300},
        {Act::up, 1, 0, 0, 400}},
       {}},
      {"releases 300 ms apart start the count afresh",
       {{Act::down, 1, 0, 0, 0},
        {Act::up, 1, 0, 0, 100},
        {Act::down, 1, 0, 0, 350},
        {Act::up, 1, 0, 0, 400}},
       {}},
      {"a fast triple tap fires the double tap once, on the second tap",
       {{Act::down, 1, 0, 0, 0},
        {Act::up, 1, 0, 0, 50},
        {Act::down, 1, 0, 0, 100},
        {Act::up, 1, 0, 0, 150},
        {Act::down, 1, 0, 0, 200},
        {Act::up, 1, 0, 0, 250}},
       {"double tap"}},
      {"7 px starts the pan, and that move already carries the full translation",
       {{Act::down, 1, 10, 10, 0},
        {Act::move, 1, 17, 10, 10},
        {Act::move, 1, 30, 5, 20},
        {Act::up, 1, 30, 5, 30}},
       {"pan begin", "pan start", "pan 7,0", "capture 1", "pan 20,-5", "pan end", "pan finalize"}},
      {"a press again without a release (lost) presses afresh: the open pan ends, and a "
       "still press there is a tap",
       {{Act::down, 1, 0, 0, 0},
        {Act::move, 1, 50, 0, 10},
        {Act::down, 1, 200, 200, 1000},
        {Act::move, 1, 203, 200, 1010},
        {Act::up, 1, 203, 200, 1050},
        {Act::down, 1, 200, 200, 1100},
        {Act::up, 1, 200, 200, 1150}},
       {"pan begin", "pan start", "pan 50,0", "capture 1", "pan end", "pan finalize",
        "double tap"}},
      {"a pan that comes back to its press point is no tap",
       {{Act::down, 1, 0, 0, 0},
        {Act::move, 1, 9, 0, 10},
        {Act::move, 1, 0, 0, 20},
        {Act::up, 1, 0, 0, 30},
        {Act::down, 1, 0, 0, 40},
        {Act::up, 1, 0, 0, 50}},
       {"pan begin", "pan start", "pan 9,0", "capture 1", "pan 0,0", "pan end", "pan finalize"}},
  };
  for (const Case& test : cases) EXPECT_EQ(run(test.steps), test.expected) << test.story;
}

TEST(GestureTracker, Pinches) {
  struct Case {
    const char* story;
    std::vector<Step> steps;
    Log expected;
  };
  const std::vector<Case> cases{
      {"two pointers on the same spot start at distance 1",
       {{Act::down, 1, 5, 5, 0}, {Act::down, 2, 5, 5, 0}, {Act::move, 2, 8, 9, 0}},
       {"pinch begin", "pinch start", "pinch 5"}},
      {"a third pointer changes nothing until a move, and the scale stays on the first two",
       {{Act::down, 1, 0, 0, 0},
        {Act::down, 2, 10, 0, 0},
        {Act::down, 3, 50, 50, 0},
        {Act::move, 3, 60, 60, 0},
        {Act::move, 2, 20, 0, 0}},
       {"pinch begin", "pinch start", "pinch 1", "pinch 2"}},
      {"after a pinch the remaining pointer pans at once, from the first press point",
       {{Act::down, 1, 0, 0, 0},
        {Act::down, 2, 10, 0, 0},
        {Act::up, 1, 0, 0, 500},
        {Act::move, 2, 12, 3, 0},
        {Act::up, 2, 12, 3, 600}},
       {"pinch begin", "pinch start", "pinch end", "pinch finalize", "pan 12,3", "pan end",
        "pan finalize"}},
  };
  for (const Case& test : cases) EXPECT_EQ(run(test.steps), test.expected) << test.story;
}

TEST(GestureTracker, ADisabledPanStillCapturesAndHoldsTheFlag) {
  std::vector<std::string> log;
  const GestureCombination gestures = recorded(log, PanState::disabled);
  GestureTracker tracker;
  tracker.pointerDown(gestures, 1, {0, 0}, 0);
  EXPECT_EQ(tracker.pointerMove(gestures, 1, {7, 0}), GestureTracker::Capture::pointer);
  EXPECT_TRUE(tracker.active());
  tracker.pointerUp(gestures, 1, 10);
  EXPECT_EQ(log, Log{});
  EXPECT_FALSE(tracker.active());
}

TEST(GestureTracker, IgnoredPointers) {
  // Moves and releases of pointers that did not go down in the area change nothing; a
  // release of such a pointer does not end the pan under way.
  EXPECT_EQ(run({{Act::move, 9, 50, 50, 0}, {Act::up, 9, 50, 50, 10}}), Log{});
  EXPECT_EQ(run({{Act::down, 1, 0, 0, 0},
                 {Act::move, 1, 10, 0, 0},
                 {Act::up, 9, 0, 0, 0},
                 {Act::move, 1, 20, 0, 0}}),
            (Log{"pan begin", "pan start", "pan 10,0", "capture 1", "pan 20,0"}));
  // A combination without a pan never pans nor captures.
  std::vector<std::string> log;
  const GestureCombination onlyTap = GestureFactory::Tap().numberOfTaps(2);
  GestureTracker tracker;
  tracker.pointerDown(onlyTap, 1, {0, 0}, 0);
  EXPECT_EQ(tracker.pointerMove(onlyTap, 1, {50, 0}), GestureTracker::Capture::none);
  EXPECT_FALSE(tracker.active());
}

TEST(GestureFactory, CombinationsAreFlatAndSkipEmptyArguments) {
  const GestureCombination inner =
      GestureFactory::Race(GestureFactory::Pinch(), GestureFactory::Tap());
  const GestureCombination outer =
      GestureFactory::Exclusive(GestureFactory::Pan(), std::optional<GestureSpec>{}, inner);
  ASSERT_EQ(outer.list.size(), 3u);
  EXPECT_EQ(outer.list[0].cfg.kind, GestureKind::pan);
  EXPECT_EQ(outer.list[1].cfg.kind, GestureKind::pinch);
  EXPECT_EQ(outer.list[2].cfg.kind, GestureKind::tap);
  EXPECT_EQ(outer.list[2].cfg.taps, 1);
  EXPECT_TRUE(outer.list[0].cfg.enabled);
}

}  // namespace
}  // namespace velmora
