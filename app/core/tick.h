#pragma once
// SecondTick: the page's once-a-second tick, aligned to whole seconds of the wall clock.
// Visible clock faces subscribe while they are shown; the tick keeps no timer while
// nobody listens, nor while it is paused (the page is hidden).
#include <memory>

#include "app/core/scheduler.h"
#include "app/core/subscription.h"

namespace velmora {

class SecondTick {
 public:
  enum class Phase { idle, aligning, running };

  explicit SecondTick(Scheduler& scheduler);
  SecondTick(const SecondTick&) = delete;
  SecondTick& operator=(const SecondTick&) = delete;
  ~SecondTick();

  // Adds `listener` (once, however often it is subscribed) and starts the tick when it was
  // idle. Listeners are called in the order in which they were first added, and do not
  // throw (the page is built without exceptions: a throw would end it). Ending the result
  // removes the listener; the last removal stops the tick, and an ending after the tick is
  // gone does nothing.
  Subscription subscribeSecond(Action listener);

  // Paused, the tick keeps no timer and calls nobody; resumed, it calls its listeners at
  // once (the present time is drawn without waiting) and then on whole seconds again.
  void setPaused(bool paused);

  Phase phase() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace velmora
