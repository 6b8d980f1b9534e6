#pragma once
// The page's platform doors for time, implemented by the browser binding in the page and
// by ManualScheduler natively. Everything that waits, repeats or animates takes one of
// these, so tests drive it with a hand-moved clock. Timer and frame callbacks do not throw:
// the page is built without exceptions.
//
// Scheduler: one-shot and repeating timers, the wall clock and the monotonic clock.
// FrameSource: callbacks at the display's next frame, timed on the monotonic clock.
// Timeout: one pending one-shot timer owned by a view, cleared when the view goes away.
#include <cstdint>
#include <utility>

#include "app/core/function.h"

namespace velmora {

using TimerId = std::uint32_t;  // 0 names no timer
using FrameId = std::uint32_t;  // 0 names no frame request

class Scheduler {
 public:
  virtual ~Scheduler() = default;

  // Calls `callback` once, `delayMs` from now (a negative delay counts as 0).
  virtual TimerId setTimeout(Action callback, double delayMs) = 0;
  // Calls `callback` every `periodMs` until cleared.
  virtual TimerId setInterval(Action callback, double periodMs) = 0;
  // Cancels a pending timer; an unknown or finished timer is ignored.
  virtual void clearTimer(TimerId timer) = 0;

  // Milliseconds since the Unix epoch (Date.now()).
  virtual std::int64_t nowMs() const = 0;
  // Milliseconds on a clock that never goes back (performance.now()).
  virtual double monotonicMs() const = 0;
};

using FrameCallback = Function<void(double frameTimeMs)>;

class FrameSource {
 public:
  virtual ~FrameSource() = default;

  // Calls `callback` once at the next display frame with the frame's time on the
  // monotonic clock. A request made while frame callbacks run waits for the next frame.
  virtual FrameId requestFrame(FrameCallback callback) = 0;
  virtual void cancelFrame(FrameId frame) = 0;
  // The clock of the frame times.
  virtual double monotonicMs() const = 0;
  // Whether the person prefers the display without motion: a change that would ease over
  // time then takes its end at once.
  virtual bool motionReduced() const { return false; }
};

class Timeout {
 public:
  explicit Timeout(Scheduler& scheduler) : scheduler_(scheduler) {}
  Timeout(const Timeout&) = delete;
  Timeout& operator=(const Timeout&) = delete;
  ~Timeout() { clear(); }

  // Cancels a pending call and arranges `callback` after `delayMs`.
  void restart(double delayMs, Action callback) {
    clear();
    timer_ = scheduler_.setTimeout(
        [this, callback = std::move(callback)] {
          timer_ = 0;
          callback();
        },
        delayMs);
  }
  void clear() { scheduler_.clearTimer(std::exchange(timer_, 0)); }

 private:
  Scheduler& scheduler_;
  TimerId timer_ = 0;
};

}  // namespace velmora
