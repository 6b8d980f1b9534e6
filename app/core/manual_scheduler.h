#pragma once
// ManualScheduler: timers, clocks and display frames moved by hand, the native stand-in for
// the browser's. Tests and native runs of the page advance it explicitly.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/core/scheduler.h"

namespace velmora {

class ManualScheduler final : public Scheduler, public FrameSource {
 public:
  explicit ManualScheduler(std::int64_t wallClockMs = 0, double monotonicMs = 0);

  TimerId setTimeout(Action callback, double delayMs) override;
  TimerId setInterval(Action callback, double periodMs) override;
  void clearTimer(TimerId timer) override;
  std::int64_t nowMs() const override;
  double monotonicMs() const override { return monotonicMs_; }

  FrameId requestFrame(FrameCallback callback) override;
  void cancelFrame(FrameId frame) override;

  // Moves both clocks forward by `ms`, firing every timer that falls due on the way, in
  // the order of their due times, each with the clocks set to its due time.
  void advance(double ms);
  // Runs the frame callbacks requested so far, with the present monotonic time.
  void runFrame();

  std::size_t pendingTimers() const { return timers_.size(); }
  std::size_t pendingFrames() const { return frames_.size(); }

 private:
  struct Timer {
    TimerId id;
    double dueMs;
    double periodMs;  // 0 for a one-shot timer
    Action callback;
  };
  struct Frame {
    FrameId id;
    FrameCallback callback;
  };
  void moveClocksTo(double monotonicMs);

  double monotonicMs_;
  double wallClockOffsetMs_;  // wall clock minus monotonic clock
  TimerId lastTimer_ = 0;
  FrameId lastFrame_ = 0;
  std::vector<Timer> timers_;
  std::vector<Frame> frames_;
  std::vector<Frame> running_;  // the frame callbacks of the frame being run
};

}  // namespace velmora
