#include "app/screens/gestures/gesture_tracker.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

double distance(PointerPosition first, PointerPosition second) {
  return std::hypot(second.x - first.x, second.y - first.y);
}

// Calls one callback of every enabled gesture of `kind` that has it.
void notify(const GestureCombination& gestures, GestureKind kind,
            GestureCallback GestureConfig::*callback, const GestureEvent& event) {
  for (const GestureSpec& gesture : gestures.list) {
    const GestureConfig& config = gesture.cfg;
    if (config.kind == kind && config.enabled && config.*callback) (config.*callback)(event);
  }
}

}  // namespace

GestureTracker::Pointers::iterator GestureTracker::find(std::int32_t pointerId) {
  return std::find_if(pointers_.begin(), pointers_.end(),
                      [pointerId](const auto& pointer) { return pointer.first == pointerId; });
}

void GestureTracker::pointerDown(const GestureCombination& gestures, std::int32_t pointerId,
                                 PointerPosition at, double nowMs) {
  const auto known = find(pointerId);
  if (known != pointers_.end()) {
    // The same pointer down again: its release was lost. One of several only moves; the
    // single one presses afresh, and the pan that its lost release left open ends first.
    known->second = at;
    if (pointers_.size() > 1) return;
    if (active_) {
      notify(gestures, GestureKind::pan, &GestureConfig::onEnd, {});
      notify(gestures, GestureKind::pan, &GestureConfig::onFinalize, {});
    }
  } else {
    pointers_.emplace_back(pointerId, at);
  }
  if (pointers_.size() == 1) {
    pressPoint_ = at;
    greatestMovement_ = 0;
    pressTimeMs_ = nowMs;
    active_ = false;
  } else if (pointers_.size() == 2) {
    const double apart = distance(pointers_[0].second, pointers_[1].second);
    startDistance_ = apart > 0 ? apart : 1;
    active_ = true;
    notify(gestures, GestureKind::pinch, &GestureConfig::onBegin, {});
    notify(gestures, GestureKind::pinch, &GestureConfig::onStart, {});
  }
}

GestureTracker::Capture GestureTracker::pointerMove(const GestureCombination& gestures,
                                                    std::int32_t pointerId, PointerPosition at) {
  const auto known = find(pointerId);
  if (known == pointers_.end()) return Capture::none;
  known->second = at;

  if (pointers_.size() >= 2) {
    GestureEvent event;
    event.scale = distance(pointers_[0].second, pointers_[1].second) / startDistance_;
    notify(gestures, GestureKind::pinch, &GestureConfig::onUpdate, event);
    return Capture::none;
  }
  if (!pressPoint_) return Capture::none;
  const double dx = at.x - pressPoint_->x;
  const double dy = at.y - pressPoint_->y;
  const double moved = std::hypot(dx, dy);
  greatestMovement_ = std::max(greatestMovement_, moved);
  Capture capture = Capture::none;
  if (!active_ && moved > panThreshold && gestures.has(GestureKind::pan)) {
    active_ = true;
    capture = Capture::pointer;
    notify(gestures, GestureKind::pan, &GestureConfig::onBegin, {});
    notify(gestures, GestureKind::pan, &GestureConfig::onStart, {});
  }
  if (active_) {
    GestureEvent event;
    event.translationX = dx;
    event.translationY = dy;
    notify(gestures, GestureKind::pan, &GestureConfig::onUpdate, event);
  }
  return capture;
}

void GestureTracker::pointerUp(const GestureCombination& gestures, std::int32_t pointerId,
                               double nowMs) {
  // A pointer that did not go down here (released over the area after pressing elsewhere)
  // changes nothing: counting it would end a gesture still under way.
  const auto known = find(pointerId);
  if (known == pointers_.end()) return;
  const std::size_t held = pointers_.size();
  pointers_.erase(known);

  if (held >= 2) {
    notify(gestures, GestureKind::pinch, &GestureConfig::onEnd, {});
    notify(gestures, GestureKind::pinch, &GestureConfig::onFinalize, {});
    return;
  }
  if (active_) {
    notify(gestures, GestureKind::pan, &GestureConfig::onEnd, {});
    notify(gestures, GestureKind::pan, &GestureConfig::onFinalize, {});
  }
  // A still, short press is a tap. A press that moved exactly the threshold started no pan,
  // so it counts as a tap too.
  const bool tap = nowMs - pressTimeMs_ < TAP_LONGEST_MS && greatestMovement_ <= panThreshold &&
                   gestures.has(GestureKind::tap);
  if (tap) {
    tapCount_ = nowMs - lastTapMs_ < MULTI_TAP_GAP_MS ? tapCount_ + 1 : 1;
    lastTapMs_ = nowMs;
    for (const GestureSpec& gesture : gestures.list) {
      const GestureConfig& config = gesture.cfg;
      if (config.kind != GestureKind::tap || !config.enabled || config.taps < 2 ||
          config.taps != tapCount_) {
        continue;
      }
      if (config.onEnd) config.onEnd({});
      if (config.onFinalize) config.onFinalize({});
    }
  }
  pressPoint_.reset();
  active_ = false;
}

}  // namespace velmora
