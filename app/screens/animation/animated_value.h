#pragma once
// Animated values: a number that is set at once or eased to a target over a duration, on
// the display's frames, and the styles computed from such numbers.
//
// TimingRequest / timingTo: a target and a duration (300 ms unless given).
// easeOutCubic: the easing of every timing request.
// AnimatedValue: the number, its change listeners and its pending frame. A view keeps its
//   own values for its whole life (members of its component).
// animatedStyle: computes a style from animated values and redraws the calling view
//   whenever one of the values it read changes.
#include <cstdint>

#include "app/core/function.h"
#include "app/core/registry.h"
#include "app/core/scheduler.h"
#include "app/ui/component.h"
#include "app/ui/view.h"

namespace velmora {

inline constexpr double DEFAULT_TIMING_MS = 300;

struct TimingRequest {
  double to = 0;
  double duration = DEFAULT_TIMING_MS;
};

TimingRequest timingTo(double to, double durationMs = DEFAULT_TIMING_MS);

// 1 − (1 − p)³ for progress p in 0 … 1.
double easeOutCubic(double progress);

class AnimatedValue {
 public:
  AnimatedValue(FrameSource& frames, double initial);
  AnimatedValue(const AnimatedValue&) = delete;
  AnimatedValue& operator=(const AnimatedValue&) = delete;
  ~AnimatedValue();

  // The present value; inside animatedStyle the read is recorded.
  double value() const;
  // Stops a running animation, sets the value at once and tells the listeners.
  void setValue(double value);
  // Eases toward the request's target from the present value, one step per frame. When
  // either is not a finite number the target is set at once.
  void setValue(const TimingRequest& request);

  bool animating() const { return frame_ != 0; }
  Subscription subscribe(Action listener) const { return listeners_.add(std::move(listener)); }

 private:
  void step(double frameTimeMs);
  void notify() const { listeners_.notify(); }

  FrameSource& frames_;
  double value_;
  mutable ListenerSet listeners_;
  FrameId frame_ = 0;
  std::uint64_t writes_ = 0;  // tells a frame step whether a listener wrote meanwhile
  double from_ = 0;
  double to_ = 0;
  double startMs_ = 0;
  double durationMs_ = 0;
};

// Calls `style`, returns its result, and redraws `view` (the component drawing now) when
// any animated value read during the call changes, until `view` draws again.
Style animatedStyle(Component& view, const Function<Style()>& style);

}  // namespace velmora
