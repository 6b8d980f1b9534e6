#pragma once
// Gestures described by chaining: GestureFactory makes a GestureSpec (pan, pinch or tap)
// whose callbacks a GestureArea calls, and combines specs into a GestureCombination whose
// every gesture receives its events (none waits for or cancels another).
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/core/function.h"

namespace velmora {

enum class GestureKind : std::uint8_t { pan, pinch, tap };

// What a callback receives: a pan's translation (the pointer's position minus its position
// at press, right and down positive), a pinch's scale; a tap's record is empty.
struct GestureEvent {
  double translationX = 0;
  double translationY = 0;
  double scale = 1;
};

using GestureCallback = Function<void(const GestureEvent&)>;

struct GestureConfig {
  GestureKind kind = GestureKind::pan;
  bool enabled = true;  // a disabled gesture receives no callbacks
  int taps = 1;         // the taps a tap gesture waits for
  GestureCallback onBegin{};
  GestureCallback onStart{};
  GestureCallback onUpdate{};
  GestureCallback onEnd{};
  GestureCallback onFinalize{};
};

class GestureSpec {
 public:
  explicit GestureSpec(GestureKind kind) { cfg.kind = kind; }

  GestureSpec& enabled(bool on);
  GestureSpec& numberOfTaps(int count);
  // Accepted for the sake of the callers, without effect.
  GestureSpec& averageTouches() { return *this; }
  GestureSpec& onBegin(GestureCallback callback);
  GestureSpec& onStart(GestureCallback callback);
  GestureSpec& onUpdate(GestureCallback callback);
  GestureSpec& onEnd(GestureCallback callback);
  GestureSpec& onFinalize(GestureCallback callback);

  GestureConfig cfg;
};

// Gestures that all receive their events; nested combinations are kept flat.
struct GestureCombination {
  GestureCombination() = default;
  GestureCombination(GestureSpec gesture) : list{std::move(gesture)} {}  // NOLINT: one gesture
  std::vector<GestureSpec> list;

  bool has(GestureKind kind) const;
};

namespace gesture_detail {
inline void collect(std::vector<GestureSpec>& list, GestureSpec gesture) {
  list.push_back(std::move(gesture));
}
inline void collect(std::vector<GestureSpec>& list, std::optional<GestureSpec> gesture) {
  if (gesture) list.push_back(std::move(*gesture));
}
inline void collect(std::vector<GestureSpec>& list, GestureCombination combination) {
  for (GestureSpec& gesture : combination.list) list.push_back(std::move(gesture));
}
template <class... Gestures>
GestureCombination combine(Gestures&&... gestures) {
  GestureCombination combination;
  (collect(combination.list, std::forward<Gestures>(gestures)), ...);
  return combination;
}
}  // namespace gesture_detail

struct GestureFactory {
  static GestureSpec Pan() { return GestureSpec(GestureKind::pan); }
  static GestureSpec Pinch() { return GestureSpec(GestureKind::pinch); }
  static GestureSpec Tap() { return GestureSpec(GestureKind::tap); }

  // The three behave alike: the gestures of all arguments in argument order, empty ones
  // (std::nullopt) skipped.
  template <class... Gestures>
  static GestureCombination Simultaneous(Gestures&&... gestures) {
    return gesture_detail::combine(std::forward<Gestures>(gestures)...);
  }
  template <class... Gestures>
  static GestureCombination Race(Gestures&&... gestures) {
    return gesture_detail::combine(std::forward<Gestures>(gestures)...);
  }
  template <class... Gestures>
  static GestureCombination Exclusive(Gestures&&... gestures) {
    return gesture_detail::combine(std::forward<Gestures>(gestures)...);
  }
};

}  // namespace velmora
