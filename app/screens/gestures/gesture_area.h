#pragma once
// GestureArea: a view that wraps its child, follows every pointer that goes down inside it
// and drives its gestures (a GestureTracker kept for the area's whole life). It reads the
// gestures anew on every redraw, turns off the system's own touch panning and zooming over
// itself, and neither consumes nor stops the pointer events, so the presses of the views
// inside still work.
#include <cstdint>
#include <vector>

#include "app/core/subscription.h"
#include "app/screens/gestures/gesture_factory.h"
#include "app/screens/gestures/gesture_tracker.h"
#include "app/ui/component.h"
#include "app/ui/view.h"

namespace velmora {

struct GestureAreaProps {
  GestureCombination gesture{};
  View child{};  // an element takes the area's handlers; anything else is wrapped in a div
};

class GestureArea final : public ComponentWith<GestureAreaProps> {
 public:
  GestureArea(Runtime& runtime, GestureAreaProps props);
  View render() override;

 private:
  void pointerDown(const Event& event);
  void pointerMoved(Event& event);
  void pointerReleased(const Event& event);

  GestureTracker tracker_;
  NodeId areaNode_ = 0;
  // While pointers are down: their moves and releases anywhere in the window.
  std::vector<Subscription> windowListeners_;
};

View gestureArea(GestureCombination gesture, View child, Key key = {});

}  // namespace velmora
