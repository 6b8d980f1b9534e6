/*
 * Runs callbacks on the browser's timers and reads its clocks. The callbacks stay in timers_ while
 * the browser holds just the id, which it hands back through fire when the time is up. An entry
 * lives until it is cleared or, for a single timeout, until it fires.
 */
#include "app/web/browser_scheduler.h"

#include <emscripten.h>

#include <cmath>

namespace velmora::web {
namespace {

EM_JS(void, browserSetTimer, (unsigned id, double delayMs, bool repeating), {
  velmoraBrowser.setTimer(id, delayMs, repeating);
});
EM_JS(void, browserClearTimer, (unsigned id), { velmoraBrowser.clearTimer(id); });
EM_JS(double, browserNow, (), { return Date.now(); });
EM_JS(double, browserMonotonic, (), { return performance.now(); });

}  // namespace

TimerId BrowserScheduler::start(Action callback, double delayMs, bool repeating) {
  const TimerId id = ++lastTimer_;
  timers_.emplace(id, Timer{std::move(callback), repeating});
  // A negative delay counts as zero: -5 is passed on as 0.
  browserSetTimer(id, delayMs < 0 ? 0 : delayMs, repeating);
  return id;
}

TimerId BrowserScheduler::setTimeout(Action callback, double delayMs) {
  return start(std::move(callback), delayMs, false);
}

TimerId BrowserScheduler::setInterval(Action callback, double periodMs) {
  return start(std::move(callback), periodMs, true);
}

void BrowserScheduler::clearTimer(TimerId timer) {
  // The browser is told only when the id was still held, so clearing a finished timer does
  // nothing.
  if (timers_.erase(timer) > 0) browserClearTimer(timer);
}

std::int64_t BrowserScheduler::nowMs() const {
  return static_cast<std::int64_t>(std::llround(browserNow()));
}

double BrowserScheduler::monotonicMs() const { return browserMonotonic(); }

void BrowserScheduler::fire(TimerId timer) {
  const auto found = timers_.find(timer);
  // A timer cleared before its firing arrives has no entry left, and its callback does not run.
  if (found == timers_.end()) return;
  if (found->second.repeating) {
    // Copied: the callback may clear its own timer.
    const Action callback = found->second.callback;
    callback();
  } else {
    const Action callback = std::move(found->second.callback);
    // Erased before the call, so the callback can start or clear timers without touching an entry
    // still in use.
    timers_.erase(found);
    callback();
  }
}

}  // namespace velmora::web
