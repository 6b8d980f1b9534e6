#pragma once
// The browser's timers and clocks as the page's Scheduler.
#include <map>

#include "app/core/function.h"
#include "app/core/scheduler.h"

namespace velmora::web {

class BrowserScheduler final : public Scheduler {
 public:
  TimerId setTimeout(Action callback, double delayMs) override;
  TimerId setInterval(Action callback, double periodMs) override;
  void clearTimer(TimerId timer) override;
  std::int64_t nowMs() const override;
  double monotonicMs() const override;

  // Called by the browser when a timer fires.
  void fire(TimerId timer);

 private:
  struct Timer {
    Action callback;
    bool repeating;
  };
  TimerId start(Action callback, double delayMs, bool repeating);

  TimerId lastTimer_ = 0;
  std::map<TimerId, Timer> timers_;
};

}  // namespace velmora::web
