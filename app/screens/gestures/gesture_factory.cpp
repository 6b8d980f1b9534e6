#include "app/screens/gestures/gesture_factory.h"

#include <algorithm>

namespace velmora {

GestureSpec& GestureSpec::enabled(bool on) {
  cfg.enabled = on;
  return *this;
}

GestureSpec& GestureSpec::numberOfTaps(int count) {
  cfg.taps = count;
  return *this;
}

GestureSpec& GestureSpec::onBegin(GestureCallback callback) {
  cfg.onBegin = std::move(callback);
  return *this;
}

GestureSpec& GestureSpec::onStart(GestureCallback callback) {
  cfg.onStart = std::move(callback);
  return *this;
}

GestureSpec& GestureSpec::onUpdate(GestureCallback callback) {
  cfg.onUpdate = std::move(callback);
  return *this;
}

GestureSpec& GestureSpec::onEnd(GestureCallback callback) {
  cfg.onEnd = std::move(callback);
  return *this;
}

GestureSpec& GestureSpec::onFinalize(GestureCallback callback) {
  cfg.onFinalize = std::move(callback);
  return *this;
}

bool GestureCombination::has(GestureKind kind) const {
  return std::any_of(list.begin(), list.end(),
                     [kind](const GestureSpec& gesture) { return gesture.cfg.kind == kind; });
}

}  // namespace velmora
