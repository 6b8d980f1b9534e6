#include "app/screens/gestures/gesture_area.h"

#include <utility>

#include "app/ui/html.h"
#include "app/ui/runtime.h"

namespace velmora {
namespace {

PointerPosition positionOf(const Event& event) { return {event.data().x, event.data().y}; }

}  // namespace

GestureArea::GestureArea(Runtime& runtime, GestureAreaProps props)
    : ComponentWith(runtime, std::move(props)) {}

View GestureArea::render() {
  return props().child.with(css("touch-action", "none"),
                            onPointerDown([this](Event& event) { pointerDown(event); }));
}

void GestureArea::pointerDown(const Event& event) {
  areaNode_ = event.currentTarget();
  tracker_.pointerDown(props().gesture, event.data().pointerId, positionOf(event),
                       runtime().scheduler().monotonicMs());
  if (!windowListeners_.empty()) return;
  // Moves and releases are heard at the window, so that a pointer leaving the area before
  // it is captured, or released outside it, is still followed to its end.
  Runtime& page = runtime();
  windowListeners_.push_back(
      page.listenWindow(EventKind::pointerMove, [this](Event& moved) { pointerMoved(moved); }));
  for (const EventKind end : {EventKind::pointerUp, EventKind::pointerCancel}) {
    windowListeners_.push_back(
        page.listenWindow(end, [this](Event& released) { pointerReleased(released); }));
  }
}

void GestureArea::pointerMoved(Event& event) {
  if (tracker_.pointerMove(props().gesture, event.data().pointerId, positionOf(event)) ==
      GestureTracker::Capture::pointer) {
    event.capturePointer(areaNode_);
  }
}

void GestureArea::pointerReleased(const Event& event) {
  tracker_.pointerUp(props().gesture, event.data().pointerId, runtime().scheduler().monotonicMs());
  if (tracker_.idle()) windowListeners_.clear();
}

View gestureArea(GestureCombination gesture, View child, Key key) {
  return component<GestureArea>({std::move(gesture), std::move(child)}, std::move(key));
}

}  // namespace velmora
