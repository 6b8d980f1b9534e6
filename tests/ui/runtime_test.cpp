// The runtime's event dispatch and its frames: events climb from the target to the
// window until stopped; a hidden page rests its second tick; redraws and frame callbacks share
// one frame request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/html.h"
#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

using testing::PageHarness;

enum class Then { goOn, stop };

// The log is held by reference and must outlive the handler, which is why the tests declare it
// before the page. The name and the choice are copied.
EventHandler logTo(std::vector<std::string>& log, std::string name, Then then = Then::goOn) {
  return [&log, name, then](Event& event) {
    log.push_back(name);
    if (then == Then::stop) event.stopPropagation();
  };
}

TEST(RuntimeDispatch, EventsClimbFromTheTargetToTheContainerAndThenTheWindow) {
  std::vector<std::string> log;
  PageHarness page;
  // The middle div listens to another kind of event, so it must be passed over without ending the
  // climb.
  page.mount(div(onPointerDown(logTo(log, "outer")),
                 div(onPointerUp(logTo(log, "middle (other kind)")),
                     text("inner", onPointerDown(logTo(log, "inner"))))));
  const Subscription window =
      page.runtime.listenWindow(EventKind::pointerDown, logTo(log, "window"));
  page.pointer(page.dom.findByText("inner"), EventKind::pointerDown, 1, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer", "window"}));
}

TEST(RuntimeDispatch, StoppingAnEventEndsItsWay) {
  // Each case: which handler stops, and who hears the event.
  struct Case {
    Then inner;
    // Applies to the window listener added last, which is the first of the two to be called.
    Then lateWindow;
    std::vector<std::string> heard;
  };
  // Window listeners run from the newest to the oldest. A stop in the view keeps the event from
  // the outer div and from the window; a stop in the late listener still silences the early one.
  const std::vector<Case> cases{
      {Then::goOn, Then::goOn, {"inner", "outer", "late window", "early window"}},
      {Then::stop, Then::goOn, {"inner"}},
      {Then::goOn, Then::stop, {"inner", "outer", "late window"}},
  };
  for (const Case& expected : cases) {
    std::vector<std::string> log;
    PageHarness page;
    page.mount(
        div(onKeyUp(logTo(log, "outer")), text("x", onKeyUp(logTo(log, "inner", expected.inner)))));
    const Subscription early =
        page.runtime.listenWindow(EventKind::keyUp, logTo(log, "early window"));
    const Subscription late =
        page.runtime.listenWindow(EventKind::keyUp, logTo(log, "late window", expected.lateWindow));
    page.keyUp(page.dom.findByText("x"), "Escape");
    EXPECT_EQ(log, expected.heard);
  }
}

TEST(RuntimeDispatch, TheWindowHearsItsOwnEventsAndThoseOfUnknownNodes) {
  std::vector<std::string> log;
  PageHarness page;
  page.mount(div(onKeyUp(logTo(log, "view"))));
  Subscription window = page.runtime.listenWindow(EventKind::keyUp, logTo(log, "window"));
  page.keyUp(WINDOW_NODE, "Escape");
  // No node has this id, yet the event is not dropped: it goes straight to the window.
  page.keyUp(9999, "Escape");
  window.reset();
  page.keyUp(WINDOW_NODE, "Escape");
  // Three events were sent to the window, but the last came after the subscription was given up.
  // The view's handler heard none of them.
  EXPECT_EQ(log, (std::vector<std::string>{"window", "window"}));
}

TEST(RuntimeDispatch, TheResultCarriesTheCaptureAndThePreventedDefault) {
  PageHarness page;
  page.mount(div(onPointerMove([](Event& event) {
                   event.capturePointer();
                   event.preventDefault();
                 }),
                 text("inside")));
  const DispatchResult result =
      page.pointer(page.dom.findByText("inside"), EventKind::pointerMove, 3, 4);
  EXPECT_TRUE(result.defaultPrevented);
  EXPECT_EQ(result.pointerCaptureNode, 2u);  // the div whose handler asked
  // This event starts at the window and never passes the div, so no capture is asked for. The 0
  // also shows that the earlier capture does not carry over to a new dispatch.
  EXPECT_EQ(page.pointer(WINDOW_NODE, EventKind::pointerMove, 3, 4).pointerCaptureNode, 0u);
}

// Shows a number that a frame callback sets.
class FrameCounter;
struct FrameCounterProps {
  // Where the component leaves its own address, so that the test can call it. It must not be null
  // when the component is made, as the constructor writes through it.
  FrameCounter** self = nullptr;
  friend bool operator==(const FrameCounterProps&, const FrameCounterProps&) = default;
};
class FrameCounter final : public ComponentWith<FrameCounterProps> {
 public:
  FrameCounter(Runtime& runtime, FrameCounterProps props) : ComponentWith(runtime, props) {
    *props.self = this;
  }
  View render() override { return text(std::to_string(value)); }
  // The callback holds a bare pointer to the component, so it must run or be cancelled while the
  // component lives. The returned id serves for cancelling.
  FrameId setNextFrame(int next) {
    return runtime().requestFrame([this, next](double) {
      value = next;
      redraw();
    });
  }
  // Not part of the props, so a change shows only after redraw().
  int value = 0;
};

TEST(RuntimeDispatch, AHiddenPageRestsItsSecondTickUntilShown) {
  PageHarness page;
  int seconds = 0;
  Subscription listening = page.runtime.tick().subscribeSecond([&] { ++seconds; });
  EventData visibility;
  visibility.visible = false;  // another window has the focus: the clock still shows
  page.dispatch(WINDOW_NODE, EventKind::visibility, visibility);
  page.scheduler.advance(2000);
  EXPECT_EQ(seconds, 2);
  visibility.hidden = true;  // minimised
  page.dispatch(WINDOW_NODE, EventKind::visibility, visibility);
  // Ten seconds pass without a tick, and the check on pending timers shows that the timer itself
  // is gone, not merely ignored.
  page.scheduler.advance(10'000);
  EXPECT_EQ(seconds, 2);
  EXPECT_EQ(page.scheduler.pendingTimers(), 0u);
  // The visible flag stays false to the end, so hidden alone decides whether the second tick runs.
  visibility.hidden = false;
  page.dispatch(WINDOW_NODE, EventKind::visibility, visibility);
  EXPECT_EQ(seconds, 3);  // the present, drawn at once
  listening.reset();
}

TEST(RuntimeFrames, RedrawsAndFrameCallbacksShareOneFrameRequest) {
  FrameCounter* counter = nullptr;
  PageHarness page;
  page.mount(component<FrameCounter>({&counter}));
  EXPECT_EQ(page.host.frameRequests, 1);
  counter->redraw();
  counter->redraw();
  counter->setNextFrame(5);
  counter->setNextFrame(6);
  // The first request came from mounting. Two redraws and two callbacks together add just one
  // more.
  EXPECT_EQ(page.host.frameRequests, 2);
  page.frame();
  // The callbacks ran before the drawing of their own frame.
  EXPECT_EQ(page.html(), "<span>6</span>");
  page.frame();
  EXPECT_EQ(page.host.frameRequests, 2);  // nothing was left to ask for
}

TEST(RuntimeFrames, ACallbackRequestedDuringAFrameWaitsForTheNextAndACancelledOneNeverRuns) {
  FrameCounter* counter = nullptr;
  PageHarness page;
  page.mount(component<FrameCounter>({&counter}));
  // This callback runs in the first frame, and the one it requests there must wait for the second.
  page.runtime.requestFrame([&](double) { counter->setNextFrame(2); });
  // Cancelled before any frame runs; otherwise the first frame would show 9 and not 0.
  page.runtime.cancelFrame(counter->setNextFrame(9));
  page.frame();
  EXPECT_EQ(page.html(), "<span>0</span>");
  page.frame();
  EXPECT_EQ(page.html(), "<span>2</span>");
}

}  // namespace
}  // namespace velmora
