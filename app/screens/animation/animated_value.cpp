#include "app/screens/animation/animated_value.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// The values read while an animatedStyle call runs; calls may nest.
std::vector<const AnimatedValue*>* collectingReads = nullptr;

}  // namespace

TimingRequest timingTo(double to, double durationMs) { return TimingRequest{to, durationMs}; }

double easeOutCubic(double progress) {
  const double remaining = 1 - std::clamp(progress, 0.0, 1.0);
  return 1 - remaining * remaining * remaining;
}

AnimatedValue::AnimatedValue(FrameSource& frames, double initial)
    : frames_(frames), value_(initial) {}

AnimatedValue::~AnimatedValue() { frames_.cancelFrame(frame_); }

double AnimatedValue::value() const {
  if (collectingReads &&
      std::find(collectingReads->begin(), collectingReads->end(), this) == collectingReads->end()) {
    collectingReads->push_back(this);
  }
  return value_;
}

void AnimatedValue::setValue(double value) {
  ++writes_;
  frames_.cancelFrame(std::exchange(frame_, 0));
  value_ = value;
  notify();
}

void AnimatedValue::setValue(const TimingRequest& request) {
  ++writes_;
  frames_.cancelFrame(std::exchange(frame_, 0));
  if (!std::isfinite(value_) || !std::isfinite(request.to) || frames_.motionReduced()) {
    value_ = request.to;
    notify();
    return;
  }
  from_ = value_;
  to_ = request.to;
  startMs_ = frames_.monotonicMs();
  durationMs_ = request.duration;
  frame_ = frames_.requestFrame([this](double frameTimeMs) { step(frameTimeMs); });
}

void AnimatedValue::step(double frameTimeMs) {
  // No duration ends on the first frame; a frame that started before the request counts as
  // its start.
  const double progress =
      durationMs_ <= 0
          ? 1
          : std::clamp((frameTimeMs - startMs_) / std::max(1.0, durationMs_), 0.0, 1.0);
  value_ = from_ + (to_ - from_) * easeOutCubic(progress);
  const std::uint64_t writes = writes_;
  notify();
  if (writes != writes_) return;  // a listener wrote the value: that write decides
  frame_ = progress < 1 ? frames_.requestFrame([this](double next) { step(next); }) : 0;
}

Style animatedStyle(Component& view, const Function<Style()>& style) {
  std::vector<const AnimatedValue*> reads;
  std::vector<const AnimatedValue*>* outer = std::exchange(collectingReads, &reads);
  Style result = style();
  collectingReads = outer;
  for (const AnimatedValue* value : reads) {
    view.keepForThisDrawing(value->subscribe([&view] { view.redraw(); }));
  }
  return result;
}

}  // namespace velmora
