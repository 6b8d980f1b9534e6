// A gesture area in a page: it follows a pointer that goes down inside it to the end,
// wherever the pointer goes, asks the binding to capture it once a pan starts, and leaves
// the presses of the views inside alone.
#include "app/screens/gestures/gesture_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/css_number.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"
#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

using testing::PageHarness;

enum class PanState { enabled, disabled };

GestureCombination loggingPan(std::vector<std::string>& log, PanState state = PanState::enabled) {
  return GestureFactory::Pan()
      .enabled(state == PanState::enabled)
      .onStart([&log](const GestureEvent&) { log.push_back("start"); })
      .onUpdate([&log](const GestureEvent& event) {
        log.push_back(cssNumber(event.translationX) + "," + cssNumber(event.translationY));
      })
      .onEnd([&log](const GestureEvent&) { log.push_back("end"); });
}

TEST(GestureArea, FollowsItsPointerToTheEndAndCapturesItWhenAPanStarts) {
  std::vector<std::string> log;
  PageHarness page;
  page.mount(div(gestureArea(loggingPan(log), div(text("inside"))), text("outside")));
  const NodeId inside = page.dom.findByText("inside");
  const NodeId area = page.dom.parentOf(inside);
  EXPECT_EQ(page.dom.styleOf(area, "touch-action"), "none");

  page.pointer(inside, EventKind::pointerDown, 100, 100);
  EXPECT_EQ(page.pointer(inside, EventKind::pointerMove, 103, 100).pointerCaptureNode, 0u);
  EXPECT_EQ(page.pointer(page.dom.findByText("outside"), EventKind::pointerMove, 110, 100)
                .pointerCaptureNode,
            area);
  page.pointer(area, EventKind::pointerMove, 90, 130);  // captured: the area is the target
  page.pointer(area, EventKind::pointerUp, 90, 130);
  page.pointer(area, EventKind::pointerMove, 0, 0);  // over: no longer followed
  EXPECT_EQ(log, (std::vector<std::string>{"start", "10,0", "-10,30", "end"}));
}

TEST(GestureArea, PressesInsideStillReachTheirControls) {
  std::vector<std::string> log;
  int presses = 0;
  PageHarness page;
  page.mount(gestureArea(
      loggingPan(log), div(pressable({.surface = text("button"), .onPress = [&] { ++presses; }}))));
  page.click(page.dom.findByText("button"));
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(log.empty());
}

TEST(GestureArea, GesturesAreReadAnewOnEveryRedraw) {
  std::vector<std::string> log;
  PageHarness page;
  page.mount(gestureArea(loggingPan(log), div(text("inside"))));
  page.runtime.mount(gestureArea(loggingPan(log, PanState::disabled), div(text("inside"))));
  page.frame();
  const NodeId inside = page.dom.findByText("inside");
  page.pointer(inside, EventKind::pointerDown, 0, 0);
  // A disabled pan still captures, but tells nobody.
  EXPECT_NE(page.pointer(inside, EventKind::pointerMove, 20, 0).pointerCaptureNode, 0u);
  page.pointer(inside, EventKind::pointerUp, 20, 0);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace velmora
