#include "app/core/tick.h"

#include <cstdint>
#include <memory>

#include "app/core/registry.h"

namespace velmora {
namespace {

constexpr std::int64_t SECOND_MS = 1000;

// From now to the next whole second: 1 … 1000 ms, a full second on a whole second.
double delayToNextSecond(std::int64_t nowMs) {
  const std::int64_t intoSecond = ((nowMs % SECOND_MS) + SECOND_MS) % SECOND_MS;
  return static_cast<double>(SECOND_MS - intoSecond);
}

}  // namespace

struct SecondTick::State {
  explicit State(Scheduler& tickScheduler) : scheduler(tickScheduler) {}

  Scheduler& scheduler;
  ListenerSet listeners;
  TimerId alignment = 0;
  TimerId repeating = 0;
  bool paused = false;

  bool timerActive() const { return alignment != 0 || repeating != 0; }

  void notify() { listeners.notify(); }

  void start() {
    alignment = scheduler.setTimeout([this] { onAligned(); }, delayToNextSecond(scheduler.nowMs()));
  }

  void onAligned() {
    alignment = 0;
    notify();
    // The listeners may all have left, or left and come back (which aligns afresh).
    if (!listeners.empty() && !timerActive() && !paused) {
      repeating = scheduler.setInterval([this] { notify(); }, static_cast<double>(SECOND_MS));
    }
  }

  void stop() {
    scheduler.clearTimer(alignment);
    scheduler.clearTimer(repeating);
    alignment = 0;
    repeating = 0;
  }
};

SecondTick::SecondTick(Scheduler& scheduler) : state_(std::make_shared<State>(scheduler)) {}

SecondTick::~SecondTick() { state_->stop(); }

Subscription SecondTick::subscribeSecond(Action listener) {
  // Held by pointer: the ending below is a lambda, which never changes its captures.
  auto removal = std::make_shared<Subscription>(state_->listeners.add(std::move(listener)));
  if (!state_->timerActive() && !state_->listeners.empty() && !state_->paused) state_->start();
  return Subscription([weak = std::weak_ptr<State>(state_), removal] {
    const auto state = weak.lock();
    if (!state) return;
    removal->reset();
    if (state->listeners.empty()) state->stop();
  });
}

void SecondTick::setPaused(bool paused) {
  State& state = *state_;
  if (paused == state.paused) return;
  state.paused = paused;
  if (paused) {
    state.stop();
    return;
  }
  if (state.listeners.empty()) return;
  state.notify();  // the present second at once, then on whole seconds again
  if (!state.timerActive() && !state.listeners.empty()) state.start();
}

SecondTick::Phase SecondTick::phase() const {
  if (state_->alignment != 0) return Phase::aligning;
  if (state_->repeating != 0) return Phase::running;
  return Phase::idle;
}

}  // namespace velmora
