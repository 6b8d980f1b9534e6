#pragma once
// GestureTracker: the pointer state machine of a gesture area, pure and driven by plain
// pointer events with their times. It follows the pointers that went down in the area,
// recognises pans (a single pointer moved beyond panThreshold), pinches (the first two
// pointers) and multiple taps, and calls the gestures' callbacks.
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "app/screens/gestures/gesture_factory.h"

namespace velmora {

// Farther than this from its press point, a single pointer starts a pan.
inline constexpr double panThreshold = 6;
// A tap is released sooner than this after its press …
inline constexpr double TAP_LONGEST_MS = 250;
// … and counts on from the previous tap when it ends sooner than this after it.
inline constexpr double MULTI_TAP_GAP_MS = 300;

struct PointerPosition {
  double x = 0;
  double y = 0;
};

class GestureTracker {
 public:
  // Whether the area must capture the pointer that moved.
  enum class Capture : std::uint8_t { none, pointer };

  void pointerDown(const GestureCombination& gestures, std::int32_t pointerId, PointerPosition at,
                   double nowMs);
  Capture pointerMove(const GestureCombination& gestures, std::int32_t pointerId,
                      PointerPosition at);
  // A release and a cancel are handled alike.
  void pointerUp(const GestureCombination& gestures, std::int32_t pointerId, double nowMs);

  bool idle() const { return pointers_.empty(); }
  bool active() const { return active_; }

 private:
  using Pointers = std::vector<std::pair<std::int32_t, PointerPosition>>;
  Pointers::iterator find(std::int32_t pointerId);

  Pointers pointers_;  // in the order they went down
  std::optional<PointerPosition> pressPoint_;
  double startDistance_ = 1;
  double greatestMovement_ = 0;
  double pressTimeMs_ = 0;
  double lastTapMs_ = -std::numeric_limits<double>::infinity();
  int tapCount_ = 0;
  bool active_ = false;  // shared by pan and pinch
};

}  // namespace velmora
