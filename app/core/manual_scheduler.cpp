#include "app/core/manual_scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {
namespace {

// Browsers run a zero-period interval as fast as they can; here it would never let the
// clock move, so the shortest period is one millisecond.
constexpr double SHORTEST_PERIOD_MS = 1;

}  // namespace

ManualScheduler::ManualScheduler(std::int64_t wallClockMs, double monotonicMs)
    : monotonicMs_(monotonicMs),
      wallClockOffsetMs_(static_cast<double>(wallClockMs) - monotonicMs) {}

TimerId ManualScheduler::setTimeout(Action callback, double delayMs) {
  timers_.push_back({++lastTimer_, monotonicMs_ + std::max(0.0, delayMs), 0, std::move(callback)});
  return lastTimer_;
}

TimerId ManualScheduler::setInterval(Action callback, double periodMs) {
  const double period = std::max(SHORTEST_PERIOD_MS, periodMs);
  timers_.push_back({++lastTimer_, monotonicMs_ + period, period, std::move(callback)});
  return lastTimer_;
}

void ManualScheduler::clearTimer(TimerId timer) {
  std::erase_if(timers_, [timer](const Timer& pending) { return pending.id == timer; });
}

std::int64_t ManualScheduler::nowMs() const {
  return static_cast<std::int64_t>(std::floor(monotonicMs_ + wallClockOffsetMs_));
}

FrameId ManualScheduler::requestFrame(FrameCallback callback) {
  frames_.push_back({++lastFrame_, std::move(callback)});
  return lastFrame_;
}

void ManualScheduler::cancelFrame(FrameId frame) {
  const auto matches = [frame](const Frame& pending) { return pending.id == frame; };
  std::erase_if(frames_, matches);
  std::erase_if(running_, matches);
}

void ManualScheduler::moveClocksTo(double monotonicMs) {
  monotonicMs_ = std::max(monotonicMs_, monotonicMs);
}

void ManualScheduler::advance(double ms) {
  const double targetMs = monotonicMs_ + std::max(0.0, ms);
  for (;;) {
    // The earliest due timer; among equal due times the one set first.
    auto next =
        std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
          return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.id < b.id;
        });
    if (next == timers_.end() || next->dueMs > targetMs) break;
    moveClocksTo(next->dueMs);
    Action callback = next->callback;
    if (next->periodMs > 0) {
      next->dueMs += next->periodMs;
    } else {
      timers_.erase(next);
    }
    callback();
  }
  moveClocksTo(targetMs);
}

void ManualScheduler::runFrame() {
  running_ = std::exchange(frames_, {});
  while (!running_.empty()) {
    Frame frame = std::move(running_.front());
    running_.erase(running_.begin());
    frame.callback(monotonicMs_);
  }
}

}  // namespace velmora
